// The 50 ms pump, the only place where frames move between the rings and the socket, and the teardown that
// leaves the table.
#pragma once
#include "state/timings.h"
#include "wire/frame.h"

namespace tandrel {

class Clock;
class MessageBox;
class ProgramHost;
struct ProxyHandshake;
struct ReconnectState;
struct ReconnectTimers;
struct TableState;
struct TableView;
class Timer;
struct Transport;
class Waits;

// What the pump hands on to the table above the transport.
class TableEvents {
public:
    virtual ~TableEvents() = default;
    // A whole frame was cut from the receive ring.
    virtual void FrameReceived(const Frame& frame) = 0;
    // A clock second passed while the turn or the continue countdown runs.
    virtual void TurnCountdownSecond() = 0;
    virtual void ContinueCountdownSecond() = 0;
    // The server stayed silent through a whole round and the player went back to the lobby: empty the table.
    virtual void TableLost() = 0;
};

// One tick of TimerBong.
void PumpTick(ProgramHost& host, TableView& view, TableState& table, ReconnectState& reconnect, Transport& transport,
              ReconnectTimers& reconnectTimers, TableEvents& events, Clock& clock, Waits& waits);
// One tick of TimerKeepAlive: queues a keep-alive frame.
void KeepAliveTick(ProgramHost& host, TableState& table, Transport& transport);
// The server closed the connection: close our side too, so the connection watch notices.
void SocketClosed(ProgramHost& host, Transport& transport, ProxyHandshake& proxy, MessageBox& messageBox);
// Sends the leave frame if still connected and stops everything that moves frames.
void LeaveTable(TableView& view, TableState& table, Transport& transport, Timer& TimerShuffle, Waits& waits);

}  // namespace tandrel
