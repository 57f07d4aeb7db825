// Which TCP ports a running program is connected to, read from /proc: its open sockets, matched with the system's
// table of IPv4 TCP connections. Tells a test whether a program went through a proxy or straight to the server.
#pragma once

#include <vector>

namespace tandrel::e2e {

// The remote ports of the established IPv4 TCP connections of process `pid`, in no particular order.
std::vector<int> ConnectedTcpPeerPorts(int pid);

}  // namespace tandrel::e2e
