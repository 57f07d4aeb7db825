// The 50 ms pump, the only place where frames move between the rings and the socket, and the teardown that
// leaves the table.
#pragma once

namespace tandrel {

class Client;

inline constexpr int kPumpIntervalMs = 50;
inline constexpr int kKeepAliveIntervalMs = 5000;

// One tick of TimerBong.
void PumpTick(Client& client);
// One tick of TimerKeepAlive: queues a keep-alive frame.
void KeepAliveTick(Client& client);
// The server closed the connection: close our side too, so the connection watch notices.
void SocketClosed(Client& client);
// Sends the leave frame if still connected and stops everything that moves frames.
void LeaveTable(Client& client);

}  // namespace tandrel
