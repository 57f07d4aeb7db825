// The real program plays one round against a scripted game server with nobody at the table: every turn countdown
// answers for the player when it runs out, and the settled round lands in the record file in the state folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "e2e_environment.h"
#include "live_client.h"
#include "round_frames.h"
#include "scripted_server.h"

namespace tandrel::e2e {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::uint8_t kCountdownDefault = 10;
// The countdowns step once a second, the first step within a second of the start; the answer comes at the step
// after the one that reaches 0.
constexpr double kStepSlack = 0.5;
constexpr double kTolerance = 3;
constexpr double kDealWait = 6;

// "自己" in GBK.
const std::vector<std::uint8_t> kOwnNick = {0xD7, 0xD4, 0xBC, 0xBA};

// The delay of an answer, also kept in the test's report (--gtest_output) under `name`.
double SecondsBetween(const char* name, Clock::time_point from, Clock::time_point to) {
    const double seconds = std::chrono::duration<double>(to - from).count();
    ::testing::Test::RecordProperty(name, std::to_string(seconds));
    return seconds;
}

// The frames of one type the client wrote, each with the moment it arrived.
std::vector<std::pair<WireFrame, Clock::time_point>> FramesOfType(ScriptedServer& server, std::uint8_t type) {
    std::vector<std::pair<WireFrame, Clock::time_point>> found;
    const auto& frames = server.Frames();
    const auto& arrivals = server.Arrivals();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i][3] == type) found.emplace_back(frames[i], arrivals[i]);
    }
    return found;
}

std::optional<std::pair<WireFrame, Clock::time_point>> AwaitFrame(ScriptedServer& server, std::uint8_t type,
                                                                  std::chrono::seconds timeout) {
    if (!WaitUntil([&] { return !FramesOfType(server, type).empty(); }, timeout)) return std::nullopt;
    return FramesOfType(server, type).front();
}

WireFrame Expected(std::uint8_t type, std::uint8_t param11 = 0) { return OwnChoice(type, kOwnSeat, param11); }

class UnattendedRound : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(server.Port(), 0);
        ASSERT_TRUE(client.Prepare()) << client.Diagnostics();
        ASSERT_TRUE(client.Start(LaunchLine("ann", server.Port()))) << client.Diagnostics();
    }

    std::string Diagnostics() { return client.Diagnostics(); }

    void Send(const WireFrame& frame) { ASSERT_TRUE(server.Send(frame)); }

    ScriptedServer server;
    LiveClient client;
};

