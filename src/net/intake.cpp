#include "net/intake.h"

#include "net/net_context.h"
#include "net/proxy.h"
#include "wire/rings.h"

namespace tandrel {

namespace {

// Game data into the receive ring: leftovers of the proxy intake first, then the socket. True when any came.
bool FillRecvRing(NetContext& c) {
    NetState& net = c.net;
    const std::size_t moved = MoveProxyLeftoversToRecvRing(net);
    // Leftovers that did not all fit keep their place ahead of the socket's bytes.
    if (net.ProxyRead != net.ProxyWrite) return moved > 0;
    return ReadIntoRing(c.ports.socket, net.RecvRing, net.RecvRead, net.RecvWrite) + moved > 0;
}

}  // namespace

// The byte count the event reports is not needed: reading until the ring is full or the socket dry takes those
// bytes and any that came in since.
void TakeArrivedBytes(NetContext& c, std::size_t) {
    NetState& net = c.net;
    if (!net.GameDataMode) {
        ReadIntoRing(c.ports.socket, net.ProxyBuf, net.ProxyRead, net.ProxyWrite);
        ProxyStep(c);
        if (c.Ended || !net.GameDataMode) return;
    }
    // With frames already waiting, an arrival must not hold the backlog back: a server sending more often than
    // the pump ticks would otherwise keep restarting the count, and nothing would ever be dispatched.
    const bool backlog = FillLevel(net.RecvRead, net.RecvWrite) >= kFrameSize;
    if (!FillRecvRing(c)) return;
    if (backlog) {
        c.pump.DataArrived = true;
    } else {
        NoteArrival(c.pump);
    }
}

void PullWaitingBytes(NetContext& c) {
    if (c.net.GameDataMode && FillRecvRing(c)) c.pump.DataArrived = true;
}

}  // namespace tandrel
