// Chat lines relayed by the server, the own included.
#pragma once

#include "net/frame.h"

namespace tandrel {

class Client;

void ChatLineReceived(Client& client, const Frame& frame);

}  // namespace tandrel
