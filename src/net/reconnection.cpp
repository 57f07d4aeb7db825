#include "net/reconnection.h"

#include "launch/client.h"
#include "launch/connection_start.h"
#include "launch/leaving.h"
#include "launch/lobby.h"
#include "net/outgoing.h"
#include "net/proxy.h"
#include "table/resets.h"
#include "table/system_lines.h"

namespace tandrel {

namespace {

constexpr char16_t kReconnectAttemptLine[] = u"正在重新连接服务器...";
constexpr char16_t kNetworkLostText[] = u"网络已断开,请退出大厅重新登陆游戏";

void Unload(Client& c) {
    ReconnectController& r = c.reconnect;
    r.Loaded = false;
    r.TimerReconnect->SetEnabled(false);
    r.TimerCount->SetEnabled(false);
}

void ReconnectAttempt(Client& c) {
    ClearSystemLine(c, 0);
    ClearSystemLine(c, 1);
    ShowSystemLine(c, 0, kReconnectAttemptLine);
    // The frame stays a re-login for the rest of the run, so the lobby's reconnect request sends one too.
    MakeRelogin(c.net.LoginFrame, c.net.KeptPair, c.table.RoundTag);
    c.net.GameDataMode = true;
    c.ports.socket.Close();
    if (c.launch.ProxyType == kDirectConnection) {
        // The remote is still the game server's.
        c.ports.socket.Connect();
        c.pump.LoginPending = true;
        c.pump.LoginTick = 0;
    } else if (c.launch.ProxyType == kSocks5Proxy) {
        c.pump.LoginPending = false;
        StartProxy(c);
    }
}

// No connection after every attempt: tell the player and hand back to the lobby (or end without one).
void GiveUp(Client& c) {
    Unload(c);
    ShowMessageWindow(c, kNetworkLostText);
    c.ports.waits.WaitEvents(kGiveUpWaitSeconds);
    if (c.Ended) return;
    c.MainForm.minimized = true;
    c.MainForm.Touch();
    RestoreLobby(c);
    if (c.Ended) return;
    c.table.TableCleared = false;
    ReturnToLobby(c);
    ClearHands(c);
    ResetTable(c);
}

// The first tick comes at once (the countdown starts at 0): the attempts then follow every 3 s.
void ReconnectTick(Client& c) {
    if (c.Ended) return;
    ReconnectController& r = c.reconnect;
    --r.Countdown;
    if (r.Countdown > 0) return;
    r.TimerReconnect->SetEnabled(false);
    r.Countdown = 0;
    r.TimerCount->SetEnabled(true);
}

void CountTick(Client& c) {
    if (c.Ended) return;
    ReconnectController& r = c.reconnect;
    if (c.ports.socket.State() == kSocketConnected) {
        Unload(c);
    } else if (r.ReconnectAttempts >= kMaxReconnectAttempts) {
        GiveUp(c);
    } else if (c.table.RoundActive) {
        ++r.ReconnectAttempts;
        ReconnectAttempt(c);
    } else {
        Unload(c);
    }
}

}  // namespace

void InitReconnection(Client& c) {
    ReconnectController& r = c.reconnect;
    r.TimerReconnect = c.ports.timers.CreateTimer();
    r.TimerReconnect->SetInterval(kReconnectTickMs);
    r.TimerReconnect->SetTick([&c] { ReconnectTick(c); });
    r.TimerCount = c.ports.timers.CreateTimer();
    r.TimerCount->SetInterval(kReconnectIntervalMs);
    r.TimerCount->SetTick([&c] { CountTick(c); });
}

void StartReconnection(Client& c) {
    ReconnectController& r = c.reconnect;
    if (r.Loaded) return;
    r.Loaded = true;
    r.ReconnectAttempts = 0;
    r.Countdown = 0;
    r.TimerReconnect->SetEnabled(true);
}

}  // namespace tandrel