TEST_F(UnattendedRound, TurnCountdownsAnswerForThePlayerAndTheRoundIsRecorded) {
    ASSERT_TRUE(AwaitFrame(server, wire::kLogin, 10s)) << Diagnostics();
    Send(LoginAccepted(kCountdownDefault));
    for (const WireFrame& seated : FourSeated(kOwnNick)) Send(seated);

    // Asked to call the banker, the absent player declines when the 20 s run out.
    const Clock::time_point asked = Clock::now();
    Send(BankerCall(kOwnSeat, 0, 0x01020304));
    const auto decline = AwaitFrame(server, wire::kBankerCall, 30s);
    ASSERT_TRUE(decline) << Diagnostics();
    EXPECT_EQ(decline->first, Expected(wire::kBankerCall, 0));
    EXPECT_NEAR(SecondsBetween("decline_after_ask_s", asked, decline->second), 20 + kStepSlack, kTolerance);

    // Another seat is banker; the own bet box starts at the smallest bet, which goes out after 25 s.
    Send(BankerCall(kTopSeat, 1, 0));
    const Clock::time_point bettingOpened = Clock::now();
    Send(BettingOpen(1000, 100, false));
    const auto bet = AwaitFrame(server, wire::kBet, 35s);
    ASSERT_TRUE(bet) << Diagnostics();
    WireFrame expectedBet = Expected(wire::kBet);
    expectedBet[36] = 100;
    EXPECT_EQ(bet->first, expectedBet);
    EXPECT_NEAR(SecondsBetween("bet_after_betting_opened_s", bettingOpened, bet->second), 25 + kStepSlack, kTolerance);

    Send(BetPlaced(kOwnSeat, 100));
    Send(BetPlaced(kLeftSeat, 300));
    Send(BetPlaced(kRightSeat, 1000));
    // The hand holds a bull but nobody raises a card: when the 25 s after the deal run out the hand goes out as
    // dealt, with value 0.
    const Clock::time_point dealt = Clock::now();
    Send(DealHand(kOwnSeat, kOwnHand));
    const auto shown = AwaitFrame(server, wire::kHandShown, 45s);
    ASSERT_TRUE(shown) << Diagnostics();
    WireFrame expectedShow = Expected(wire::kHandShown, 0);
    for (std::size_t i = 0; i < kOwnHand.size(); ++i) {
        expectedShow[16 + i] = static_cast<std::uint8_t>(kOwnHand[i] >> 24);
    }
    EXPECT_EQ(shown->first, expectedShow);
    EXPECT_NEAR(SecondsBetween("show_after_deal_s", dealt, shown->second), kDealWait + 25 + kStepSlack, kTolerance);

    Send(HandShown(kOwnSeat, 0, kOwnHand));
    Send(HandShown(kLeftSeat, 0, kOtherHand));
    Send(HandShown(kTopSeat, 0, kOtherHand));
    Send(HandShown(kRightSeat, 0, kOtherHand));
    const Clock::time_point settled = Clock::now();
    Send(RoundResult({ResultEntry{kOwnSeat, 1, 200, 7}, ResultEntry{kLeftSeat, 0, 300, 0},
                      ResultEntry{kTopSeat, 1, 1300, 0}, ResultEntry{kRightSeat, 0, 1000, 0}}));
    // Nobody presses continue: 20 s after the result the client says it is ready.
    const auto ready = AwaitFrame(server, wire::kReadyOrLeave, 30s);
    ASSERT_TRUE(ready) << Diagnostics();
    WireFrame expectedReady = Expected(wire::kReadyOrLeave);
    expectedReady[15] = 1;
    EXPECT_EQ(ready->first, expectedReady);
    EXPECT_NEAR(SecondsBetween("ready_after_result_s", settled, ready->second), 20 + kStepSlack, kTolerance);

    // Each answer went out once, and nothing but logins and keep-alives besides.
    for (const std::uint8_t type : {wire::kBankerCall, wire::kBet, wire::kHandShown, wire::kReadyOrLeave}) {
        EXPECT_EQ(FramesOfType(server, type).size(), 1u) << "type " << int(type);
    }
    EXPECT_EQ(FramesOfType(server, wire::kLogin).size() + FramesOfType(server, wire::kKeepAlive).size() + 4,
              server.Frames().size());

    const std::string nick(kOwnNick.begin(), kOwnNick.end());
    const std::vector<std::pair<std::string, std::string>> record = {
        {"name( 0 )", nick},    {"PicIndex( 0 )", "2"}, {"name( 1 )", "Bo"},     {"PicIndex( 1 )", "2"},
        {"name( 2 )", "Cy"},    {"PicIndex( 2 )", "2"}, {"name( 3 )", "Di"},     {"PicIndex( 3 )", "2"},
        {"count( 0 )", nick},   {"count( 1 )", "Bo"},   {"count( 2 )", "Cy"},    {"count( 3 )", "Di"},
        {"count( 4 )", "+200"}, {"count( 5 )", "-300"}, {"count( 6 )", "+1300"}, {"count( 7 )", "-1000"},
        {"count( 8 )", "7"},    {"count( 9 )", "0"},    {"count( 10 )", "0"},    {"count( 11 )", "0"}};
    const std::vector<RecordSection> sections = client.Record();
    ASSERT_EQ(sections.size(), 1u) << Diagnostics();
    EXPECT_EQ(sections[0].name, "juNum:1");
    EXPECT_EQ(sections[0].keys, record);
    EXPECT_FALSE(std::filesystem::exists(client.ProgramFolder() + "/info.qz"))
        << "nothing is written beside the program";
}

}  // namespace
}  // namespace tandrel::e2e
