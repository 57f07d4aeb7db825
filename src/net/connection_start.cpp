#include "net/connection_start.h"

#include <cstdint>
#include <string>

#include "net/net_context.h"
#include "net/proxy.h"
#include "text/utf.h"

namespace tandrel {

void StartConnection(NetContext& c) {
    if (c.launch.ProxyType == kDirectConnection) {
        Socket& socket = c.ports.socket;
        socket.SetRemote(ToUtf8(c.launch.ServerHost), static_cast<std::uint16_t>(c.launch.ServerPort));
        if (socket.State() != kSocketClosed) socket.Close();
        socket.Connect();
        c.TimerBong.SetEnabled(true);
        c.pump.LoginPending = true;
        c.pump.LoginTick = 0;
    } else if (c.launch.ProxyType == kSocks5Proxy) {
        c.pump.LoginPending = false;
        StartProxy(c);
    }
}

}  // namespace tandrel
