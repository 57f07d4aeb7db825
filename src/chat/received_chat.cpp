#include "chat/received_chat.h"

namespace tandrel {

void ChatLineReceived(Client&, const Frame&) {}

}  // namespace tandrel
