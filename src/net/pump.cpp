#include "net/pump.h"

#include <cmath>

#include "net/intake.h"
#include "net/net_context.h"
#include "net/proxy.h"
#include "net/reconnection.h"
#include "state/timings.h"
#include "table/countdowns.h"
#include "table/dispatch.h"
#include "table/resets.h"
#include "view/table_controls.h"
#include "wire/outgoing.h"
#include "wire/rings.h"

namespace tandrel {

namespace {

constexpr int kRecvThreshold = 2;
constexpr int kLoginThreshold = 4;
constexpr int kBlinkThreshold = 8;
constexpr int kWatchThreshold = 2;
// Receive runs during a round without a complete frame before the server counts as lost (about 500 s).
constexpr std::int32_t kSilenceLimit = 4999;

void SendStep(NetContext& c) {
    PumpState& p = c.pump;
    if (p.SendTick >= 1 && p.SendPending) {
        if (FillLevel(c.net.SendRead, c.net.SendWrite) < kFrameSize) {
            p.SendPending = false;
        } else if (TakeSendFrame(c.net) && c.ports.socket.State() == kSocketConnected) {
            c.ports.socket.Send(c.net.SendBuffer);
        }
        p.SendTick = 0;
    }
    if (p.SendTick >= 1) p.SendTick = 0;
}

// The server stayed silent through a whole round: hand the player back to the lobby. False when the tick must
// end here.
bool ServerLost(NetContext& c) {
    if (c.host.LobbyTitleEmpty()) return false;
    if (!c.host.LobbyWindowExists()) {
        c.host.EndProgram();
        return false;
    }
    c.view.MainForm.minimized = true;
    c.view.MainForm.Touch();
    c.host.RestoreLobby();
    if (c.Ended) return false;
    c.table.TableCleared = false;
    c.host.ReturnToLobby();
    ClearHands(c);
    ResetTable(c);
    return true;
}

// False when the tick must end here.
bool ReceiveStep(NetContext& c) {
    PumpState& p = c.pump;
    if (p.RecvTick >= kRecvThreshold && p.DataArrived) {
        if (c.table.RoundActive) {
            ++p.SilenceCount;
            if (p.SilenceCount > kSilenceLimit) {
                p.SilenceCount = 0;
                if (!ServerLost(c)) return false;
            }
        }
        if (CutFrame(c.net)) {
            // The cut made room for bytes the socket held back.
            PullWaitingBytes(c);
            DispatchFrame(c, c.net.FrameIn);
            if (c.Ended) return false;
            if (c.table.RoundActive) p.SilenceCount = 0;
        }
        p.RecvTick = FillLevel(c.net.RecvRead, c.net.RecvWrite) >= kFrameSize ? 1 : 0;
    }
    if (p.RecvTick >= kRecvThreshold) p.RecvTick = 0;
    return true;
}

void LoginStep(NetContext& c) {
    PumpState& p = c.pump;
    if (p.LoginTick >= kLoginThreshold && p.LoginPending) {
        c.host.NotifyLobby(lobbymsg::kEndSession);
        if (c.net.LoginFrame[offset::kType] == msg::kRelogin) c.ports.waits.SleepSeconds(kReloginPauseSeconds);
        if (c.ports.socket.State() == kSocketConnected) {
            c.table.LoginSent = true;
            c.host.NotifyLobby(lobbymsg::kClear);
            c.ports.socket.Send(c.net.LoginFrame);
            p.WatchConnection = true;
            p.WatchTick = 0;
            p.LoginPending = false;
        }
        p.LoginTick = 0;
    }
    if (p.LoginTick >= kLoginThreshold) p.LoginTick = 0;
}

void BlinkStep(NetContext& c) {
    PumpState& p = c.pump;
    if (p.BlinkTick >= kBlinkThreshold && p.BlinkPending) {
        Item& chatButton = c.view.ui.main.AnNiu[kChatButton];
        if (p.BlinkCount < 1) {
            c.view.MainForm.SetPicture(chatButton, c.view.pictureIds.ButtonPicId[2]);
            p.BlinkPending = false;
            p.BlinkTick = 0;
        } else {
            const bool hover = p.BlinkCount % 2 == 0;
            c.view.MainForm.SetPicture(chatButton, c.view.pictureIds.ButtonPicId[hover ? 3 : 2]);
            --p.BlinkCount;
        }
    }
    if (p.BlinkTick >= kBlinkThreshold) p.BlinkTick = 0;
}

// A countdown steps when the clock moved a whole second either way (backwards at midnight).
bool SecondPassed(double now, double& last) {
    if (std::fabs(now - last) < 1.0) return false;
    last = now;
    return true;
}

void CountdownSteps(NetContext& c) {
    const double now = c.ports.clock.SecondsSinceMidnight();
    if (c.table.SessionLive && c.table.TurnCountdownOn && SecondPassed(now, c.pump.LastTurnSecond)) {
        TurnCountdownStep(c);
        if (c.Ended) return;
    }
    if (c.table.SessionLive && c.table.ContinueCountdownOn && SecondPassed(now, c.pump.LastContinueSecond)) {
        ContinueCountdownStep(c);
    }
}

// False when the tick must end here.
bool WatchStep(NetContext& c) {
    PumpState& p = c.pump;
    if (p.WatchTick >= kWatchThreshold && p.WatchConnection) {
        if (c.ports.socket.State() != kSocketConnected) {
            if (c.host.LobbyTitleEmpty()) return false;
            if (!c.host.LobbyWindowExists()) {
                c.host.EndProgram();
                return false;
            }
            if (c.table.LoggedIn) {
                c.table.SessionLive = false;
                p.WatchConnection = false;
                p.WatchTick = 0;
                StartReconnection(c);
                if (c.Ended) return false;
            }
        }
        p.WatchTick = 0;
    }
    if (p.WatchTick >= kWatchThreshold) p.WatchTick = 0;
    return true;
}

}  // namespace

void PumpTick(NetContext& c) {
    if (c.Ended) return;
    // Handlers below may wait and let other events run; the pump must not tick inside itself.
    c.TimerBong.SetEnabled(false);
    PumpState& p = c.pump;
    ++p.SendTick;
    ++p.RecvTick;
    ++p.LoginTick;
    ++p.BlinkTick;
    ++p.WatchTick;

    SendStep(c);
    if (!ReceiveStep(c)) return;
    LoginStep(c);
    if (c.Ended) return;
    BlinkStep(c);
    CountdownSteps(c);
    if (c.Ended) return;
    if (!WatchStep(c)) return;
    // Also after a reset inside this tick stopped the pump: the watch must go on seeing the socket.
    c.TimerBong.SetEnabled(true);
}

void KeepAliveTick(NetContext& c) {
    if (c.Ended) return;
    Frame frame = KeepAliveFrame(c.table.Seats[0].SeatBit);
    QueueFrame(c.out, frame);
}

void SocketClosed(NetContext& c) {
    c.ports.socket.Close();
    ProxyConnectionLost(c);
}

void LeaveTable(NetContext& c) {
    const Frame frame = LeaveFrame(c.table.Seats[0].SeatBit);
    PumpState& p = c.pump;
    p.SendPending = false;
    p.DataArrived = false;
    p.LoginPending = false;
    p.BlinkPending = false;
    p.WatchConnection = false;
    p.WatchTick = 0;
    c.table.TurnCountdownOn = false;
    c.table.ContinueCountdownOn = false;
    c.TimerBong.SetEnabled(false);
    c.TimerKeepAlive.SetEnabled(false);
    if (c.ports.socket.State() == kSocketConnected) c.ports.socket.Send(frame);
    // Let the frame leave before anything closes the socket.
    c.ports.waits.WaitEvents(c.table.Reconnected ? kLeaveWaitAfterReloginSeconds : kLeaveWaitSeconds);
    c.table.LoggedIn = false;
    // The banner goes with its timer: left running, its next tick would show it again at an empty table.
    c.TimerShuffle.SetEnabled(false);
    c.view.MainForm.SetVisible(c.view.ui.main.LblShuffle, false);
    c.view.MainForm.SetVisible(c.view.ui.main.ImgShuffle, false);
    if (c.view.WebBrowser2) c.view.WebBrowser2->Hide();
}

}  // namespace tandrel
