/*
 * Checks AnalyseHand against tables of five-card hands, each with the expected category, hint and
 * raised cards. The tests follow the order of precedence: a bomb first, then five tens and court
 * cards, then the best bull, then nothing. Only a bull made of three cards gives a hint; the other
 * outcomes leave it at -1.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "cards.h"
#include "rules/hand_rules.h"

namespace tandrel {
namespace {

constexpr int J = kJack;
constexpr int Q = kQueen;
constexpr int K = kKing;
constexpr int X = kBlackJoker;
constexpr int R = kRedJoker;

using Hint = std::array<std::int16_t, 3>;
constexpr Hint kNoHint{-1, -1, -1};

// Hint and raise both use positions in the hand, not ranks. Category 2 is a bomb, 1 a bull or a
// whole hand of tens and courts, 0 nothing.
struct AnalysisCase {
    const char* what;
    HandCodes codes;
    int category;
    Hint hint;
    CardFlags raise;
};

// The array size is deduced, so a table can grow freely. The checks do not stop at a failure, and
// the case's text tells which hand failed.
template <std::size_t N>
void ExpectAnalyses(const AnalysisCase (&cases)[N]) {
    for (const AnalysisCase& c : cases) {
        const HandAnalysis analysis = AnalyseHand(c.codes);
        EXPECT_EQ(analysis.HandCategory, c.category) << c.what;
        EXPECT_EQ(analysis.HintCards, c.hint) << c.what;
        EXPECT_EQ(analysis.Raise, c.raise) << c.what;
    }
}

// Wild cards count towards each rank: two jokers and two fives make four, while the single 9
// reaches only three. If five cards qualify, the last one stays down.
TEST(AnalyseHandTest, BombOfTheLowestRankThatReachesFour) {
    const AnalysisCase cases[] = {
        {"two jokers, 5, 5, 9: fives", HandOf(X, 5, R, 9, 5), 2, kNoHint, Pick({0, 1, 2, 4})},
        {"four natural kings", HandOf(3, K, K, K, K), 2, kNoHint, Pick({1, 2, 3, 4})},
        {"a joker and four fives: the first four in hand order", HandOf(5, 5, X, 5, 5), 2, kNoHint, Pick({0, 1, 2, 3})},
        {"two jokers fill the pair of nines, not the single four", HandOf(9, X, 4, 9, R), 2, kNoHint,
         Pick({0, 1, 3, 4})},
        {"a bomb comes before five tens and courts", HandOf(K, 10, K, K, K), 2, kNoHint, Pick({0, 2, 3, 4})},
        {"a bomb comes before a bull-bull", HandOf(5, 5, 10, 5, 5), 2, kNoHint, Pick({0, 1, 3, 4})},
        {"a bomb with no bull in the hand", HandOf(1, 1, 5, 1, 1), 2, kNoHint, Pick({0, 1, 3, 4})},
    };
    ExpectAnalyses(cases);
}

// With four wild cards no natural card is needed, so the first four in hand order go up. With
// three, any natural card completes the bomb and the lowest rank is taken: the 5 goes up, the 9
// stays.
TEST(AnalyseHandTest, FourOrMoreWildCardsMakeABombOfAces) {
    const std::int32_t back = CodeOf(kCardBack);
    const AnalysisCase cases[] = {
        {"four wild cards and a three", {kJoker, back, kRed, back, CodeOf(3)}, 2, kNoHint, Pick({0, 1, 2, 3})},
        {"five wild cards", {kJoker, back, kRed, back, kJoker}, 2, kNoHint, Pick({0, 1, 2, 3})},
        {"three wild cards take the lowest natural card",
         {CodeOf(9), back, CodeOf(5), kJoker, kRed},
         2,
         kNoHint,
         Pick({1, 2, 3, 4})},
    };
    ExpectAnalyses(cases);
}

// The joker hands here stay short of a bomb, which would win. In the last case the 9 spoils the
// five: 10 + 20 + 30 = 60 is the bull, and 40 + 9 = 49 leaves nine.
TEST(AnalyseHandTest, FiveTensAndCourtCardsRaiseTheWholeHand) {
    const CardFlags all = Pick({0, 1, 2, 3, 4});
    const AnalysisCase cases[] = {
        {"jack, queen, king, king, joker", HandOf(J, Q, K, K, X), 1, kNoHint, all},
        {"ten, jack, queen, king, joker", HandOf(10, J, Q, K, X), 1, kNoHint, all},
        {"ten, ten, jack, queen, king", HandOf(10, 10, J, Q, K), 1, kNoHint, all},
        {"two jokers, ten, jack, queen", HandOf(10, X, J, R, Q), 1, kNoHint, all},
        {"ten, jack, queen, king, 9 is only a bull nine", HandOf(10, J, Q, K, 9), 1, Hint{0, 1, 2}, Pick({0, 1, 2})},
    };
    ExpectAnalyses(cases);
}

// Without wild cards every bull of a hand scores the same (the pair left down is the hand's total modulo 10 once
// the three are a multiple of 10), so the first triple in the search order is the hint.
TEST(AnalyseHandTest, BestBullKeepsTheEarlierOfEqualTriples) {
    // In the first hand 1 + 9 + 10 = 20 leaves 5 + 5 = 10; the later triple (2,3,4) scores the
    // same and must not replace it. The raw codes hold king, ten, 7, 6, 7, where 7 + 6 + 7 = 20 is
    // the only bull.
    const AnalysisCase cases[] = {
        {"ace, 9, 5, 5, 10: (0,1,4) reaches 10 first", HandOf(1, 9, 5, 5, 10), 1, Hint{0, 1, 4}, Pick({0, 1, 4})},
        {"2, 3, 5, 7, 8: (0,1,2) and (2,3,4) both give 5", HandOf(2, 3, 5, 7, 8), 1, Hint{0, 1, 2}, Pick({0, 1, 2})},
        {"the king hand's only bull", {3330, 2564, 1793, 1538, 1796}, 1, Hint{2, 3, 4}, Pick({2, 3, 4})},
    };
    ExpectAnalyses(cases);
}

// A joker completes any triple, so the pair left down decides. For joker, 3, 4, 6, 8 the triples
// (0,1,2), (0,1,3) and (0,1,4) leave 14, 12 and 10, scoring 4, 2 and bull-bull. A joker left down
// completes the pair instead, and among such bull-bulls the last one found wins, not the first.
TEST(AnalyseHandTest, JokersInTheBullSearch) {
    const AnalysisCase cases[] = {
        {"a later triple with a better pair replaces the hint", HandOf(X, 3, 4, 6, 8), 1, Hint{0, 1, 4},
         Pick({0, 1, 4})},
        {"a joker left down makes bull-bull and replaces an earlier one", HandOf(X, 5, 5, 10, 3), 1, Hint{1, 2, 3},
         Pick({1, 2, 3})},
        {"the last triple leaving a joker down wins", HandOf(X, 5, 5, 10, 10), 1, Hint{1, 2, 4}, Pick({1, 2, 4})},
        {"only triples holding the joker form a bull", HandOf(1, 1, 2, X, 4), 1, Hint{0, 1, 3}, Pick({0, 1, 3})},
        {"two jokers: the last triple leaving one down", HandOf(X, R, 3, 4, 6), 1, Hint{1, 3, 4}, Pick({1, 3, 4})},
    };
    ExpectAnalyses(cases);
}

// Three aces are no bomb, and with two twos no triple sums above 5, so ten is out of reach.
TEST(AnalyseHandTest, AHandWithoutBullRaisesNothing) {
    const AnalysisCase cases[] = {
        {"no three sum to a multiple of ten", HandOf(K, 1, Q, 2, 6), 0, kNoHint, Pick({})},
        {"three of a kind and no bull", HandOf(1, 1, 1, 2, 2), 0, kNoHint, Pick({})},
    };
    ExpectAnalyses(cases);
}

// Ranks 0, 14 and 15 are neither natural nor wild. They add 0 to a sum, so 0 + 3 + 7 = 10 is a
// bull, and three of them sum to 0, which also counts as a multiple of ten.
TEST(AnalyseHandTest, CardsOfNoRankCountNothingAndMakeNoBomb) {
    const AnalysisCase cases[] = {
        {"cards of no rank count 0",
         {CodeOf(0), CodeOf(14), CodeOf(3), CodeOf(7), CodeOf(4)},
         1,
         Hint{0, 2, 3},
         Pick({0, 2, 3})},
        {"four cards of no rank are no bomb",
         {CodeOf(0), CodeOf(14), CodeOf(15), CodeOf(0), CodeOf(3)},
         1,
         Hint{0, 1, 2},
         Pick({0, 1, 2})},
    };
    ExpectAnalyses(cases);
}

}  // namespace
}  // namespace tandrel
