// The real program rides out an outage of the real table server in the middle of a round: it logs in again with a
// re-login that names its round, is taken back to its seat, and finishes the round, which lands in the record file.
#include <gtest/gtest.h>
#include <signal.h>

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
using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kSeed = 7;
constexpr std::uint8_t kLogin = 18;
constexpr std::uint8_t kRelogin = 28;
constexpr std::uint8_t kReconnectAnswer = 29;
constexpr std::uint8_t kBet = 5;
constexpr std::size_t kAccountAt = 16;
constexpr std::size_t kKeyAt = 32;
constexpr std::size_t kPairAt = 260;
constexpr std::size_t kTagAt = 268;
constexpr std::size_t kAnswerAt = 15;
// The server stays away this long; the client tries every 3 s, so it is back within one more try.
constexpr auto kOutage = 7s;
constexpr auto kRetry = 3s;

std::vector<LoggedFrame> OfType(const std::vector<LoggedFrame>& log, std::uint8_t type, bool in) {
    std::vector<LoggedFrame> found;
    for (const LoggedFrame& frame : log) {
        if (frame.in == in && frame.Type() == type) found.push_back(frame);
    }
    return found;
}

TEST(ReconnectE2e, AnOutageInTheMiddleOfARoundIsRiddenOutWithARelogin) {
    TempFolder serverFolder("tandrel-live-server");
    TableServerProcess server(serverFolder.Path(), kSeed);
    ASSERT_GT(server.Port(), 0) << server.Diagnostics();
    LiveClient client;
    ASSERT_TRUE(client.Prepare()) << client.Diagnostics();
    ASSERT_TRUE(client.Start(LaunchLine("ann", server.Port()))) << client.Diagnostics();
    ASSERT_TRUE(WaitUntil([&] { return ClientSeat(server.Log()) != 0; }, 20s)) << client.Diagnostics();
    const int seat = ClientSeat(server.Log());

    // The bet is the client's last answer before the deal: the server deals at once and the outage begins.
    const auto betIn = [&] {
        for (const LoggedFrame& frame : server.Log()) {
            if (frame.in && frame.seat == seat && frame.Type() == kBet) return true;
        }
        return false;
    };
    ASSERT_TRUE(WaitUntil(betIn, 120s)) << client.Diagnostics() << server.Diagnostics();
    const std::array<std::uint8_t, 2> pair = KeptPair(server.Log());
    const std::vector<LoggedRound> before = Rounds(server.Log(), seat);
    ASSERT_EQ(before.size(), 1u);
    const std::uint32_t tag = before[0].tag;
    const Clock::time_point outage = Clock::now();
    ASSERT_TRUE(server.Signal(SIGUSR1));

    const auto relogin = [&] { return !OfType(server.Log(), kRelogin, true).empty(); };
    ASSERT_TRUE(WaitUntil(relogin, 30s)) << client.Diagnostics() << server.Diagnostics();
    const Clock::time_point back = Clock::now();
    EXPECT_GE(back - outage, kOutage);
    EXPECT_LE(back - outage, kOutage + kRetry + 2s);

    // The login frame turned re-login: the account, the key, the pair the server gave and the round's tag.
    WireFrame expected{};
    expected[3] = kRelogin;
    expected[kAccountAt] = 'a';
    expected[kAccountAt + 1] = 'n';
    expected[kAccountAt + 2] = 'n';
    expected[kKeyAt] = 'k';
    expected[kKeyAt + 1] = '3';
    expected[kKeyAt + 2] = 'y';
    expected[kPairAt] = pair[0];
    expected[kPairAt + 1] = pair[1];
    for (std::size_t i = 0; i < 4; ++i) expected[kTagAt + i] = static_cast<std::uint8_t>(tag >> (8 * i));
    const std::vector<LoggedFrame> relogins = OfType(server.Log(), kRelogin, true);
    EXPECT_EQ(Sparse(relogins[0].bytes), Sparse(expected));

    // The server took it back and the round went on to its end with the client's own show.
    ASSERT_TRUE(WaitUntil(
        [&] {
            const std::vector<LoggedRound> rounds = Rounds(server.Log(), seat);
            return rounds.size() == 1 && rounds[0].result;
        },
        90s))
        << client.Diagnostics() << server.Diagnostics();
    const std::vector<LoggedFrame> log = server.Log();
    const std::vector<LoggedFrame> answers = OfType(log, kReconnectAnswer, false);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].seat, seat);
    EXPECT_EQ(answers[0].bytes[kAnswerAt], 1);
    EXPECT_EQ(OfType(log, kRelogin, true).size(), 1u) << "one re-login once the server is back";
    EXPECT_EQ(OfType(log, kLogin, true).size(), 1u) << "no fresh login";

    const LoggedRound round = Rounds(log, seat)[0];
    ASSERT_TRUE(round.dealt && round.clientHandShown);
    EXPECT_GE(round.dealt->ms, relogins[0].ms) << "the cards come again after the re-login";
    // Decline, bet and show, each once: the bet is not made again, and the hand is the client's own show.
    EXPECT_EQ(Sparse(round.answers), UnattendedAnswers(round, seat, pair, false));
    ASSERT_EQ(round.answers.size(), 3u);
    EXPECT_GT(round.answers[2].ms, relogins[0].ms);
    EXPECT_LT(SecondsBetween(round.answers[2], *round.clientHandShown), 1.0);

    ASSERT_TRUE(WaitUntil([&] { return client.RecordHoldsRounds(1); }, 5s)) << client.Diagnostics();
    const RecordSection recorded = client.Record()[0];
    const std::optional<std::string> own = SignedResult(*round.result, seat);
    ASSERT_TRUE(own);
    EXPECT_EQ(recorded.Value("count( 4 )"), *own) << Describe(recorded);
    EXPECT_TRUE(client.Running()) << "the program stays at the table\n" << client.Diagnostics();
}

}  // namespace
}  // namespace tandrel::e2e
