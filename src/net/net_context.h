// What the transport works on: everything the table's handlers do, since the pump dispatches frames to them,
// and the proxy handshake and the reconnection controller's timers, which are the transport's own.
#pragma once

#include "net/proxy.h"
#include "net/reconnection.h"
#include "view/table_context.h"

namespace tandrel {

struct NetContext : TableContext {
    ProxyHandshake& proxy;
    ReconnectTimers& reconnectTimers;
};

}  // namespace tandrel
