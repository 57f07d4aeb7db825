// The word filter applied to every chat line a player sends, just before it is shown: a fixed list of words,
// each taken out of the whole line, names included.
#pragma once

#include <string>

namespace tandrel {

// Removes every occurrence of each listed word, in list order, with an exact, case-sensitive comparison. Each word
// is applied once, so pieces joined by a later removal may form a word applied earlier.
std::u16string FilterText(std::u16string text);

}  // namespace tandrel
