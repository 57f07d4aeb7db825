/*
 * Checks the figures drawn from stored rounds: filtering, totals, chart series, session labels and
 * the odds of each hand value. Most tests start from one list of five rounds, oldest first;
 * FilterNewestFirst turns it into pointers, newest first, and the totals, charts and counts take
 * that filtered list. The last test needs no rounds: it deals every possible hand and compares the
 * shares with HandValueOdds.
 */
#include "records/history_summary.h"

#include <gtest/gtest.h>

#include <numeric>

#include "rules/hand_rules.h"

namespace tandrel {
namespace {

// The outcome follows from the sign of the net, so the two cannot disagree: 30 is Won, -10 is Lost
// and 0 is Even.
HistoryRound RoundAt(const char* localTime, const char16_t* location, std::int64_t session, double net, bool banker,
                     double coinsAfter) {
    HistoryRound round;
    round.LocalTime = localTime;
    round.Server = u"127.0.0.1";
    round.Port = 8001;
    round.Location = location;
    round.Session = session;
    HistorySeat& own = round.Seats[0];
    own.Net = net;
    own.Banker = banker;
    own.Outcome = net > 0 ? HistoryOutcome::Won : net < 0 ? HistoryOutcome::Lost : HistoryOutcome::Even;
    round.CoinsAfter = coinsAfter;
    return round;
}

// Each test gets a fresh fixture, so one may change its rounds without touching the others. The
// filtered lists point into this vector, which must not grow or shrink while they are in use.
class HistorySummaryTest : public ::testing::Test {
protected:
    // Oldest first, as the store reads them: two sessions on the 3rd at Room 1, one on the 4th at Room 2.
    std::vector<HistoryRound> rounds{
        RoundAt("2027-01-03 20:00:00", u"Room 1", 1, 30, false, 1030),
        RoundAt("2027-01-03 20:01:00", u"Room 1", 1, -10, true, 1020),
        RoundAt("2027-01-03 22:00:00", u"Room 1", 2, 0, false, 1020),
        RoundAt("2027-01-04 09:00:00", u"Room 2", 3, -50, true, 970),
        RoundAt("2027-01-04 09:02:00", u"Room 2", 3, 25, false, 995),
    };
};

TEST_F(HistorySummaryTest, TheFilterKeepsTheRoundsOfItsDayAndTableNewestFirst) {
    struct Case {
        const char* day;
        const char16_t* table;
        std::vector<double> coins;  // of the rounds kept, in the order given
    };
    // An empty day or table lets every round through; when both are given, a round must match
    // both. The table text is the location with server and port, the same form TablesOf returns.
    const Case cases[] = {
        {"", u"", {995, 970, 1020, 1020, 1030}},
        {"2027-01-03", u"", {1020, 1020, 1030}},
        {"", u"Room 2 (127.0.0.1:8001)", {995, 970}},
        {"2027-01-04", u"Room 1 (127.0.0.1:8001)", {}},
        {"2027-01-05", u"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        std::vector<double> coins;
        for (const HistoryRound* round : FilterNewestFirst(rounds, {c.day, c.table}))
            coins.push_back(round->CoinsAfter);
        EXPECT_EQ(coins, c.coins);
    }
    EXPECT_EQ(DaysOf(rounds), (std::vector<std::string>{"2027-01-04", "2027-01-03"}));
    EXPECT_EQ(TablesOf(rounds), (std::vector<std::u16string>{u"Room 1 (127.0.0.1:8001)", u"Room 2 (127.0.0.1:8001)"}));
}

TEST_F(HistorySummaryTest, TotalsCountTheOwnSeatAndTheBankerRoundsApart) {
    const std::vector<const HistoryRound*> all = FilterNewestFirst(rounds, {});
    // The net is 30 - 10 + 0 - 50 + 25 = -5, and the even round counts as neither won nor lost.
    // The two banker rounds give -10 - 50 = -60.
    EXPECT_EQ(TotalsOf(all), (HistoryTotals{5, 2, 2, -5, 2, -60}));
    EXPECT_EQ(TotalsOf({}), HistoryTotals{});
}

TEST_F(HistorySummaryTest, ChartsRunOldestFirstAndSessionsAddTheirRounds) {
    const std::vector<const HistoryRound*> all = FilterNewestFirst(rounds, {});
    EXPECT_EQ(CoinsOverRounds(all), (std::vector<double>{1030, 1020, 1020, 970, 995}));
    // A session carries the time of its oldest round although the input runs newest first: session
    // 3 starts at 09:00 and nets -50 + 25 = -25.
    EXPECT_EQ(NetPerSession(all), (std::vector<SessionNet>{{1, "2027-01-03 20:00:00", 2, 20},
                                                           {2, "2027-01-03 22:00:00", 1, 0},
                                                           {3, "2027-01-04 09:00:00", 2, -25}}));
}

TEST_F(HistorySummaryTest, HandValuesAreCountedOverEverySeatShown) {
    rounds[0].Seats[0].HandValue = 10;
    rounds[0].Seats[2].HandValue = 0;
    rounds[1].Seats[3].HandValue = 10;
    rounds[1].Seats[1].HandValue = 13;
    const std::array<int, kHandValues> counts = HandValueCounts(FilterNewestFirst(rounds, {}));
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[10], 2);
    EXPECT_EQ(counts[13], 1);
    // Only the four values set above are counted; seats left at their default add nothing.
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 4);
}

// A session's label on the chart comes from a time read back from the file, which may be damaged.
TEST(SessionLabelTest, IsTheMonthDayAndMinuteOrTheTimeAsItIsWhenTooShort) {
    // The label is characters 5 to 15 of the time, counted from 0, so it needs 16 characters. The
    // second case has 15 and comes back whole.
    const struct {
        const char* started;
        const char* label;
    } cases[] = {{"2027-01-04 16:29:00", "01-04 16:29"}, {"2027-01-04 16:2", "2027-01-04 16:2"}, {"", ""}};
    for (const auto& c : cases) {
        SessionNet session;
        session.Started = c.started;
        EXPECT_EQ(SessionLabel(session), c.label) << c.started;
    }
}

// Of 45 sessions the first 15 drop out, leaving 16 to 45; a shorter list stays as long as it is.
TEST(LatestSessionsTest, TheChartShowsTheLatestThirtySessionsOldestFirst) {
    std::vector<SessionNet> sessions;
    for (std::int64_t i = 1; i <= 45; ++i)
        sessions.push_back({.Session = i, .Started = {}, .Rounds = 1, .Net = static_cast<double>(i)});
    const std::vector<SessionNet> latest = LatestSessions(sessions);
    ASSERT_EQ(latest.size(), kChartedSessions);
    EXPECT_EQ(latest.front().Session, 16);
    EXPECT_EQ(latest.back().Session, 45);
    const std::vector<SessionNet> few(sessions.begin(), sessions.begin() + 3);
    EXPECT_EQ(LatestSessions(few).size(), 3u);
    EXPECT_TRUE(LatestSessions({}).empty());
}

// The odds come from the hands by kind; here every hand of the real deck is dealt and judged one by one.
TEST(HandValueOdds, AreThoseOfEveryFiveCardHandOfTheDeck) {
    std::vector<std::int32_t> deck;
    for (int suit = 0; suit < 4; ++suit) {
        // Rank in the second byte, one suit bit in the lowest: rank 12 with suit 2 gives 0x0C04.
        for (int rank = 1; rank <= 13; ++rank) deck.push_back((rank << 8) | (1 << suit));
    }
    deck.push_back(0x1001);
    deck.push_back(0x1101);
    std::array<double, kHandValues> counts{};
    double hands = 0;
    const int n = static_cast<int>(deck.size());
    HandCodes codes{};
    // Each index starts above the one before it, so every set of five cards comes up once, in one
    // order only.
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            for (int c = b + 1; c < n; ++c) {
                for (int d = c + 1; d < n; ++d) {
                    for (int e = d + 1; e < n; ++e) {
                        codes = {deck[a], deck[b], deck[c], deck[d], deck[e]};
                        // AnalyseHand chooses which cards to raise and HandValue scores that
                        // choice, so each hand is counted at its analysed pick.
                        ++counts[static_cast<std::size_t>(HandValue(codes, AnalyseHand(codes).Raise))];
                        ++hands;
                    }
                }
            }
        }
    }
    // 54 cards taken five at a time: 54 * 53 * 52 * 51 * 50 / 120. A wrong deck or loop stops the
    // test here, before any odds are compared.
    ASSERT_EQ(hands, 3162510);
    const std::array<double, kHandValues>& odds = HandValueOdds();
    for (int v = 0; v < kHandValues; ++v) {
        SCOPED_TRACE(v);
        // The tolerance only leaves room for floating-point rounding; a single hand miscounted
        // would shift a share by about 3e-7.
        EXPECT_NEAR(odds[static_cast<std::size_t>(v)], counts[static_cast<std::size_t>(v)] / hands, 1e-12);
    }
}

}  // namespace
}  // namespace tandrel
