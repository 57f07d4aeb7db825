// Chat lines relayed by the server, the own included: each is read from the viewer's side, filtered, added to the
// history and the two-line strip at the foot of the table, and a phrase is also shown in a bubble and spoken.
#pragma once

#include <string>

#include "wire/frame.h"

namespace tandrel {

struct TableContext;

void ChatLineReceived(TableContext& client, const Frame& frame);
// Adds a line to the history, wrapped, and to the strip, where the newest line is the lower one.
void ShowChatLine(TableContext& client, const std::u16string& line);

}  // namespace tandrel
