#include "rules/bet_amount.h"

#include <cmath>

namespace tandrel {

double BetForKnobPlace(double share, std::int32_t minBet, std::int32_t maxBet) {
    // The default rounding mode takes a half to the even neighbour.
    return std::nearbyint(share * (static_cast<double>(maxBet) - minBet) + minBet);
}

}  // namespace tandrel
