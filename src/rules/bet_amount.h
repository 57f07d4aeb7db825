// What the bet slider stands for: the bet at a place of its knob between the round's limits.
#pragma once

#include <cstdint>

namespace tandrel {

// The bet at `share` of the knob's travel (0 at the left end, 1 at the right) between the round's minimum and
// maximum, to the nearest whole coin with a half going to the even neighbour.
double BetForKnobPlace(double share, std::int32_t minBet, std::int32_t maxBet);

}  // namespace tandrel
