// The client's own window procedure: what it does with the lobby's messages. Messages it does not handle are
// answered with 0.
#pragma once

#include <cstdint>

#include "platform/ports/lobby_link.h"

namespace tandrel {

class Client;

std::int32_t WindowProcedure(Client& client, const WindowMessage& message);

}  // namespace tandrel
