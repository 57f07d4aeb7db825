/*
 * Covers the multipliers per hand type, the text format that overrides them, and the settling of a
 * round between the banker and the other seats. A PayoutTable starts from DefaultPayouts, may be
 * changed by ReadPayouts, and is then passed to Settle along with the coins, bet and judged hand
 * of each seat. ExpectSettled carries a case through judging and settling and compares the net
 * change per seat.
 */
#include <gtest/gtest.h>

#include "cards.h"
#include "tableserver/payouts.h"
#include "tableserver/settlement.h"

namespace tandrel::tableserver {
namespace {

TEST(PayoutsTest, TheDefaultTablePaysMoreForBetterHands) {
    const PayoutTable table = DefaultPayouts();
    // The index is the hand type: 0 to 6 pay single, 7 to 9 double, and 10 to 13 pay 3, 4, 5 and
    // 6.
    const int expected[kHandTypes] = {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 4, 5, 6};
    for (int type = 0; type < kHandTypes; ++type) EXPECT_EQ(table.Of(type), expected[type]) << type;
    EXPECT_EQ(table.Highest(), 6);
}

TEST(PayoutsTest, AFileSetsTypesByNumberOrNameAndLeavesTheRest) {
    PayoutTable table = DefaultPayouts();
    // The text mixes what the reader must tolerate: a comment line, an empty line, leading spaces,
    // a tab as separator, a trailing comment, a carriage return and a last line without a line
    // break.
    const std::string text =
        "# house rules\n"
        "bomb 10\n"
        "\n"
        "  9\t4   # bull nine\r\n"
        "no-bull 2";
    EXPECT_EQ(ReadPayouts(text, table), "");
    EXPECT_EQ(table.Of(13), 10);
    EXPECT_EQ(table.Of(9), 4);
    EXPECT_EQ(table.Of(0), 2);
    // Type 10 is not in the text, so it keeps its default of 3.
    EXPECT_EQ(table.Of(10), 3);
    EXPECT_EQ(table.Highest(), 10);
}

TEST(PayoutsTest, ABadLineIsNamedAndChangesNothing) {
    struct Case {
        std::string text;
        std::string error;
    } cases[] = {
        {"bomb 10\nbull-ten 3\n", "line 2: unknown hand type 'bull-ten'"},
        {"14 2\n", "line 1: unknown hand type '14'"},
        {"bomb\n", "line 1: expected a hand type and a multiplier"},
        {"bomb 0\n", "line 1: the multiplier must be a whole number from 1 to 100"},
        {"bomb 101\n", "line 1: the multiplier must be a whole number from 1 to 100"},
        {"bomb 2x\n", "line 1: the multiplier must be a whole number from 1 to 100"},
    };
    for (const Case& c : cases) {
        PayoutTable table = DefaultPayouts();
        EXPECT_EQ(ReadPayouts(c.text, table), c.error) << c.text;
        EXPECT_EQ(table.multiplier, DefaultPayouts().multiplier) << c.text;
    }
}

struct SettleCase {
    const char* what;
    std::array<HandCodes, kSeats> hands;
    std::array<std::int64_t, kSeats> bets;
    std::array<std::int64_t, kSeats> coins;
    // A gain is positive and a loss negative. In these cases the four values sum to zero, since
    // coins only move between the banker and the others.
    std::array<std::int64_t, kSeats> net;
};

// Seat 0 is the banker throughout.
void ExpectSettled(const SettleCase& c, const PayoutTable& payouts) {
    std::array<Stake, kSeats> stakes{};
    // The hands are judged here, not given as types, so a change in JudgeHand can also break these
    // cases.
    for (int seat = 0; seat < kSeats; ++seat) stakes[seat] = {c.coins[seat], c.bets[seat], JudgeHand(c.hands[seat])};
    const auto outcomes = Settle(0, stakes, payouts);
    std::array<std::int64_t, kSeats> net{};
    for (int seat = 0; seat < kSeats; ++seat) net[seat] = outcomes[seat].net;
    EXPECT_EQ(net, c.net) << c.what;
}

// Hands with known values; ids apart so that no two hands share a card.
const HandCodes kNoBullKing = Hand({K}, {1}, {2}, {5}, {6}, 1);
const HandCodes kNoBullKingSpades = Hand({K, S}, {1, C}, {2, C}, {5, C}, {6, C}, 6);
const HandCodes kNoBullQueen = Hand({Q, H}, {1, H}, {2, H}, {5, H}, {6, H}, 11);
// 1+9+10 makes twenty and 3+3 leaves six. The next hand has a four in place of one three and
// leaves seven.
const HandCodes kBullSix = Hand({1, S}, {9, S}, {10, S}, {3, S}, {3, H}, 16);
const HandCodes kBullSeven = Hand({1, C}, {9, C}, {10, C}, {3, C}, {4, C}, 21);
const HandCodes kBullBull = Hand({K, H}, {10, H}, {7}, {6}, {7, H}, 26);
const HandCodes kBomb = Hand({5, D}, {5, C}, {9}, {5, H}, {5, S}, 31);
const HandCodes kGoldBull = Hand({J}, {Q}, {J, C}, {Q, C}, {K, C}, 36);
// Far above any loss in these cases, so a seat holding this much is never limited by its purse.
constexpr std::int64_t kRich = 1000000;

// Each seat is settled against the banker alone, and the winner's hand sets the multiplier. A bull
// seven betting 100 against a banker without a bull wins 200; a bull six betting 100 against a
// gold bull loses 500.
TEST(SettlementTest, EachPlayerWinsOrLosesItsBetTimesTheWinningHandsMultiplier) {
    // In the last case the banker owes 100x6, 200x3 and 100x1, together 1300, but holds 1000. The
    // shares are 1000x600/1300, rounded down to 461, twice, and 1000x100/1300, rounded down to 76.
    // The two coins lost to rounding stay with the banker, who pays 998.
    const SettleCase cases[] = {
        {"bull seven wins x2; the queen loses x1 to the banker's king; the spade king beats the diamond king x1",
         {kNoBullKing, kBullSeven, kNoBullQueen, kNoBullKingSpades},
         {0, 100, 200, 300},
         {kRich, kRich, kRich, kRich},
         {200 - 200 - 300, 200, -200, 300}},
        {"a banker's bomb takes six times every bet",
         {kBomb, kBullBull, kGoldBull, kBullSix},
         {0, 100, 100, 100},
         {kRich, kRich, kRich, kRich},
         {1800, -600, -600, -600}},
        {"a player's bomb wins six times over a gold bull",
         {kGoldBull, kBomb, kBullSeven, kBullSix},
         {0, 100, 100, 100},
         {kRich, kRich, kRich, kRich},
         {-600 + 500 + 500, 600, -500, -500}},
        {"equal types go by the highest card: the banker's queen loses to either king",
         {kNoBullQueen, kNoBullKing, kNoBullKingSpades, kBullSix},
         {0, 100, 100, 100},
         {kRich, kRich, kRich, kRich},
         {-100 - 100 - 100, 100, 100, 100}},
        {"nobody loses more than it holds",
         {kBomb, kBullSix, kNoBullQueen, kBullSeven},
         {0, 500, 500, 500},
         {kRich, 1000, 2000, kRich},
         {1000 + 2000 + 3000, -1000, -2000, -3000}},
        {"a banker who cannot pay in full shares its coins out in proportion",
         {kNoBullQueen, kBomb, kBullBull, kNoBullKing},
         {0, 100, 200, 100},
         {1000, kRich, kRich, kRich},
         {-(461 + 461 + 76), 461, 461, 76}},
    };
    for (const SettleCase& c : cases) ExpectSettled(c, DefaultPayouts());
}

TEST(SettlementTest, APayoutFileChangesWhatEachHandWins) {
    PayoutTable payouts = DefaultPayouts();
    // The banker's king beats the queen with no bull on either side, so the raised no-bull
    // multiplier applies and brings in 300. The other two seats win 500 and 1000, which leaves the
    // banker at minus 1200.
    ASSERT_EQ(ReadPayouts("bomb 10\nbull-7 5\nno-bull 3\n", payouts), "");
    const SettleCase c{"bomb x10, bull seven x5, no bull x3",
                       {kNoBullKing, kBullSeven, kBomb, kNoBullQueen},
                       {0, 100, 100, 100},
                       {kRich, kRich, kRich, kRich},
                       {-500 - 1000 + 300, 500, 1000, -300}};
    ExpectSettled(c, payouts);
}

}  // namespace
}  // namespace tandrel::tableserver
