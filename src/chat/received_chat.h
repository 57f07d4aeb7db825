// Chat lines relayed by the server, the own included.
#pragma once

#include "wire/frame.h"

namespace tandrel {

struct TableContext;

void ChatLineReceived(TableContext& client, const Frame& frame);

}  // namespace tandrel
