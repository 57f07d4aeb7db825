// The real program at the real table server with three bots, and nobody at the keyboard: every answer the client
// gives comes from one of its turn countdowns. Two whole rounds settle, the server sees each answer in time, and the
// record file in the state folder holds both rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "live_client.h"
#include "table_log.h"
#include "table_server_process.h"

namespace tandrel::e2e {
namespace {

using namespace std::chrono_literals;

// A seed with which the client is not the banker in either round, so that it bets in both.
constexpr std::uint64_t kSeed = 7;
// The client's countdowns: 20 s to call the banker, 25 s to bet, the 6 s deal then 25 s to show, 20 s to go on.
// Each answer leaves at the countdown step after the one that reaches 0, which comes within a second.
constexpr double kBankerCallSeconds = 20.5;
constexpr double kBetSeconds = 25.5;
constexpr double kShowSeconds = 31.5;
constexpr double kReadySeconds = 20.5;
constexpr double kTolerance = 2.5;

TEST(BotTableE2e, TwoRoundsSettleWithEveryAnswerFromTheClientsCountdowns) {
    TempFolder serverFolder("tandrel-live-server");
    TableServerProcess server(serverFolder.Path(), kSeed);
    ASSERT_GT(server.Port(), 0) << server.Diagnostics();
    LiveClient client;
    ASSERT_TRUE(client.Prepare()) << client.Diagnostics();
    ASSERT_TRUE(client.Start(LaunchLine("ann", server.Port()))) << client.Diagnostics();

    ASSERT_TRUE(WaitUntil([&] { return ClientSeat(server.Log()) != 0; }, 20s)) << client.Diagnostics();
    const int seat = ClientSeat(server.Log());
    // The server makes a newly seated person ready after 28 s; the rounds then take about 100 s each.
    const auto secondRoundOver = [&] {
        const std::vector<LoggedRound> rounds = Rounds(server.Log(), seat);
        return rounds.size() >= 2 && rounds[1].result && rounds[1].answers.size() >= 4;
    };
    ASSERT_TRUE(WaitUntil(secondRoundOver, 280s)) << client.Diagnostics() << server.Diagnostics();

    const std::vector<LoggedFrame> log = server.Log();
    const std::array<std::uint8_t, 2> pair = KeptPair(log);
    const std::vector<LoggedRound> rounds = Rounds(log, seat);
    for (std::size_t r = 0; r < 2; ++r) {
        SCOPED_TRACE("round " + std::to_string(r + 1));
        const LoggedRound& round = rounds[r];
        ASSERT_NE(round.banker, seat) << "the seed no longer keeps the client from the bank; choose another";
        ASSERT_TRUE(round.askedClient && round.bettingOpened && round.dealt && round.result);
        ASSERT_EQ(Sparse(round.answers), UnattendedAnswers(round, seat, pair, true));
        // In time for the server, which would answer for the client 8 s after its countdown.
        EXPECT_NEAR(SecondsBetween(*round.askedClient, round.answers[0]), kBankerCallSeconds, kTolerance);
        EXPECT_NEAR(SecondsBetween(*round.bettingOpened, round.answers[1]), kBetSeconds, kTolerance);
        EXPECT_NEAR(SecondsBetween(*round.dealt, round.answers[2]), kShowSeconds, kTolerance);
        EXPECT_NEAR(SecondsBetween(*round.result, round.answers[3]), kReadySeconds, kTolerance);
        // The server took the client's own hand, and did not show it on its own later.
        ASSERT_TRUE(round.clientHandShown);
        EXPECT_LT(SecondsBetween(round.answers[2], *round.clientHandShown), 1.0);
    }
    // Nothing before the first round: the first ready was the server's, for the client that never pressed start.
    const std::vector<LoggedFrame> answers = ClientAnswers(log, seat);
    EXPECT_TRUE(std::none_of(answers.begin(), answers.end(),
                             [&](const LoggedFrame& answer) { return answer.ms < rounds[0].askedClient->ms; }));

    // The record file is written as each round settles, before the ready.
    ASSERT_TRUE(WaitUntil([&] { return client.RecordHoldsRounds(2); }, 5s)) << client.Diagnostics();
    const std::vector<RecordSection> record = client.Record();
    for (std::size_t r = 0; r < 2; ++r) {
        // The own result as the server settled it.
        const std::optional<std::string> own = SignedResult(*rounds[r].result, seat);
        ASSERT_TRUE(own);
        EXPECT_EQ(record[r].Value("count( 4 )"), *own) << Describe(record[r]);
    }
    EXPECT_TRUE(client.Running()) << "the program stays at the table\n" << client.Diagnostics();
}

}  // namespace
}  // namespace tandrel::e2e
