// The root object of the client: it owns every record, timer and window of one table client and reaches the
// world only through the ports it is given. A test builds one over the fake platform; the program builds one over
// the Qt adapters. Only the entry points of this folder take it; everything below takes the context it holds,
// and reaches back up through the ProgramHost it implements.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "net/net_context.h"
#include "platform/ports/platform.h"
#include "text/gbk.h"
#include "view/item_model.h"
#include "view/table_view.h"

namespace tandrel {

class Client : public ItemEventSink, public SocketEvents, public ProgramHost {
public:
    explicit Client(const Platform& ports);
    ~Client() override;
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Start-up; the only entry besides the events below.
    void Start();

    // Events from the shell and the ports.
    void OnItemEvent(const ItemEvent& event) override;
    void OnKey(const KeyEvent& event) override;
    void OnTextChanged(const std::string& form, const std::string& name) override;
    void OnFormClose(const std::string& form) override;
    void OnWindowState(const std::string& form, bool minimized) override;
    void OnConnected() override;
    void OnDataArrived(std::size_t available) override;
    void OnClosed() override;
    std::int32_t OnWindowMessage(const WindowMessage& message);

    // What the layers below ask of the program.
    void EndProgram() override;
    void AbandonTable() override;
    bool LobbyTitleEmpty() const override;
    bool LobbyWindowExists() override;
    void RestoreLobby() override;
    void MinimiseLobby() override;
    void NotifyLobby(std::uint32_t message) override;
    void LeaveTable() override;
    void ReturnToLobby() override;
    void PlaySound(TableSound sound) override;

    Platform ports;
    GbkCodec gbk;
    ItemModel model;
    TableView view;

    LaunchParameters launch;
    OperatorSettings settings;

    NetState net;
    PumpState pump;
    TableState table;
    ResourcePaths resourcePaths;
    DealState deal;
    PickState pick;
    BetState bet;
    ActionButtonState buttons;
    ReconnectState reconnect;

    SoundSwitches soundSwitches;
    SoundFiles soundFiles;
    SoundSettingsState soundSettings;

    std::unique_ptr<Timer> TimerBong;
    std::unique_ptr<Timer> TimerKeepAlive;
    std::unique_ptr<Timer> TimerDcard;
    std::unique_ptr<Timer> TimerShuffle;
    ChatState chat;
    std::unique_ptr<Timer> TimerChat;
    std::array<std::unique_ptr<Timer>, 4> tmrFadeIn;
    // The hidden reconnection controller's timers and the proxy handshake, each with its own timers.
    ReconnectTimers reconnectTimers;
    ProxyHandshake proxy;

    // Set once the program was told to end; every handler returns at once after it.
    bool Ended = false;

    // Everything above as the layers below take it; made last, since it refers to all of it.
    NetContext context;
};

}  // namespace tandrel
