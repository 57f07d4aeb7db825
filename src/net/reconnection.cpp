#include "net/reconnection.h"

#include "net/connection_start.h"
#include "net/net_context.h"
#include "net/proxy.h"
#include "table/resets.h"
#include "view/dialogs.h"
#include "view/system_lines.h"
#include "wire/outgoing.h"
#include "wire/rings.h"

namespace tandrel {

namespace {

constexpr char16_t kReconnectAttemptLine[] = u"正在重新连接服务器...";
constexpr char16_t kNetworkLostText[] = u"网络已断开,请退出大厅重新登陆游戏";

void Unload(NetContext& c) {
    ReconnectState& r = c.reconnect;
    r.Loaded = false;
    c.reconnectTimers.TimerReconnect->SetEnabled(false);
    c.reconnectTimers.TimerCount->SetEnabled(false);
}

void ReconnectAttempt(NetContext& c) {
    ClearSystemLine(c, 0);
    ClearSystemLine(c, 1);
    ShowSystemLine(c, 0, kReconnectAttemptLine);
    // The frame stays a re-login until the table is left, so the lobby's reconnect request sends one too.
    if (c.net.LoginFrame[offset::kType] != msg::kRelogin) c.net.PlainLogin = c.net.LoginFrame;
    MakeRelogin(c.net.LoginFrame, c.net.KeptPair, c.table.RoundTag);
    c.net.GameDataMode = true;
    c.ports.socket.Close();
    DropPartialFrame(c.net);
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
void GiveUp(NetContext& c) {
    Unload(c);
    ShowMessageWindow(c.view, kNetworkLostText);
    c.ports.waits.WaitEvents(kGiveUpWaitSeconds);
    if (c.Ended) return;
    c.view.MainForm.minimized = true;
    c.view.MainForm.Touch();
    c.host.RestoreLobby();
    if (c.Ended) return;
    c.table.TableCleared = false;
    c.host.ReturnToLobby();
    ClearHands(c);
    ResetTable(c);
}

// The first tick comes at once (the countdown starts at 0): the attempts then follow every 3 s.
void ReconnectTick(NetContext& c) {
    if (c.Ended) return;
    ReconnectState& r = c.reconnect;
    --r.Countdown;
    if (r.Countdown > 0) return;
    c.reconnectTimers.TimerReconnect->SetEnabled(false);
    r.Countdown = 0;
    c.reconnectTimers.TimerCount->SetEnabled(true);
}

void CountTick(NetContext& c) {
    if (c.Ended) return;
    ReconnectState& r = c.reconnect;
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

void InitReconnection(NetContext& c) {
    ReconnectTimers& timers = c.reconnectTimers;
    timers.TimerReconnect = c.ports.timers.CreateTimer();
    timers.TimerReconnect->SetInterval(kReconnectTickMs);
    timers.TimerReconnect->SetTick([&c] { ReconnectTick(c); });
    timers.TimerCount = c.ports.timers.CreateTimer();
    timers.TimerCount->SetInterval(kReconnectIntervalMs);
    timers.TimerCount->SetTick([&c] { CountTick(c); });
}

void StartReconnection(NetContext& c) {
    ReconnectState& r = c.reconnect;
    if (r.Loaded) return;
    r.Loaded = true;
    r.ReconnectAttempts = 0;
    r.Countdown = 0;
    c.reconnectTimers.TimerReconnect->SetEnabled(true);
}

}  // namespace tandrel
