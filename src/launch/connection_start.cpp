/*
 * Starts the link to the game server by the launch line's proxy type. A direct connection sets the
 * remote address and connects at once, leaving a login pending, whereas the proxy path clears the
 * pending login and hands over to the handshake. The host is converted from UTF-16 for the socket.
 */
#include "launch/connection_start.h"

#include <string>

#include "launch/client.h"
#include "net/proxy.h"

namespace tandrel {

std::string ToUtf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate joins with the low one after it, and ++i consumes both: D83D DE00
        // becomes 0x1F600. The bounds test comes first, so a high surrogate at the end reads
        // nothing beyond the text.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

void StartConnection(Client& c) {
    if (c.launch.ProxyType == kDirectConnection) {
        Socket& socket = c.ports.socket;
        socket.SetRemote(ToUtf8(c.launch.ServerHost), c.launch.ServerPort);
        if (socket.State() != kSocketClosed) socket.Close();
        socket.Connect();
        c.TimerBong->SetEnabled(true);
        c.pump.LoginPending = true;
        c.pump.LoginTick = 0;
    } else if (c.launch.ProxyType == kSocks5Proxy) {
        c.pump.LoginPending = false;
        StartProxy(c);
    }
}

}  // namespace tandrel
