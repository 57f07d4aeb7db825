/*
 * Checks how a knob's share of its track, from 0 to 1, becomes a whole bet between two limits.
 */
#include "rules/bet_amount.h"

#include <gtest/gtest.h>

namespace tandrel {
namespace {

TEST(BetAmount, KnobPlacesBetweenTheLimits) {
    // Half of 0..5 is 2.5 and gives 2, while half of 0..7 is 3.5 and gives 4.
    const struct {
        double share;
        std::int32_t minBet;
        std::int32_t maxBet;
        double bet;
    } cases[] = {
        {0, 100, 1000, 100},  {1, 100, 1000, 1000},           {0.5, 100, 1000, 550}, {0.5, 0, 5, 2}, {0.5, 0, 7, 4},
        {0.75, 0, 2, 2},  // halves go to the even neighbour
        {0.5, 100, 100, 100}, {1, 0, 2147483647, 2147483647},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BetForKnobPlace(c.share, c.minBet, c.maxBet), c.bet)
            << c.share << " of " << c.minBet << ".." << c.maxBet;
    }
}

// The limits lie 4294967295 apart, too far for 32 bits.
TEST(BetAmount, LimitsWhoseDifferenceOverflowsAnIntStillGiveTheBet) {
    EXPECT_EQ(BetForKnobPlace(1, -2147483647 - 1, 2147483647), 2147483647);
    EXPECT_EQ(BetForKnobPlace(0, -2147483647 - 1, 2147483647), -2147483648.0);
}

}  // namespace
}  // namespace tandrel
