// The desktop session ends (SIGTERM), the terminal's Ctrl-C (SIGINT), the terminal goes away (SIGHUP): the real
// program, seated, leaves the table with the leave frame, gives the lobby its window back and exits with status 0
// within three seconds, also when a second signal follows at once.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <ostream>
#include <string>

#include "live_client.h"
#include "round_frames.h"
#include "scripted_server.h"

namespace tandrel::e2e {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct EndCase {
    const char* name;
    int number;
    bool twice;
};

// Names the case in the test's listing, which would otherwise show the struct's bytes.
void PrintTo(const EndCase& end, std::ostream* out) { *out << end.name; }

class EndSignal : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndSignal, ASeatedClientLeavesRestoresTheLobbyAndExitsWithZero) {
    const EndCase& end = GetParam();
    ScriptedServer server;
    ASSERT_GT(server.Port(), 0);
    LiveClient client;
    ASSERT_TRUE(client.Prepare()) << client.Diagnostics();
    ASSERT_TRUE(client.Start(LaunchLine("ann", server.Port()))) << client.Diagnostics();
    ASSERT_TRUE(WaitUntil([&] { return !server.Frames().empty(); }, 20s)) << client.Diagnostics();
    ASSERT_TRUE(server.Send(LoginAccepted(10)));
    ASSERT_TRUE(server.Send(SeatInfo(kOwnSeat, {kOwnSeat, "ann", {'A', 'n', 'n'}, 30000, false})));
    // Seated: the client keeps the connection alive.
    ASSERT_TRUE(WaitUntil([&] { return server.Frames().back()[3] == wire::kKeepAlive; }, 15s)) << client.Diagnostics();

    const Clock::time_point sent = Clock::now();
    ASSERT_GT(client.Pid(), 0);
    kill(client.Pid(), end.number);
    if (end.twice) kill(client.Pid(), end.number);
    const int status = client.WaitForExit(3s);
    const auto took = Clock::now() - sent;
    EXPECT_EQ(status, 0) << client.Diagnostics();
    EXPECT_LT(took, 3s);

    const WireFrame& last = server.Frames().back();
    EXPECT_EQ(last[3], wire::kReadyOrLeave);
    EXPECT_EQ(last[15], 0) << "the leave frame";
    EXPECT_NE(client.LobbyMessages().find("send 274 61728 0"), std::string::npos) << "the lobby is restored\n"
                                                                                  << client.LobbyMessages();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignal,
                         ::testing::Values(EndCase{"Term", SIGTERM, false}, EndCase{"Int", SIGINT, false},
                                           EndCase{"Hup", SIGHUP, false}, EndCase{"TermTwice", SIGTERM, true}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tandrel::e2e
