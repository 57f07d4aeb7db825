#include "net/intake.h"

#include "net/net_context.h"
#include "net/proxy.h"
#include "wire/rings.h"

namespace tandrel {

// The byte count the event reports is not needed: reading until the socket is dry takes those bytes and any
// that came in since.
void TakeArrivedBytes(NetContext& client, std::size_t) {
    NetState& net = client.net;
    if (net.GameDataMode) {
        if (!ReadIntoRing(client.ports.socket, net.RecvRing, net.RecvRead, net.RecvWrite)) {
            client.host.AbandonTable();
            return;
        }
        NoteArrival(client.pump);
        return;
    }
    if (!ReadIntoRing(client.ports.socket, net.ProxyBuf, net.ProxyRead, net.ProxyWrite)) {
        client.host.AbandonTable();
        return;
    }
    ProxyStep(client);
}

}  // namespace tandrel
