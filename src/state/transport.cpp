/*
 * Builds the transport around the given socket, with two new timers, and shuts the pump down.
 */
#include "state/transport.h"

namespace tandrel {

// net and pump are declared before out, so they already exist when out is built from them.
Transport::Transport(Socket& socketPort, TimerFactory& timers, GbkCodec& gbk)
    : socket(socketPort), out{net, pump, gbk}, TimerBong(timers.CreateTimer()), TimerKeepAlive(timers.CreateTimer()) {}

void Transport::StopPump() {
    pump.SendPending = false;
    pump.DataArrived = false;
    pump.LoginPending = false;
    pump.BlinkPending = false;
    pump.WatchTick = 0;
    TimerBong->SetEnabled(false);
    TimerKeepAlive->SetEnabled(false);
}

}  // namespace tandrel
