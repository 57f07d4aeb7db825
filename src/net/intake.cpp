#include "net/intake.h"

#include "net/proxy.h"
#include "platform/ports/clock.h"
#include "platform/ports/message_box.h"
#include "state/launch_parameters.h"
#include "state/program_host.h"
#include "state/transport.h"
#include "text/gbk.h"
#include "view/table_view.h"
#include "wire/rings.h"

namespace tandrel {

namespace {

// Game data into the receive ring: leftovers of the proxy intake first, then the socket. True when any came.
bool FillRecvRing(Transport& transport) {
    NetState& net = transport.net;
    const std::size_t moved = MoveProxyLeftoversToRecvRing(net);
    // Leftovers that did not all fit keep their place ahead of the socket's bytes.
    if (net.ProxyRead != net.ProxyWrite) return moved > 0;
    return ReadIntoRing(transport.socket, net.RecvRing, net.RecvRead, net.RecvWrite) + moved > 0;
}

}  // namespace

// The byte count the event reports is not needed: reading until the ring is full or the socket dry takes those
// bytes and any that came in since.
void TakeArrivedBytes(ProgramHost& host, TableView& view, Transport& transport, ProxyHandshake& proxy,
                      const LaunchParameters& launch, GbkCodec& gbk, Clock& clock, MessageBox& messageBox,
                      std::size_t) {
    NetState& net = transport.net;
    if (!net.GameDataMode) {
        ReadIntoRing(transport.socket, net.ProxyBuf, net.ProxyRead, net.ProxyWrite);
        ProxyStep(host, view, transport, proxy, launch, gbk, clock, messageBox);
        if (host.Ended() || !net.GameDataMode) return;
    }
    // With frames already waiting, an arrival must not hold the backlog back: a server sending more often than
    // the pump ticks would otherwise keep restarting the count, and nothing would ever be dispatched.
    const bool backlog = FillLevel(net.RecvRead, net.RecvWrite) >= kFrameSize;
    if (!FillRecvRing(transport)) return;
    if (backlog) {
        transport.pump.DataArrived = true;
    } else {
        NoteArrival(transport.pump);
    }
}

void PullWaitingBytes(Transport& transport) {
    if (transport.net.GameDataMode && FillRecvRing(transport)) transport.pump.DataArrived = true;
}

}  // namespace tandrel
