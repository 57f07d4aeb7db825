// Names of the window messages that pass between the lobby and the client, for the lobby's message list.
#pragma once

#include <string>

#include "platform/ports/lobby_link.h"

namespace tandrel::lobby {

// For example "771 WM_CLEAR" or "274 WM_SYSCOMMAND SC_RESTORE"; unknown messages show their numbers.
std::string MessageName(const WindowMessage& message);

}  // namespace tandrel::lobby
