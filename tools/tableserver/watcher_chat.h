// The line a watcher's chat shows at the table. A watcher's client believes it sits in the chair it watches, so it
// writes that player's name before "说道： "; the table shows the watcher's own name there instead, and a line with
// no speaker gets one, so that no one takes a watcher's words for a player's.
#pragma once

#include <string>
#include <string_view>

namespace tandrel::tableserver {

std::u16string WatcherChatText(std::u16string_view sent, std::u16string_view speaker);

}  // namespace tandrel::tableserver
