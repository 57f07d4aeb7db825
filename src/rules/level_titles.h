// The titles of the forty player levels: "第" + the level in Chinese numerals + "级".
#pragma once

#include <string>

namespace tandrel {

inline constexpr int kHighestLevel = 40;

// The title of level 1..40; empty for any other number.
std::u16string LevelTitle(int level);

}  // namespace tandrel
