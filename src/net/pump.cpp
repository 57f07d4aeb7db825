/*
 * Runs the connection's periodic work from one timer: each PumpTick raises five counters, then
 * sends, receives, logs in, blinks the chat button, steps the countdowns and watches the socket.
 * Apart from the countdowns, which follow the clock, a step acts when its counter has reached its
 * threshold and its flag in PumpState is set; the counter starts over even if the flag was down.
 * The timer is off during a tick, and a tick that ends early leaves it off. SocketClosed and
 * LeaveTable handle the connection's end outside the tick.
 */
#include "net/pump.h"

#include <cmath>

#include "net/intake.h"
#include "net/proxy.h"
#include "net/reconnection.h"
#include "platform/ports/clock.h"
#include "platform/ports/lobby_link.h"
#include "platform/ports/message_box.h"
#include "platform/ports/timer.h"
#include "platform/ports/waits.h"
#include "state/program_host.h"
#include "state/reconnect_state.h"
#include "state/table_state.h"
#include "state/timings.h"
#include "state/transport.h"
#include "view/table_controls.h"
#include "view/table_view.h"
#include "wire/outgoing.h"
#include "wire/rings.h"

namespace tandrel {

namespace {

// Counted in pump ticks; a login that finds no connection, for instance, is tried again four ticks
// later.
constexpr int kRecvThreshold = 2;
constexpr int kLoginThreshold = 4;
constexpr int kBlinkThreshold = 8;
constexpr int kWatchThreshold = 2;
// Receive runs during a round without a complete frame before the server counts as lost (about 500 s).
constexpr std::int32_t kSilenceLimit = 4999;

// Sends at most one frame a tick. The flag stays up until less than a frame is left, so three
// queued frames go out on three ticks and the fourth tick clears it.
void SendStep(Transport& transport) {
    PumpState& p = transport.pump;
    if (p.SendTick >= 1 && p.SendPending) {
        if (FillLevel(transport.net.SendRead, transport.net.SendWrite) < kFrameSize) {
            p.SendPending = false;
        } else if (TakeSendFrame(transport.net) && transport.socket.State() == kSocketConnected) {
            transport.socket.Send(transport.net.SendBuffer);
        }
        p.SendTick = 0;
    }
    if (p.SendTick >= 1) p.SendTick = 0;
}

// The server stayed silent through a whole round: hand the player back to the lobby. False when the tick must
// end here.
bool ServerLost(ProgramHost& host, TableView& view, TableState& table, TableEvents& events) {
    if (host.LobbyTitleEmpty()) return false;
    if (!host.LobbyWindowExists()) {
        host.EndProgram();
        return false;
    }
    view.MainForm.minimized = true;
    view.MainForm.Touch();
    host.RestoreLobby();
    if (host.Ended()) return false;
    table.TableCleared = false;
    host.ReturnToLobby();
    events.TableLost();
    return true;
}

// False when the tick must end here.
bool ReceiveStep(ProgramHost& host, TableView& view, TableState& table, Transport& transport, TableEvents& events) {
    // Compared with the silence limit before the cut, so the run that exceeds it reports the loss
    // even if a frame is waiting; a frame handled during a round sets the count back to 0.
    PumpState& p = transport.pump;
    if (p.RecvTick >= kRecvThreshold && p.DataArrived) {
        if (table.RoundActive) {
            ++p.SilenceCount;
            if (p.SilenceCount > kSilenceLimit) {
                p.SilenceCount = 0;
                if (!ServerLost(host, view, table, events)) return false;
            }
        }
        if (CutFrame(transport.net)) {
            // The cut made room for bytes the socket held back.
            PullWaitingBytes(transport);
            events.FrameReceived(transport.net.FrameIn);
            if (host.Ended()) return false;
            if (table.RoundActive) p.SilenceCount = 0;
        }
        // Starting at 1 lets the next tick reach the threshold of 2, so a backlog moves at one
        // frame a tick; with no whole frame waiting, the count needs two ticks.
        p.RecvTick = FillLevel(transport.net.RecvRead, transport.net.RecvWrite) >= kFrameSize ? 1 : 0;
    }
    if (p.RecvTick >= kRecvThreshold) p.RecvTick = 0;
    return true;
}

void LoginStep(ProgramHost& host, TableState& table, Transport& transport, Waits& waits) {
    PumpState& p = transport.pump;
    if (p.LoginTick >= kLoginThreshold && p.LoginPending) {
        host.NotifyLobby(lobbymsg::kEndSession);
        if (TypeOf(transport.net.LoginFrame) == msg::kRelogin) waits.SleepSeconds(kReloginPauseSeconds);
        // Read after the pause, since the connection may have changed during it. If it is not up,
        // LoginPending stays set and the whole step, the lobby message included, is repeated.
        if (transport.socket.State() == kSocketConnected) {
            table.LoginSent = true;
            host.NotifyLobby(lobbymsg::kClear);
            transport.socket.Send(transport.net.LoginFrame);
            p.WatchConnection = true;
            p.WatchTick = 0;
            p.LoginPending = false;
        }
        p.LoginTick = 0;
    }
    if (p.LoginTick >= kLoginThreshold) p.LoginTick = 0;
}

void BlinkStep(TableView& view, Transport& transport) {
    PumpState& p = transport.pump;
    if (p.BlinkTick >= kBlinkThreshold && p.BlinkPending) {
        Item& chatButton = view.ui.main.AnNiu[kChatButton];
        if (p.BlinkCount < 1) {
            view.MainForm.SetPicture(chatButton, view.pictureIds.ButtonPicId[2]);
            p.BlinkPending = false;
            p.BlinkTick = 0;
        } else {
            // A count of 4 shows pictures 3, 2, 3, 2, one each eight ticks; the next run finds 0,
            // settles on picture 2 and ends the blinking.
            const bool hover = p.BlinkCount % 2 == 0;
            view.MainForm.SetPicture(chatButton, view.pictureIds.ButtonPicId[hover ? 3 : 2]);
            --p.BlinkCount;
        }
    }
    if (p.BlinkTick >= kBlinkThreshold) p.BlinkTick = 0;
}

// A countdown steps when the clock moved a whole second either way (backwards at midnight).
bool SecondPassed(double now, double& last) {
    if (std::fabs(now - last) < 1.0) return false;
    // Takes the current time rather than adding one second, so a tick delayed by three seconds
    // gives one step, not three.
    last = now;
    return true;
}

void CountdownSteps(ProgramHost& host, const TableState& table, Transport& transport, TableEvents& events,
                    Clock& clock) {
    const double now = clock.SecondsSinceMidnight();
    // SecondPassed comes last because it moves the stored second: while the countdown is off, that
    // second must stay as it is. The two countdowns keep separate ones and do not use up each
    // other's steps.
    if (table.SessionLive && table.TurnCountdownOn && SecondPassed(now, transport.pump.LastTurnSecond)) {
        events.TurnCountdownSecond();
        if (host.Ended()) return;
    }
    if (table.SessionLive && table.ContinueCountdownOn && SecondPassed(now, transport.pump.LastContinueSecond)) {
        events.ContinueCountdownSecond();
    }
}

// False when the tick must end here.
bool WatchStep(ProgramHost& host, TableState& table, ReconnectState& reconnect, Transport& transport,
               ReconnectTimers& reconnectTimers) {
    PumpState& p = transport.pump;
    if (p.WatchTick >= kWatchThreshold && p.WatchConnection) {
        if (transport.socket.State() != kSocketConnected) {
            if (host.LobbyTitleEmpty()) return false;
            if (!host.LobbyWindowExists()) {
                host.EndProgram();
                return false;
            }
            // Before the login is through, a lost connection starts no reconnection and the watch
            // just goes on.
            if (table.LoggedIn) {
                table.SessionLive = false;
                // Dropped so that later ticks do not start the reconnection again; sending the
                // next login turns the watch back on.
                p.WatchConnection = false;
                p.WatchTick = 0;
                StartReconnection(reconnect, reconnectTimers);
                if (host.Ended()) return false;
            }
        }
        p.WatchTick = 0;
    }
    if (p.WatchTick >= kWatchThreshold) p.WatchTick = 0;
    return true;
}

}  // namespace

void PumpTick(ProgramHost& host, TableView& view, TableState& table, ReconnectState& reconnect, Transport& transport,
              ReconnectTimers& reconnectTimers, TableEvents& events, Clock& clock, Waits& waits) {
    if (host.Ended()) return;
    // Handlers below may wait and let other events run; the pump must not tick inside itself.
    transport.TimerBong->SetEnabled(false);
    PumpState& p = transport.pump;
    ++p.SendTick;
    ++p.RecvTick;
    ++p.LoginTick;
    ++p.BlinkTick;
    ++p.WatchTick;

    SendStep(transport);
    // False leaves TimerBong disabled, as does each early return below, because only the last line
    // of the tick enables it again.
    if (!ReceiveStep(host, view, table, transport, events)) return;
    LoginStep(host, table, transport, waits);
    if (host.Ended()) return;
    BlinkStep(view, transport);
    CountdownSteps(host, table, transport, events, clock);
    if (host.Ended()) return;
    if (!WatchStep(host, table, reconnect, transport, reconnectTimers)) return;
    // Also after a reset inside this tick stopped the pump: the watch must go on seeing the socket.
    transport.TimerBong->SetEnabled(true);
}

void KeepAliveTick(ProgramHost& host, TableState& table, Transport& transport) {
    if (host.Ended()) return;
    Frame frame = KeepAliveFrame(table.Seats[0].SeatBit);
    QueueFrame(transport.out, frame);
}

void SocketClosed(ProgramHost& host, Transport& transport, ProxyHandshake& proxy, MessageBox& messageBox) {
    // Closed before the handshake hears of it, so the socket is already down while a failure box
    // is open.
    transport.socket.Close();
    ProxyConnectionLost(host, transport, proxy, messageBox);
}

void LeaveTable(TableView& view, TableState& table, Transport& transport, Timer& TimerShuffle, Waits& waits) {
    const Frame frame = LeaveFrame(table.Seats[0].SeatBit);
    // Comes before the wait below, which lets events run: with the pump going, its steps would
    // work on a table that is being left. Clearing the watch keeps the coming close from being
    // taken for a lost connection.
    transport.StopPump();
    transport.pump.WatchConnection = false;
    table.TurnCountdownOn = false;
    table.ContinueCountdownOn = false;
    // Goes straight to the socket instead of through the send ring, which the stopped pump no
    // longer empties.
    if (transport.socket.State() == kSocketConnected) transport.socket.Send(frame);
    // Let the frame leave before anything closes the socket.
    waits.WaitEvents(table.Reconnected ? kLeaveWaitAfterReloginSeconds : kLeaveWaitSeconds);
    table.LoggedIn = false;
    // The banner goes with its timer: left running, its next tick would show it again at an empty table.
    TimerShuffle.SetEnabled(false);
    view.MainForm.SetVisible(view.ui.main.LblShuffle, false);
    view.MainForm.SetVisible(view.ui.main.ImgShuffle, false);
    if (view.WebBrowser2) view.WebBrowser2->Hide();
}

}  // namespace tandrel
