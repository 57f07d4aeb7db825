/*
 * Builds one table client from its ports and turns each event from the shell, the socket, the
 * timers and the round history into a call on the parts it concerns. The constructor sets the
 * timers' ticks and then registers for events; Start does the rest of the start-up. The event
 * handlers do nothing once Ended() is true, because the program can be told to end while events
 * are still coming in. The layers below call back through the overrides at the end, which mostly
 * forward to free functions.
 */
#include "launch/client.h"

#include "chat/chat_input.h"
#include "launch/frame_dispatch.h"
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
#include "table/countdowns.h"
#include "table/main_window_state.h"
#include "table/resets.h"
#include "table/round_history_entry.h"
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
    // Handing the model back lets the filling sit inside the initialiser of `view`.
    return model;
}

}  // namespace

// Members are built in the order the class declares them, whatever the order of this list. `model`
// must stay ahead of `view`, `view` ahead of `routes`, whose tables are keyed by the addresses of
// the view's controls, and `gbk` ahead of `transport`.
Client::Client(const Platform& platform)
    : ports(platform),
      view(WithPictures(model)),
      routes(BindEventRoutes(view)),
      TimerDcard(ports.timers.CreateTimer()),
      TimerShuffle(ports.timers.CreateTimer()),
      transport(ports.socket, ports.timers, gbk),
      sounds{ports.sound, {}, {}},
      chat(ports.timers),
      reconnectTimers(ports.timers),
      proxy(ports.timers) {
    // Every timer's tick is wired here, where the parts it works on are owned.
    transport.TimerBong->SetInterval(kPumpIntervalMs);
    // The client goes in twice: as the program host, and as the receiver of the frames and
    // countdown seconds the pump hands on. The ticks hold `this`, so the client must stay at one
    // address.
    transport.TimerBong->SetTick([this] {
        PumpTick(*this, view, table, reconnect, transport, reconnectTimers, *this, ports.clock, ports.waits);
    });
    transport.TimerKeepAlive->SetInterval(kKeepAliveIntervalMs);
    transport.TimerKeepAlive->SetTick([this] { KeepAliveTick(*this, table, transport); });
    InitChat(chat);
    TimerDcard->SetInterval(kDealTickMs);
    TimerDcard->SetTick([this] { DealTimerTick(*this, view, table, deal, *TimerDcard, ports.waits); });
    TimerShuffle->SetTick([this] { SeatChangeTick(view, deal); });
    reconnectTimers.TimerReconnect->SetTick([this] { ReconnectTick(*this, reconnect, reconnectTimers); });
    reconnectTimers.TimerCount->SetTick([this] {
        CountTick(*this, view, table, reconnect, transport, *TimerDcard, proxy, reconnectTimers, launch, ports.clock,
                  ports.waits);
    });
    proxy.TimerProxy->SetTick(
        [this] { ProxyTick(*this, table, transport, proxy, launch, gbk, ports.clock, ports.messageBox); });
    // Registered last, so that an event raised at once finds every member built and every tick
    // set.
    ports.socket.SetEvents(this);
    ports.history.SetEvents(this);
}

Client::~Client() {
    // This body runs before any member is destroyed, so both ports let go of the client while it
    // is still whole.
    ports.socket.SetEvents(nullptr);
    ports.history.SetEvents(nullptr);
}

void Client::OnHistorySetAside(const std::string&) {
    if (Ended()) return;
    ReportHistorySetAside(view);
}

void Client::OnHistoryUnavailable() {
    if (Ended()) return;
    ReportHistoryUnavailable(view);
}

void Client::Start() {
    LoadOperatorSettings(*this);
    StartUp(*this);
}

void Client::OnItemEvent(const ItemEvent& event) {
    if (Ended()) return;
    routes.mouse.Route(*this, event);
}

void Client::OnKey(const KeyEvent& event) {
    // The table answers a key as it goes down.
    if (Ended() || !event.down) return;
    routes.keys.Route(*this, event);
}

void Client::OnTextChanged(const TextChangeEvent& event) {
    if (Ended()) return;
    routes.texts.Route(*this, event);
}

void Client::OnFormClose(Form& form) {
    if (Ended()) return;
    // The main window is told apart by its address. Closing it ends the program, while any other
    // window is only hidden and keeps its controls and their bound handlers.
    if (&form == &view.MainForm) {
        UnloadMainWindow(*this);
    } else {
        form.Hide();
    }
}

void Client::OnWindowState(const Form& form, bool minimized) {
    if (Ended() || &form != &view.MainForm) return;
    MainWindowStateChanged(*this, view, table, chat, minimized);
}

// Nothing is sent from here: on a direct connection the pump sends the login once the socket is
// connected.
void Client::OnConnected() {}

void Client::OnDataArrived(std::size_t available) {
    if (Ended()) return;
    TakeArrivedBytes(*this, view, transport, proxy, launch, gbk, ports.clock, ports.messageBox, available);
}

void Client::OnClosed() {
    if (Ended()) return;
    SocketClosed(*this, transport, proxy, ports.messageBox);
}

std::int32_t Client::OnWindowMessage(const WindowMessage& message) {
    if (Ended()) return 0;
    return WindowProcedure(*this, message);
}

// SessionEnding makes its own Ended() check, and tells a second signal from the first by
// EndSignalled.
void Client::OnEndSignal() { SessionEnding(*this); }

// The qualifier is needed here and in the forwarders below: inside the class the bare name finds
// the member and hides the free function.
void Client::EndProgram() { tandrel::EndProgram(*this); }

void Client::AbandonTable() { tandrel::AbandonTable(*this); }

bool Client::LobbyTitleEmpty() const { return tandrel::LobbyTitleEmpty(*this); }

bool Client::LobbyWindowExists() { return tandrel::LobbyWindowExists(*this); }

void Client::RestoreLobby() { tandrel::RestoreLobby(*this); }

void Client::MinimiseLobby() { tandrel::MinimiseLobby(*this); }

void Client::NotifyLobby(std::uint32_t message) { tandrel::NotifyLobby(*this, message); }

// Has to come before ReturnToLobby, which stops the pump and closes the socket the leave frame
// needs.
void Client::LeaveTable() { tandrel::LeaveTable(view, table, transport, *TimerShuffle, ports.waits); }

void Client::ReturnToLobby() { tandrel::ReturnToLobby(*this); }

void Client::PlaySound(TableSound sound) { PlayTableSound(sounds, sound); }

void Client::FrameReceived(const Frame& frame) { DispatchFrame(*this, frame); }

void Client::TurnCountdownSecond() { TurnCountdownStep(view, table, pick, transport, sounds); }

void Client::ContinueCountdownSecond() { ContinueCountdownStep(view, table, reconnect, transport, *TimerDcard); }

// The same two calls follow ReturnToLobby in ExitConfirmed; here they run without it, so its
// clearing of seats and boards is not part of this.
void Client::TableLost() {
    ClearHands(table);
    ResetTable(view, table, reconnect, *TimerDcard);
}

}  // namespace tandrel
