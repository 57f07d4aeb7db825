// Getting back to the table after a lost connection. A hidden controller with two timers: it waits about 3 s,
// then every 3 s, while a round is active, closes the socket, reconnects (directly or through the proxy) and
// lets the re-login frame go out with the kept pair and the round tag. It stops when the socket is connected
// again or no round is active, and after 21 attempts it gives up and hands the player back to the lobby.
//
// A stopped controller counts as unloaded: a later loss starts it afresh with no attempts made.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/ports/timer.h"
#include "state/timings.h"

namespace tandrel {

class Clock;
struct LaunchParameters;
class ProgramHost;
struct ProxyHandshake;
struct ReconnectState;
struct TableState;
struct TableView;
class Timer;
class TimerFactory;
struct Transport;
class Waits;

// Attempts made before the controller gives up at its next tick.
inline constexpr std::int16_t kMaxReconnectAttempts = 21;

// The controller's two timers; its counters are the table's ReconnectState.
struct ReconnectTimers {
    explicit ReconnectTimers(TimerFactory& timers);

    std::unique_ptr<Timer> TimerReconnect;
    std::unique_ptr<Timer> TimerCount;
};

// One tick of TimerReconnect: the first comes at once, and starts TimerCount.
void ReconnectTick(ProgramHost& host, ReconnectState& reconnect, ReconnectTimers& reconnectTimers);
// One tick of TimerCount: an attempt every interval while a round is on, until the connection is back or the
// attempts run out.
void CountTick(ProgramHost& host, TableView& view, TableState& table, ReconnectState& reconnect, Transport& transport,
               Timer& TimerDcard, ProxyHandshake& proxy, ReconnectTimers& reconnectTimers,
               const LaunchParameters& launch, Clock& clock, Waits& waits);

// Started by the connection watch when a logged-in connection is lost; does nothing while already running.
void StartReconnection(ReconnectState& reconnect, ReconnectTimers& reconnectTimers);

}  // namespace tandrel
