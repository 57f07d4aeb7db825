// The SOCKS5 handshake that runs on the socket before any frame when the launch line names a proxy.
#pragma once

namespace tandrel {

class Client;

void StartProxy(Client& client);
// Judges the reply gathered in the proxy intake; called after every read while the handshake runs.
void ProxyStep(Client& client);

}  // namespace tandrel
