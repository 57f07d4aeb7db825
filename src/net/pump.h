// The 50 ms pump, the only place where frames move between the rings and the socket, and the teardown that
// leaves the table.
#pragma once
#include "state/timings.h"

namespace tandrel {

struct NetContext;

// One tick of TimerBong.
void PumpTick(NetContext& client);
// One tick of TimerKeepAlive: queues a keep-alive frame.
void KeepAliveTick(NetContext& client);
// The server closed the connection: close our side too, so the connection watch notices.
void SocketClosed(NetContext& client);
// Sends the leave frame if still connected and stops everything that moves frames.
void LeaveTable(NetContext& client);

}  // namespace tandrel
