#include "chat/received_chat.h"

namespace tandrel {

void ChatLineReceived(TableContext&, const Frame&) {}

}  // namespace tandrel
