// The real program against a scripted game server on 127.0.0.1 and a lobby played by the winmsg tool: it logs
// in, keeps the connection alive, leaves between rounds at the lobby's request, and refuses an empty launch line.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "child_process.h"
#include "e2e_environment.h"
#include "platform/winmsg/connection.h"
#include "scripted_server.h"

namespace tandrel::e2e {
namespace {

using namespace std::chrono_literals;

// The tool, the client and the test itself must all get the same folder here, or they would not
// find each other's windows.
std::string RuntimeVariable(const TempFolder& runtime) { return "XDG_RUNTIME_DIR=" + runtime.Path(); }

// Advances by one character after each hit, so overlapping matches count too: "aa" occurs twice in
// "aaa". A match may also be the start of a longer number, which is why some searches end in a
// space.
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

std::string ClientEnvironment() { return "TANDREL_HEADLESS=1"; }

TEST(ConnectAndLeave, LogsInKeepsAliveAndLeavesBetweenRoundsAtTheLobbysRequest) {
    TempFolder runtime("tandrel-e2e");
    ScriptedServer server;
    ASSERT_GT(server.Port(), 0);
    const std::string lobbyTitle = "Wexo山庄";
    ChildProcess lobby(Dist() + "/tools/winmsg", {"listen", lobbyTitle}, {RuntimeVariable(runtime)});
    ASSERT_TRUE(lobby.Started());
    // WindowExists runs in the test's own process, which does not see the environment given to the
    // children, so the variable has to be set here before the first call.
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    ASSERT_TRUE(WaitUntil([&] { return winmsg::WindowExists(lobbyTitle); }, 5s));

    // Fields are separated by $, and empty ones still hold their place. The title must equal the
    // one the lobby listens under.
    const std::string launch =
        "ann$k3y$127.0.0.1$" + std::to_string(server.Port()) + "$Room 1$0$$0$$$0$" + lobbyTitle + "$Cap$$$";
    ChildProcess client(Dist() + "/qorv/tandrel", {launch},
                        {RuntimeVariable(runtime), ClientEnvironment(), "QT_QPA_PLATFORM=offscreen"});
    ASSERT_TRUE(client.Started());

    ASSERT_TRUE(WaitUntil([&] { return !server.Frames().empty(); }, 10s))
        << client.Errors() << lobby.Output() << " port " << server.Port();
    const WireFrame login = server.Frames()[0];
    EXPECT_EQ(server.PendingBytes(), 0u) << "the login is exactly one frame";
    // Starts all zero, so the comparison also proves that every byte not set below is zero: the
    // name begins at 16, the key at 32.
    WireFrame expected{};
    expected[3] = 18;
    expected[16] = 'a';
    expected[17] = 'n';
    expected[18] = 'n';
    expected[32] = 'k';
    expected[33] = '3';
    expected[34] = 'y';
    EXPECT_EQ(login, expected);
    // The first 771 comes before the server has answered; the second, awaited below, only after
    // the accepted login.
    ASSERT_TRUE(WaitUntil([&] { return Count(lobby.Output(), "post 771") == 1; }, 2s)) << lobby.Output();
    const std::string beforeAnswer = lobby.Output();
    EXPECT_GE(Count(beforeAnswer, "post 22 "), 1u);
    EXPECT_LT(beforeAnswer.find("post 22 "), beforeAnswer.find("post 771"));

    WireFrame answer{};
    answer[3] = 18;
    answer[11] = 20;
    answer[15] = 1;
    // An arbitrary pair that the client must repeat in each later frame checked below.
    answer[260] = 7;
    answer[261] = 9;
    ASSERT_TRUE(server.Send(answer));
    ASSERT_TRUE(WaitUntil([&] { return Count(lobby.Output(), "post 771") == 2; }, 5s)) << lobby.Output();

    std::vector<std::chrono::steady_clock::time_point> keepAliveTimes;
    // Starts past the login and survives between polls, so each frame is timed once, when first
    // seen.
    std::size_t seen = 1;
    ASSERT_TRUE(WaitUntil(
        [&] {
            const auto& frames = server.Frames();
            for (; seen < frames.size(); ++seen) {
                if (frames[seen][3] == 24) keepAliveTimes.push_back(std::chrono::steady_clock::now());
            }
            return keepAliveTimes.size() >= 2;
        },
        15s));
    for (std::size_t i = 1; i < server.Frames().size(); ++i) {
        const WireFrame& frame = server.Frames()[i];
        EXPECT_EQ(frame[3], 24);
        EXPECT_EQ(frame[260], 7);
        EXPECT_EQ(frame[261], 9);
    }
    // The times are those of polling, not of arrival, hence a second of slack either side of five.
    const auto spacing = keepAliveTimes[1] - keepAliveTimes[0];
    EXPECT_GT(spacing, 4s);
    EXPECT_LT(spacing, 6s);

    // Taken before the leave request, so that only the restore it causes is counted.
    const std::size_t restoresBefore = Count(lobby.Output(), "send 274 61728 0");
    ChildProcess leave(Dist() + "/tools/winmsg", {"post", "qorv", "771"}, {RuntimeVariable(runtime)});
    EXPECT_EQ(leave.WaitForExit(5s), 0) << leave.Errors();
    // Once this post is logged, the restore and the leave frame are checked without further
    // waiting.
    ASSERT_TRUE(WaitUntil([&] { return Count(lobby.Output(), "post 1024") == 1; }, 5s)) << lobby.Output();
    // The lobby that the seated table minimised gets its window back.
    EXPECT_EQ(Count(lobby.Output(), "send 274 61728 0"), restoresBefore + 1) << lobby.Output();
    const auto& frames = server.Frames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back()[3], 16);
    EXPECT_EQ(frames.back()[15], 0);
    // Back in the lobby, the program still ends cleanly with the session.
    EXPECT_EQ(client.Terminate(3s), 0) << client.Errors();
}

TEST(ConnectAndLeave, AnEmptyLaunchLineIsRefusedWithAMessage) {
    TempFolder runtime("tandrel-e2e");
    // No lobby or server is started: the refusal must come from the missing argument alone.
    ChildProcess client(Dist() + "/qorv/tandrel", {},
                        {RuntimeVariable(runtime), ClientEnvironment(), "QT_QPA_PLATFORM=offscreen"});
    ASSERT_TRUE(client.Started());
    EXPECT_EQ(client.WaitForExit(20s), 3) << "not started from the lobby";
    EXPECT_NE(client.Errors().find("messagebox: 警告: 本游戏需从游戏大厅中启动！"), std::string::npos)
        << client.Errors();
}

}  // namespace
}  // namespace tandrel::e2e
