/*
 * Pins down how five dealt cards are judged, which rearrangements may be shown, and how two judged
 * hands compare. Hands are dealt into JudgeHand, whose result carries a type and the same cards in
 * showing order; CompareHands then works on two such results, while ShowsDealtCards checks a list
 * of card ids against the dealt hand directly. Each test walks a table or a short list of fixed
 * hands and shares no state with the others.
 */
#include "tableserver/hand_judge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "cards.h"

namespace tandrel::tableserver {
namespace {

// Drops suit and id, so an expected order can be written as plain ranks. A joker keeps its own
// rank here, not that of the card it stands in for.
std::array<int, kHandCards> RanksOf(const HandCodes& hand) {
    std::array<int, kHandCards> ranks{};
    for (int i = 0; i < kHandCards; ++i) ranks[i] = CardRank(hand[i]);
    return ranks;
}

// For types 1 to 10, three cards must sum to a multiple of ten and the other two give the type by
// their last digit. 4 9 3 5 2 splits into 3+5+2=10 and 4+9=13, so type 3. Court cards count ten.
// With 1 9 5 5 10 both 1+9+10 and 5+5+10 leave a ten; the expected order takes the three dealt
// earlier.
TEST(HandJudgeTest, FindsTheBestHandTheFiveCardsCanMakeAndShowsItsCardsFirst) {
    struct Case {
        const char* what;
        HandCodes dealt;
        int type;
        std::array<int, kHandCards> shownRanks;
    } cases[] = {
        {"no three sum to ten", Hand({1}, {2}, {4}, {8}, {9}), 0, {1, 2, 4, 8, 9}},
        {"the bull may lie at the end", Hand({4}, {9}, {3}, {5}, {2}), 3, {3, 5, 2, 4, 9}},
        {"the best of several bulls", Hand({1}, {9}, {5}, {5}, {10}), 10, {1, 9, 10, 5, 5}},
        {"king ten seven six seven", Hand({K}, {10}, {7}, {6}, {7}), 10, {7, 6, 7, K, 10}},
        {"a joker among the three", Hand({X}, {4}, {8}, {3}, {1}), 9, {X, 4, 3, 8, 1}},
        {"three tens and courts are bull-bull", Hand({10, D}, {10, C}, {J}, {Q}, {K}), 10, {10, 10, J, Q, K}},
        {"one ten among the courts", Hand({10}, {J}, {Q}, {K}, {J, C}), 11, {10, J, Q, K, J}},
        {"only court cards", Hand({J}, {Q}, {K}, {K, C}, {Q, H}), 12, {J, Q, K, K, Q}},
        {"a joker fills the gold bull", Hand({J}, {Q}, {K}, {K, C}, {R}), 12, {J, Q, K, K, R}},
        {"four of a rank", Hand({5, D}, {5, C}, {9}, {5, H}, {5, S}), 13, {5, 5, 5, 5, 9}},
        {"jokers fill the bomb", Hand({X}, {7, H}, {2}, {R}, {7, S}), 13, {X, 7, R, 7, 2}},
    };
    for (const Case& c : cases) {
        const JudgedHand judged = JudgeHand(c.dealt);
        EXPECT_EQ(judged.type, c.type) << c.what;
        EXPECT_EQ(RanksOf(judged.shown), c.shownRanks) << c.what;
        // Ranks alone would miss a card swapped for another of the same rank, so the full codes
        // must also match the deal.
        EXPECT_TRUE(std::is_permutation(judged.shown.begin(), judged.shown.end(), c.dealt.begin())) << c.what;
    }
}

TEST(HandJudgeTest, OnlyTheDealtCardsMayBeShownInAnyOrder) {
    const HandCodes dealt = Hand({K}, {10}, {7}, {6}, {7, H}, 20);
    const std::array<std::uint8_t, 5> inOrder{20, 21, 22, 23, 24};
    // The last argument of Hand numbers the cards upward from 20, so the ids here are 20 to 24.
    // This order puts 7 6 7 in front, the three that sum to twenty.
    const std::array<std::uint8_t, 5> raisedFirst{22, 23, 24, 20, 21};
    const std::array<std::uint8_t, 5> foreign{22, 23, 24, 20, 25};
    // Every id here was dealt, but 22 comes twice and 23 is absent, so membership alone is not
    // enough.
    const std::array<std::uint8_t, 5> twice{22, 22, 24, 20, 21};
    const std::array<std::uint8_t, 5> none{0, 0, 0, 0, 0};
    EXPECT_TRUE(ShowsDealtCards(dealt, inOrder));
    EXPECT_TRUE(ShowsDealtCards(dealt, raisedFirst));
    EXPECT_FALSE(ShowsDealtCards(dealt, foreign));
    EXPECT_FALSE(ShowsDealtCards(dealt, twice));
    EXPECT_FALSE(ShowsDealtCards(dealt, none));
}

// Type decides first, then the rank of the highest card, then that card's suit. In the last row
// the spades would win on suit, or if the ace were high, but nine beats eight.
TEST(HandJudgeTest, TheHigherTypeWinsAndEqualTypesGoByTheHighestCardThenItsSuit) {
    struct Case {
        const char* what;
        HandCodes a;
        HandCodes b;
        int sign;
    } cases[] = {
        {"bull seven beats bull six", Hand({1}, {9}, {K}, {3}, {4}), Hand({1, C}, {9, C}, {K, C}, {3, C}, {3}, 10), 1},
        {"no bull loses to any bull", Hand({1}, {2}, {4}, {8}, {9}), Hand({9, C}, {6}, {3}, {K}, {1, C}, 10), -1},
        {"bomb beats gold bull", Hand({5, D}, {5, C}, {9}, {5, H}, {5, S}), Hand({J}, {Q}, {K}, {K, C}, {Q, H}, 10), 1},
        {"both no bull: the king beats the queen", Hand({K}, {1}, {2}, {5}, {6}),
         Hand({Q, S}, {1, C}, {2, C}, {5, C}, {6, C}, 10), 1},
        {"both no bull, both kings: spades beat hearts", Hand({K, H}, {1}, {2}, {5}, {6}),
         Hand({K, S}, {1, C}, {2, C}, {5, C}, {6, C}, 10), -1},
        {"both bull nine: a joker is higher than any king", Hand({X}, {4}, {8}, {3}, {1}),
         Hand({K, S}, {9, C}, {2, C}, {3, C}, {5, C}, 10), 1},
        {"the red joker is higher than the black", Hand({R}, {4}, {8}, {3}, {1}),
         Hand({X}, {4, C}, {8, C}, {3, C}, {1, C}, 10), 1},
        {"the ace is the lowest card", Hand({1, S}, {2, S}, {3, S}, {4, S}, {8, S}),
         Hand({2, H}, {4, H}, {5, H}, {8, H}, {9, H}, 10), -1},
    };
    for (const Case& c : cases) {
        const JudgedHand a = JudgeHand(c.a);
        const JudgedHand b = JudgeHand(c.b);
        EXPECT_EQ(CompareHands(a, b), c.sign) << c.what;
        // Swapping the hands must flip the sign exactly, so the result cannot depend on which one
        // is passed first.
        EXPECT_EQ(CompareHands(b, a), -c.sign) << c.what;
    }
}

}  // namespace
}  // namespace tandrel::tableserver
