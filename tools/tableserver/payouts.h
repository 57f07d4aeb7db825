// How many times the bet a hand wins. The table is read from a text file of lines "hand-type multiplier": the hand
// type by number (0..13) or by name (no-bull, bull-1 .. bull-9, bull-bull, silver-bull, gold-bull, bomb), the
// multiplier a whole number 1..100; blank lines and text after '#' are ignored, and types the file leaves out keep
// their default.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tandrel::tableserver {

inline constexpr int kHandTypes = 14;
inline constexpr int kMaxMultiplier = 100;

struct PayoutTable {
    std::array<int, kHandTypes> multiplier{};

    int Of(int handType) const;
    int Highest() const;
};

// No bull and bull one to six x1, bull seven to nine x2, bull-bull x3, silver bull x4, gold bull x5, bomb x6.
PayoutTable DefaultPayouts();

// Reads the file's text over `table`; on a bad line returns "line N: why" and leaves `table` as it was.
std::string ReadPayouts(std::string_view text, PayoutTable& table);

}  // namespace tandrel::tableserver
