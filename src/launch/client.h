// The root object of the client: it owns every record, timer and window of one table client and reaches the
// world only through the ports it is given. A test builds one over the fake platform; the program builds one over
// the Qt adapters. Only the entry points of this folder take it; everything below takes the parts it owns,
// and reaches back up through the ProgramHost it implements.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "launch/event_routing.h"
#include "net/proxy.h"
#include "net/pump.h"
#include "net/reconnection.h"
#include "platform/ports/platform.h"
#include "state/chat.h"
#include "state/choice_state.h"
#include "state/deal_state.h"
#include "state/launch_parameters.h"
#include "state/operator_settings.h"
#include "state/program_host.h"
#include "state/reconnect_state.h"
#include "state/sound_settings_state.h"
#include "state/table_sounds.h"
#include "state/table_state.h"
#include "state/transport.h"
#include "text/gbk.h"
#include "view/item_model.h"
#include "view/resource_paths.h"
#include "view/table_view.h"

namespace tandrel {

class Client : public ItemEventSink,
               public SocketEvents,
               public ProgramHost,
               public TableEvents,
               public RoundHistoryEvents {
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
    void OnTextChanged(const TextChangeEvent& event) override;
    void OnFormClose(Form& form) override;
    void OnWindowState(const Form& form, bool minimized) override;
    void OnConnected() override;
    void OnDataArrived(std::size_t available) override;
    void OnClosed() override;
    std::int32_t OnWindowMessage(const WindowMessage& message);
    // SIGTERM, SIGINT or SIGHUP, taken by the event loop.
    void OnEndSignal();
    void OnHistorySetAside(const std::string& setAsideName) override;
    void OnHistoryUnavailable() override;

    // What the layers below ask of the program.
    void EndProgram() override;
    bool Ended() const override { return EndRequested; }
    void AbandonTable() override;
    bool LobbyTitleEmpty() const override;
    bool LobbyWindowExists() override;
    void RestoreLobby() override;
    void MinimiseLobby() override;
    void NotifyLobby(std::uint32_t message) override;
    void LeaveTable() override;
    void ReturnToLobby() override;
    void PlaySound(TableSound sound) override;

    // What the pump hands on to the table.
    void FrameReceived(const Frame& frame) override;
    void TurnCountdownSecond() override;
    void ContinueCountdownSecond() override;
    void TableLost() override;

    Platform ports;
    GbkCodec gbk;
    ItemModel model;
    TableView view;
    // The handlers of the windows' controls, bound to their handles once.
    EventRoutes routes;

    LaunchParameters launch;
    OperatorSettings settings;

    TableState table;
    ResourcePaths resourcePaths;
    DealState deal;
    PickState pick;
    BetState bet;
    ActionButtonState buttons;
    ReconnectState reconnect;
    // The two timers of the table's own animations: the deal and the seat-change banner.
    std::unique_ptr<Timer> TimerDcard;
    std::unique_ptr<Timer> TimerShuffle;

    Transport transport;
    TableSounds sounds;
    SoundSettingsState soundSettings;
    Chat chat;
    // The hidden reconnection controller's timers and the proxy handshake, each with its own timers.
    ReconnectTimers reconnectTimers;
    ProxyHandshake proxy;

    // Set once the program was told to end; every handler returns at once after it.
    bool EndRequested = false;
    // Set by the first end signal: the table is being left, and another signal ends at once.
    bool EndSignalled = false;
};

}  // namespace tandrel
