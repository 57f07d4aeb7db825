#include "tableserver/random_source.h"

#include <limits>

namespace tandrel::tableserver {

std::uint64_t Random::Below(std::uint64_t n) {
    // Draws from the largest whole number of copies of 0..n-1 that fits, so every value is equally likely.
    const std::uint64_t span =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % n;
    std::uint64_t draw = Next();
    while (draw >= span) draw = Next();
    return draw % n;
}

std::int64_t Random::Between(std::int64_t low, std::int64_t high) {
    const std::uint64_t width = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    if (width == 0) return static_cast<std::int64_t>(Next());
    return low + static_cast<std::int64_t>(Below(width));
}

bool Random::Chance(int percent) { return static_cast<int>(Below(100)) < percent; }

}  // namespace tandrel::tableserver
