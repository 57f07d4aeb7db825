#include "launch/client.h"

#include "chat/chat_input.h"
#include "launch/event_routing.h"
#include "launch/leaving.h"
#include "launch/lobby.h"
#include "launch/operator_settings.h"
#include "launch/program_end.h"
#include "launch/start_up.h"
#include "launch/window_procedure.h"
#include "net/intake.h"
#include "net/proxy.h"
#include "net/pump.h"
#include "net/reconnection.h"
#include "sound/table_sounds.h"
#include "table/main_window_state.h"
#include "view/dealing.h"
#include "view/design_pictures.h"
#include "view/picture_sizes.h"
#include "view/table_controls.h"

namespace tandrel {

namespace {

// The controls take their pictures' sizes as they are made, so the catalogue is filled first.
ItemModel& WithPictures(ItemModel& model) {
    AddResourcePictures(model.Pictures());
    AddDesignPictures(model.Pictures());
    return model;
}

}  // namespace

Client::Client(const Platform& platform)
    : ports(platform),
      view(WithPictures(model)),
      TimerBong(ports.timers.CreateTimer()),
      TimerKeepAlive(ports.timers.CreateTimer()),
      TimerDcard(ports.timers.CreateTimer()),
      TimerShuffle(ports.timers.CreateTimer()),
      TimerChat(ports.timers.CreateTimer()),
      tmrFadeIn{ports.timers.CreateTimer(), ports.timers.CreateTimer(), ports.timers.CreateTimer(),
                ports.timers.CreateTimer()},
      context{{ports,         *this,
               Ended,         gbk,
               view,          table,
               deal,          pick,
               bet,           buttons,
               reconnect,     net,
               pump,          Outbox{net, pump, gbk},
               launch,        settings,
               resourcePaths, soundSwitches,
               soundFiles,    soundSettings,
               *TimerBong,    *TimerKeepAlive,
               *TimerDcard,   *TimerShuffle,
               chat,          *TimerChat,
               {tmrFadeIn[0].get(), tmrFadeIn[1].get(), tmrFadeIn[2].get(), tmrFadeIn[3].get()}},
              proxy,
              reconnectTimers} {
    TimerBong->SetInterval(kPumpIntervalMs);
    TimerBong->SetTick([this] { PumpTick(context); });
    TimerKeepAlive->SetInterval(kKeepAliveIntervalMs);
    TimerKeepAlive->SetTick([this] { KeepAliveTick(context); });
    InitChat(context);
    InitDealing(context);
    InitReconnection(context);
    InitProxy(context);
    ports.socket.SetEvents(this);
}

Client::~Client() { ports.socket.SetEvents(nullptr); }

void Client::Start() {
    LoadOperatorSettings(*this);
    StartUp(*this);
}

void Client::OnItemEvent(const ItemEvent& event) {
    if (Ended) return;
    RouteItemEvent(*this, event);
}

void Client::OnKey(const KeyEvent& event) {
    if (Ended) return;
    RouteKey(*this, event);
}

void Client::OnTextChanged(const std::string& form, const std::string& name) {
    if (Ended) return;
    RouteTextChange(*this, form, name);
}

void Client::OnFormClose(const std::string& form) {
    if (Ended) return;
    if (form == view.MainForm.Name()) {
        UnloadMainWindow(*this);
    } else if (Form* closing = model.FindForm(form)) {
        closing->Hide();
    }
}

void Client::OnWindowState(const std::string& form, bool minimized) {
    if (Ended || form != view.MainForm.Name()) return;
    MainWindowStateChanged(context, minimized);
}

void Client::OnConnected() {}

void Client::OnDataArrived(std::size_t available) {
    if (Ended) return;
    TakeArrivedBytes(context, available);
}

void Client::OnClosed() {
    if (Ended) return;
    SocketClosed(context);
}

std::int32_t Client::OnWindowMessage(const WindowMessage& message) {
    if (Ended) return 0;
    return WindowProcedure(*this, message);
}

void Client::EndProgram() { tandrel::EndProgram(*this); }

void Client::AbandonTable() { tandrel::AbandonTable(*this); }

bool Client::LobbyTitleEmpty() const { return tandrel::LobbyTitleEmpty(*this); }

bool Client::LobbyWindowExists() { return tandrel::LobbyWindowExists(*this); }

void Client::RestoreLobby() { tandrel::RestoreLobby(*this); }

void Client::MinimiseLobby() { tandrel::MinimiseLobby(*this); }

void Client::NotifyLobby(std::uint32_t message) { tandrel::NotifyLobby(*this, message); }

void Client::LeaveTable() { tandrel::LeaveTable(context); }

void Client::ReturnToLobby() { tandrel::ReturnToLobby(*this); }

void Client::PlaySound(TableSound sound) { PlayTableSound(ports.sound, soundSwitches, soundFiles, sound); }

}  // namespace tandrel
