/*
 * Opens the game socket and leaves the rest to timers: the pump's login step follows up a direct
 * connection, the handshake a SOCKS5 one.
 */
#include "net/connection_start.h"

#include <cstdint>
#include <string>

#include "net/proxy.h"
#include "platform/ports/clock.h"
#include "state/launch_parameters.h"
#include "state/transport.h"
#include "text/utf.h"

namespace tandrel {

void StartConnection(Transport& transport, ProxyHandshake& proxy, const LaunchParameters& launch, Clock& clock) {
    if (launch.ProxyType == kDirectConnection) {
        Socket& socket = transport.socket;
        socket.SetRemote(ToUtf8(launch.ServerHost), static_cast<std::uint16_t>(launch.ServerPort));
        if (socket.State() != kSocketClosed) socket.Close();
        socket.Connect();
        transport.TimerBong->SetEnabled(true);
        transport.pump.LoginPending = true;
        transport.pump.LoginTick = 0;
    } else if (launch.ProxyType == kSocks5Proxy) {
        // Left set by an earlier direct attempt, this would let a running pump send the login
        // frame while the handshake still needs the socket.
        transport.pump.LoginPending = false;
        StartProxy(transport, proxy, launch, clock);
    }
}

}  // namespace tandrel
