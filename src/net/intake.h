// The socket's data-arrival event: every available byte goes into the receive ring, or, while the proxy
// handshake runs, into the proxy intake followed by one handshake step.
#pragma once

#include <cstddef>

namespace tandrel {

struct NetContext;

// An overflow abandons the table at once: the lobby is restored and the program ends.
void TakeArrivedBytes(NetContext& context, std::size_t available);

}  // namespace tandrel
