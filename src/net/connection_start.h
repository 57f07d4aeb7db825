// Opening the connection to the game server named by the launch line: directly, or through the proxy.
#pragma once

#include <cstdint>
#include <string>

namespace tandrel {

class Clock;
struct LaunchParameters;
struct ProxyHandshake;
struct Transport;

// Proxy type 0 connects straight to the server and lets the pump send the login once connected; type 5 runs the
// proxy handshake; any other type connects nowhere. A socket still open is closed first.
void StartConnection(Transport& transport, ProxyHandshake& proxy, const LaunchParameters& launch, Clock& clock);

}  // namespace tandrel
