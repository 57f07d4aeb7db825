/*
 * Runs reconnection as a two-stage timer machine. StartReconnection arms TimerReconnect, whose
 * first tick switches itself off and starts TimerCount. Each TimerCount tick then checks the
 * socket, the attempt count and the round, and either makes another attempt, gives up or unloads.
 * Progress is kept in ReconnectState, so the tick functions hold nothing between calls.
 */
#include "net/reconnection.h"

#include "net/connection_start.h"
#include "net/proxy.h"
#include "platform/ports/clock.h"
#include "platform/ports/timer.h"
#include "platform/ports/waits.h"
#include "state/launch_parameters.h"
#include "state/program_host.h"
#include "state/reconnect_state.h"
#include "state/table_state.h"
#include "state/transport.h"
#include "table/resets.h"
#include "view/dialogs.h"
#include "view/system_lines.h"
#include "view/table_view.h"
#include "wire/outgoing.h"
#include "wire/rings.h"

namespace tandrel {

namespace {

constexpr char16_t kReconnectAttemptLine[] = u"正在重新连接服务器...";
constexpr char16_t kNetworkLostText[] = u"网络已断开,请退出大厅重新登陆游戏";

// Leaves ReconnectAttempts as it is, because StartReconnection zeroes it before the next run.
void Unload(ReconnectState& reconnect, ReconnectTimers& reconnectTimers) {
    reconnect.Loaded = false;
    reconnectTimers.TimerReconnect->SetEnabled(false);
    reconnectTimers.TimerCount->SetEnabled(false);
}

void ReconnectAttempt(TableView& view, TableState& table, Transport& transport, ProxyHandshake& proxy,
                      const LaunchParameters& launch, Clock& clock) {
    ClearSystemLine(view, 0);
    ClearSystemLine(view, 1);
    ShowSystemLine(view, 0, kReconnectAttemptLine);
    // The frame stays a re-login until the table is left, so the lobby's reconnect request sends one too.
    if (TypeOf(transport.net.LoginFrame) != msg::kRelogin) transport.net.PlainLogin = transport.net.LoginFrame;
    // Must follow the save above, since it overwrites LoginFrame. On a second attempt the type is
    // already kRelogin, so PlainLogin keeps the frame saved by the first.
    MakeRelogin(transport.net.LoginFrame, transport.net.KeptPair, table.RoundTag);
    transport.net.GameDataMode = true;
    transport.socket.Close();
    // Frames are told apart only by position, so leftover bytes of the old connection would shift
    // every frame of the new one.
    DropPartialFrame(transport.net);
    if (launch.ProxyType == kDirectConnection) {
        // The remote is still the game server's.
        transport.socket.Connect();
        transport.pump.LoginPending = true;
        transport.pump.LoginTick = 0;
    } else if (launch.ProxyType == kSocks5Proxy) {
        // The connection now starts with the proxy handshake, so the login must not be pending
        // yet.
        transport.pump.LoginPending = false;
        StartProxy(transport, proxy, launch, clock);
    }
}

// No connection after every attempt: tell the player and hand back to the lobby (or end without one).
void GiveUp(ProgramHost& host, TableView& view, TableState& table, ReconnectState& reconnect, Timer& TimerDcard,
            ReconnectTimers& reconnectTimers, Waits& waits) {
    // Comes before the wait, so that neither timer is still enabled while events run.
    Unload(reconnect, reconnectTimers);
    ShowMessageWindow(view, kNetworkLostText);
    waits.WaitEvents(kGiveUpWaitSeconds);
    // The program may have ended during the wait, and again in RestoreLobby below, so both are
    // followed by this test.
    if (host.Ended()) return;
    view.MainForm.minimized = true;
    view.MainForm.Touch();
    host.RestoreLobby();
    if (host.Ended()) return;
    table.TableCleared = false;
    host.ReturnToLobby();
    ClearHands(table);
    ResetTable(view, table, reconnect, TimerDcard);
}

}  // namespace

ReconnectTimers::ReconnectTimers(TimerFactory& timers)
    : TimerReconnect(timers.CreateTimer()), TimerCount(timers.CreateTimer()) {
    TimerReconnect->SetInterval(kReconnectTickMs);
    TimerCount->SetInterval(kReconnectIntervalMs);
}

// The first tick comes at once (the countdown starts at 0): the attempts then follow every 3 s.
void ReconnectTick(ProgramHost& host, ReconnectState& reconnect, ReconnectTimers& reconnectTimers) {
    if (host.Ended()) return;
    // From the starting 0 this gives -1, which passes the test below at once.
    --reconnect.Countdown;
    if (reconnect.Countdown > 0) return;
    reconnectTimers.TimerReconnect->SetEnabled(false);
    reconnect.Countdown = 0;
    reconnectTimers.TimerCount->SetEnabled(true);
}

void CountTick(ProgramHost& host, TableView& view, TableState& table, ReconnectState& reconnect, Transport& transport,
               Timer& TimerDcard, ProxyHandshake& proxy, ReconnectTimers& reconnectTimers,
               const LaunchParameters& launch, Clock& clock, Waits& waits) {
    if (host.Ended()) return;
    // The order of the tests matters: a connection made by the last attempt still counts, even
    // with the attempts used up.
    if (transport.socket.State() == kSocketConnected) {
        // An open socket is enough to stop here; the answer to the re-login is not awaited.
        Unload(reconnect, reconnectTimers);
    } else if (reconnect.ReconnectAttempts >= kMaxReconnectAttempts) {
        // Counts 0 to 20 each allow an attempt, which makes 21; the next tick finds 21 and gives
        // up.
        GiveUp(host, view, table, reconnect, TimerDcard, reconnectTimers, waits);
    } else if (table.RoundActive) {
        ++reconnect.ReconnectAttempts;
        ReconnectAttempt(view, table, transport, proxy, launch, clock);
    } else {
        Unload(reconnect, reconnectTimers);
    }
}

void StartReconnection(ReconnectState& reconnect, ReconnectTimers& reconnectTimers) {
    // Without this guard a repeated call would zero the attempt count and put off giving up.
    if (reconnect.Loaded) return;
    reconnect.Loaded = true;
    reconnect.ReconnectAttempts = 0;
    reconnect.Countdown = 0;
    reconnectTimers.TimerReconnect->SetEnabled(true);
}

}  // namespace tandrel
