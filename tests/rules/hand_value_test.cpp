/*
 * Checks HandValue, which scores a five-card hand by the cards that are raised. Most tests fill a
 * table with hands, raised positions and expected scores, and ExpectValues compares it row by row.
 * The number of raised cards decides which rule applies: three can form a bull and let the other
 * two score, four can form a bomb, five can form a gold bull, silver bull or bull-bull, and fewer
 * score nothing. Cards that miss the rule for their number give 0, even when the hand holds a
 * better combination. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "cards.h"
#include "rules/hand_rules.h"

namespace tandrel {
namespace {

// One table row. The comparison sits on a single line inside ExpectValues, so the text in what is
// needed to tell which row failed.
struct ValueCase {
    const char* what;
    HandCodes codes;
    // Zero-based positions within codes, not ranks: Pick({2, 3, 4}) raises the last three cards.
    CardFlags picked;
    int value;
};

// Uses EXPECT_EQ, so a wrong row is reported and the rows after it still run.
void ExpectValues(const ValueCase* begin, const ValueCase* end) {
    for (const ValueCase* c = begin; c != end; ++c) EXPECT_EQ(HandValue(c->codes, c->picked), c->value) << c->what;
}

// Takes the row count from the array type, so a table can grow without a count to keep in step.
template <std::size_t N>
void ExpectValues(const ValueCase (&cases)[N]) {
    ExpectValues(cases, cases + N);
}

constexpr int J = kJack;
constexpr int Q = kQueen;
constexpr int K = kKing;
constexpr int X = kBlackJoker;
constexpr int R = kRedJoker;

TEST(HandValueTest, ThreeRaisedCardsFormABullAndTheOtherTwoScore) {
    // Raw codes with the rank above the low byte and the suit bit in it: 3330 = 13 * 256 + 2 is a
    // king, and the others are ten, 7, 6 and 7.
    const HandCodes clubsKingHand{3330, 2564, 1793, 1538, 1796};
    const ValueCase cases[] = {
        {"7+6+7 = 20 leaves king + ten = 50", clubsKingHand, Pick({2, 3, 4}), 10},
        {"king + ten + 7 = 57 is no bull", clubsKingHand, Pick({0, 1, 2}), 0},
        {"ace + 2 + 7 leaves 5 + 5", HandOf(1, 2, 7, 5, 5), Pick({0, 1, 2}), 10},
        {"2 + 7 + 5 = 14", HandOf(1, 2, 7, 5, 5), Pick({1, 2, 3}), 0},
        {"court cards count 0: J + Q + K leaves 4 + 3", HandOf(J, 4, Q, 3, K), Pick({0, 2, 4}), 7},
        {"ten + 3 + 7 leaves J + 9", HandOf(10, J, 3, 9, 7), Pick({0, 2, 4}), 9},
        {"6 + 5 = 11 scores 1", HandOf(2, 6, 3, 5, 5), Pick({0, 2, 3}), 1},
    };
    ExpectValues(cases);
}

TEST(HandValueTest, EveryBullFromOneToNine) {
    // Raising 2 + 3 + 5 = 10 leaves the first card and the king, so the score equals points.
    // Raising king + 3 + 5 makes 8, which is no bull: the score is 0 although the same hand holds
    // one.
    for (int points = 1; points <= 9; ++points) {
        // The bull 2 + 3 + 5 spread over the hand; the king adds nothing to the points.
        const HandCodes codes = HandOf(points, 2, K, 3, 5);
        EXPECT_EQ(HandValue(codes, Pick({1, 3, 4})), points);
        EXPECT_EQ(HandValue(codes, Pick({2, 3, 4})), 0) << points;
    }
}

// A raised joker completes any three, and the other two still count: 6 + 8 = 14 scores 4. A joker
// among the other two lifts the score to 10, but only when the raised three are a bull by
// themselves.
TEST(HandValueTest, JokersInTheRaisedThreeOrAmongTheOtherTwo) {
    const ValueCase cases[] = {
        {"a joker makes any three a bull", HandOf(X, 3, 4, 6, 8), Pick({0, 1, 2}), 4},
        {"a joker with a bull beside it", HandOf(3, X, 7, 6, 8), Pick({0, 1, 2}), 4},
        {"the red joker is wild too", HandOf(3, 4, 6, 8, R), Pick({1, 2, 4}), 1},
        {"two jokers in the three", HandOf(X, R, 4, 6, 7), Pick({0, 1, 2}), 3},
        {"a joker among the other two gives bull-bull", HandOf(3, 3, 4, X, 8), Pick({0, 1, 2}), 10},
        {"a joker among the other two cannot save a three without bull", HandOf(3, 3, 5, X, 8), Pick({0, 1, 2}), 0},
        {"both jokers among the other two", HandOf(3, X, 3, R, 4), Pick({0, 2, 4}), 10},
        {"one joker raised, one left down", HandOf(X, 3, 4, R, 8), Pick({0, 1, 2}), 10},
    };
    ExpectValues(cases);
}

// A bomb scores 13 and needs all four raised cards to share a rank, with jokers filling in at any
// position. Sharing a count of ten is not enough, and one odd card gives 0.
TEST(HandValueTest, FourRaisedCardsOfOneRankAreABomb) {
    const ValueCase cases[] = {
        {"four kings", HandOf(K, K, 2, K, K), Pick({0, 1, 3, 4}), 13},
        {"three kings and a joker", HandOf(K, K, X, K, 2), Pick({0, 1, 2, 3}), 13},
        {"the joker raised first", HandOf(X, K, K, K, 2), Pick({0, 1, 2, 3}), 13},
        {"two jokers and two of one rank", HandOf(4, X, 4, R, 2), Pick({0, 1, 2, 3}), 13},
        {"three jokers and any card", HandOf(X, R, 9, X, 2), Pick({0, 1, 2, 3}), 13},
        {"four jokers",
         {kJoker, kRed, CodeOf(X, kDiamonds, 60), CodeOf(R, kDiamonds, 61), CodeOf(5)},
         Pick({0, 1, 2, 3}),
         13},
        {"two jokers and two different ranks", HandOf(X, R, 3, 5, 3), Pick({0, 1, 2, 3}), 0},
        {"a joker and three cards not all alike", HandOf(X, 5, 5, 6, 5), Pick({0, 1, 2, 3}), 0},
        {"four of one rank but not all raised", HandOf(5, 5, 5, 6, 5), Pick({0, 1, 2, 3}), 0},
        {"four tens and courts are no bomb", HandOf(10, J, Q, K, 3), Pick({0, 1, 2, 3}), 0},
    };
    ExpectValues(cases);
}

// With five raised, every card must be a ten, a court card or wild. No ten scores 12, one ten 11,
// two tens 10. Four kings and a queen score 12, not 13, because the bomb rule looks at exactly
// four raised cards.
TEST(HandValueTest, FiveRaisedTensCourtsAndWildCards) {
    const ValueCase cases[] = {
        {"jack, queen, king, king, joker: gold", HandOf(J, Q, K, K, X), Pick({0, 1, 2, 3, 4}), 12},
        {"five courts: gold", HandOf(J, J, Q, K, K), Pick({0, 1, 2, 3, 4}), 12},
        {"ten, jack, queen, king, joker: silver", HandOf(10, J, Q, K, X), Pick({0, 1, 2, 3, 4}), 11},
        {"one ten, two jokers: silver", HandOf(J, X, 10, R, Q), Pick({0, 1, 2, 3, 4}), 11},
        {"ten, ten, jack, queen, king: bull-bull", HandOf(10, 10, J, Q, K), Pick({0, 1, 2, 3, 4}), 10},
        {"ten, jack, queen, king, 9", HandOf(10, J, Q, K, 9), Pick({0, 1, 2, 3, 4}), 0},
        {"a bull raised whole scores nothing", HandOf(2, 3, 5, K, Q), Pick({0, 1, 2, 3, 4}), 0},
        {"four kings raised with a fifth card are no bomb", HandOf(K, K, K, K, Q), Pick({0, 1, 2, 3, 4}), 12},
    };
    ExpectValues(cases);
}

TEST(HandValueTest, TooFewRaisedCardsScoreNothing) {
    // Raising the first four cards would make a bomb here, so the zeros below come from the number
    // of raised cards alone.
    const HandCodes codes = HandOf(X, R, K, K, 5);
    const ValueCase cases[] = {
        {"none", codes, Pick({}), 0},
        {"one joker", codes, Pick({0}), 0},
        {"two jokers", codes, Pick({0, 1}), 0},
        {"two kings", codes, Pick({2, 3}), 0},
    };
    ExpectValues(cases);
}

// Ranks 0, 14 and 15 are neither wild nor court cards. They add 0 to a sum, so 0 + 3 + 7 is still
// a bull and 15 beside 8 scores 8, but four alike are no bomb and jokers cannot complete one with
// them.
TEST(HandValueTest, CardsOfNoRankCountNothingAndFormNoBombOrGoldBull) {
    const HandCodes blanks{CodeOf(0), CodeOf(0, kClubs), CodeOf(0, kHearts), CodeOf(0, kSpades), CodeOf(3)};
    const HandCodes fourteens{CodeOf(14), CodeOf(14, kClubs), CodeOf(14, kHearts), CodeOf(14, kSpades), CodeOf(3)};
    const ValueCase cases[] = {
        {"four rank-0 cards", blanks, Pick({0, 1, 2, 3}), 0},
        {"four rank-14 cards", fourteens, Pick({0, 1, 2, 3}), 0},
        {"three jokers and a rank-15 card", {kJoker, kRed, kJoker, CodeOf(15), CodeOf(4)}, Pick({0, 1, 2, 3}), 0},
        {"rank 0 counts 0 in the three", {CodeOf(0), CodeOf(3), CodeOf(7), CodeOf(4), CodeOf(5)}, Pick({0, 1, 2}), 9},
        {"rank 15 counts 0 among the two",
         {CodeOf(3), CodeOf(3), CodeOf(4), CodeOf(15), CodeOf(8)},
         Pick({0, 1, 2}),
         8},
        {"rank 14 is no court card",
         {CodeOf(10), CodeOf(J), CodeOf(Q), CodeOf(K), CodeOf(14)},
         Pick({0, 1, 2, 3, 4}),
         0},
    };
    ExpectValues(cases);
}

TEST(HandValueTest, EveryRankFrom16UpIsWildAndSuitBitsDoNotMatter) {
    const std::int32_t back = CodeOf(kCardBack);
    // Pairs a rank far above the jokers with all four suit bits set, so a check for particular
    // joker ranks or for a single suit would fail here.
    const std::int32_t top = CodeOf(255, 0x0F);
    const ValueCase cases[] = {
        {"a face-down card makes a bull", {back, CodeOf(3), CodeOf(4), CodeOf(6), CodeOf(8)}, Pick({0, 1, 2}), 4},
        {"rank 255 among the two", {CodeOf(3), CodeOf(3), CodeOf(4), top, CodeOf(8)}, Pick({0, 1, 2}), 10},
        {"three rank-255 cards fill a bomb", {top, top, CodeOf(3, 0), top, CodeOf(8)}, Pick({0, 1, 2, 3}), 13},
        {"five wild cards: gold", {back, top, kJoker, kRed, back}, Pick({0, 1, 2, 3, 4}), 12},
        {"no or several suit bits",
         {CodeOf(2, 0), CodeOf(3, 0x0F), CodeOf(5, 0x06), CodeOf(K, 0), CodeOf(6, 0x0A)},
         Pick({0, 1, 2}),
         6},
    };
    ExpectValues(cases);
}

}  // namespace
}  // namespace tandrel
