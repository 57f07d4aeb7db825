// Watching a live table: the real program with a spectator's launch line at the reference server, where a player
// (played by the test) sits with three bots. The watcher sees the player's cards dealt face down and the round's
// result from the player's chair; Enter in its chat box sends nothing while its send button sends the line to the
// player; it does not say it is ready after the result; when the player leaves, its message box, answered with a key,
// ends it. The screen is saved as watcher-deal.png, watcher-result.png and watcher-leave.png for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "e2e_environment.h"
#include "live_client.h"
#include "player_peer.h"
#include "private_display.h"
#include "render_path.h"
#include "round_frames.h"
#include "table_server_process.h"
#include "text/gbk.h"
#include "wire/message_types.h"

namespace tandrel::e2e {
namespace {

using namespace std::chrono_literals;

constexpr std::uint64_t kSeed = 7;
constexpr char kWatchKey[] = "watch-e2e-key";
constexpr char kTypedFirst[] = "quiet";
constexpr char kTypedThen[] = " please";
// The continue countdown a player gets after the result.
constexpr auto kContinueCountdown = 20s;
// Places in the table window at the large scale: the send button, the middle card of the own hand.
const QPoint kSendButton{605, 764};
const QPoint kOwnMiddleCard{582, 645};

// The shown windows of the program besides its table and its speech bubbles.
std::vector<std::string> OtherWindows(PrivateDisplay& display, int pid, const std::string& table) {
    std::vector<std::string> others;
    for (const std::string& window : display.FindWindows({"--onlyvisible", "--pid", std::to_string(pid)})) {
        if (window == table || display.Xdotool({"getwindowname", window}) == "speakbox\n") continue;
        others.push_back(window);
    }
    return others;
}

bool Logged(const std::vector<LoggedFrame>& log, bool in, std::uint8_t type) {
    return std::any_of(log.begin(), log.end(),
                       [&](const LoggedFrame& f) { return f.watcher && f.in == in && f.Type() == type; });
}

bool EndsWith(const std::vector<std::uint8_t>& text, const std::string& tail) {
    return text.size() >= tail.size() && std::equal(tail.begin(), tail.end(), text.end() - tail.size());
}

bool IsCardBack(QRgb pixel) { return qBlue(pixel) > qRed(pixel) + 40; }

TEST(WatcherE2e, AWatcherSeesTheRoundChatsOnlyByTheButtonAndEndsWhenThePlayerLeaves) {
    PrivateDisplay display(1280, 1024);
    ASSERT_FALSE(display.Name().empty()) << "the private X server did not come up, or an X tool is missing";
    TempFolder serverFolder("tandrel-live-server");
    const std::string keys = serverFolder.Path() + "/watch-keys";
    std::ofstream(keys) << kWatchKey << '\n';
    TableServerProcess server(serverFolder.Path(), kSeed, {"--watch-keys", keys});
    ASSERT_GT(server.Port(), 0) << server.Diagnostics();
    PlayerPeer player(server.Port(), "ann");
    ASSERT_TRUE(WaitUntil([&] { return player.Seat() != 0; }, 10s)) << server.Diagnostics();

    LiveClient watcher;
    watcher.ShowMessageBoxes();
    ASSERT_TRUE(watcher.Prepare()) << watcher.Diagnostics();
    const std::string line =
        std::string("bo$") + kWatchKey + "$127.0.0.1$" + std::to_string(server.Port()) + "$新手场 1号桌$1";
    ASSERT_TRUE(watcher.Start(line, display.Name())) << watcher.Diagnostics();
    std::string table;
    ASSERT_TRUE(WaitUntil(
        [&] {
            const std::vector<std::string> found = display.FindWindows(
                {"--onlyvisible", "--pid", std::to_string(watcher.Pid()), "--name", "^Wexo游戏--Tandrel$"});
            if (!found.empty()) table = found.front();
            return !table.empty() && Logged(server.Log(), false, msg::kSeatInfo);
        },
        30s))
        << watcher.Diagnostics() << server.Diagnostics();
    const std::optional<QPoint> origin = display.WindowOrigin("Wexo游戏--Tandrel");
    ASSERT_TRUE(origin.has_value()) << "the watcher's window is not on the screen";

    // Enter keeps the line in the box; the send button then sends what the box holds.
    ASSERT_TRUE(display.Xdotool({"windowfocus", "--sync", table}).has_value());
    ASSERT_TRUE(display.Xdotool({"type", "--delay", "30", kTypedFirst}).has_value());
    ASSERT_TRUE(display.Xdotool({"key", "Return"}).has_value());
    ASSERT_TRUE(display.Xdotool({"type", "--delay", "30", kTypedThen}).has_value());
    ASSERT_TRUE(display.Click(*origin + kSendButton));
    const std::string typed = std::string(kTypedFirst) + kTypedThen;
    ASSERT_TRUE(WaitUntil(
        [&] {
            const auto lines = player.ChatTexts();
            return std::any_of(lines.begin(), lines.end(), [&](const auto& text) { return EndsWith(text, typed); });
        },
        10s))
        << "the send button's line does not reach the player" << watcher.Diagnostics() << server.Diagnostics();
    std::vector<std::vector<std::uint8_t>> sent;
    for (const LoggedFrame& frame : server.Log()) {
        if (frame.watcher && frame.in && frame.Type() == msg::kChat) sent.push_back(ChatTextBytes(frame.bytes));
    }
    ASSERT_EQ(sent.size(), 1u) << "Enter in the chat box sent a line";
    EXPECT_TRUE(EndsWith(sent.front(), typed));

    // The player's cards reach the watcher face down, and stay so until the player shows them.
    ASSERT_TRUE(WaitUntil([&] { return player.HoldsHand(); }, 60s)) << server.Diagnostics();
    QImage screen;
    ASSERT_TRUE(WaitUntil(
        [&] {
            screen = display.Screenshot();
            return !screen.isNull() && IsCardBack(screen.pixel(*origin + kOwnMiddleCard));
        },
        15s))
        << "no card backs at the watched chair";
    EXPECT_TRUE(screen.save(RenderPath("watcher-deal.png")));
    player.ShowHand();

    ASSERT_TRUE(WaitUntil([&] { return Logged(server.Log(), false, msg::kRoundResult); }, 30s)) << server.Diagnostics();
    ASSERT_TRUE(WaitUntil([&] { return !OtherWindows(display, watcher.Pid(), table).empty(); }, 10s))
        << "the watcher shows no result window" << watcher.Diagnostics();
    screen = display.Screenshot();
    EXPECT_TRUE(screen.save(RenderPath("watcher-result.png")));
    // A player's continue countdown would say it is ready 20 s after the result; a watcher has none.
    EXPECT_FALSE(WaitUntil([&] { return Logged(server.Log(), true, msg::kReadyOrLeave); }, kContinueCountdown + 2s))
        << "the watcher said it was ready";

    // The player leaves: the watcher's message box says the watch is over; Return answers it and the program ends.
    const std::vector<std::string> before = OtherWindows(display, watcher.Pid(), table);
    player.Leave();
    std::string box;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const std::string& window : OtherWindows(display, watcher.Pid(), table)) {
                if (std::find(before.begin(), before.end(), window) == before.end()) box = window;
            }
            return !box.empty();
        },
        10s))
        << "no message box" << watcher.Diagnostics() << server.Diagnostics();
    ASSERT_TRUE(watcher.Running()) << "the watch ended without its message";
    EXPECT_TRUE(display.Screenshot().save(RenderPath("watcher-leave.png")));
    ASSERT_TRUE(display.Xdotool({"windowfocus", "--sync", box}).has_value());
    ASSERT_TRUE(display.Xdotool({"key", "Return"}).has_value());
    EXPECT_EQ(watcher.WaitForExit(5s), 0) << watcher.Diagnostics();
}

}  // namespace
}  // namespace tandrel::e2e
