// The transport: both rings, the pump's flags, the socket and the two timers that move frames (the 50 ms pump and
// the keep-alive). The table queues frames through it, drops the queue, closes the connection and blinks the chat
// button; only the pump moves frames between the rings and the socket.
#pragma once

#include <memory>

#include "platform/ports/socket.h"
#include "platform/ports/timer.h"
#include "wire/net_state.h"
#include "wire/rings.h"

namespace tandrel {

class GbkCodec;

struct Transport {
    Transport(Socket& socket, TimerFactory& timers, GbkCodec& gbk);

    // Stops both timers and clears every flag that would send, receive, log in or blink; the rings keep what they
    // hold. The connection watch is the caller's to end: a table given up for lost keeps it until the tick that
    // found the server lost has run its own watch step.
    void StopPump();

    Socket& socket;
    NetState net;
    PumpState pump;
    // Where frames are queued: the rings above and the codec of a pending chat text.
    Outbox out;
    std::unique_ptr<Timer> TimerBong;
    std::unique_ptr<Timer> TimerKeepAlive;
};

}  // namespace tandrel
