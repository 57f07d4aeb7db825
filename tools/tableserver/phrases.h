// The two phrase lists of the client's phrase file, compiled in from the same list files, so a bot's phrase
// number names the same phrase on every client.
#pragma once

#include <span>
#include <string_view>

namespace tandrel::tableserver {

// List 1 or 2 in file order (phrase n is entry n - 1); empty for any other number.
std::span<const std::u16string_view> PhraseList(int list);

}  // namespace tandrel::tableserver
