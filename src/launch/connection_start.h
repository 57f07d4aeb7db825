// Opening the connection to the game server named by the launch line: directly, or through the proxy.
#pragma once

#include <cstdint>
#include <string>

namespace tandrel {

class Client;

// The launch line's proxy types that connect.
inline constexpr std::int16_t kDirectConnection = 0;
inline constexpr std::int16_t kSocks5Proxy = 5;

// Proxy type 0 connects straight to the server and lets the pump send the login once connected; type 5 runs the
// proxy handshake; any other type connects nowhere. A socket still open is closed first.
void StartConnection(Client& client);

// The socket names hosts in UTF-8; the launch line's hosts are normally plain dotted addresses.
std::string ToUtf8(const std::u16string& text);

}  // namespace tandrel
