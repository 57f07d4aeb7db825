// Talking at a live table: the real program on an X server, seated at the reference server with three bots. A line
// typed into the chat box with the keyboard reaches the server as a chat frame; a bot's phrase comes back as a
// speech bubble window. The screen is saved as chat-e2e-bubble.png for a person to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <chrono>
#include <string>
#include <vector>

#include "child_process.h"
#include "live_client.h"
#include "private_display.h"
#include "round_frames.h"
#include "table_log.h"
#include "table_server_process.h"
#include "text/gbk.h"

namespace tandrel::e2e {
namespace {

using namespace std::chrono_literals;

constexpr std::uint64_t kSeed = 7;
constexpr std::uint8_t kChat = 19;
constexpr std::size_t kSeatAt = 6;
// The text area runs from offset 16 up to, not including, 260, so it holds 244 bytes; what the
// text does not fill is zero.
constexpr std::size_t kTextAt = 16;
constexpr std::size_t kKeptPairAt = 260;
constexpr char kTyped[] = "hello table";

// Runs xdotool against the private display. A failure, a timeout and an empty answer all come back
// as an empty string, which the polling callers take as not there yet.
std::string RunOnDisplay(const PrivateDisplay& display, const std::vector<std::string>& arguments) {
    ChildProcess command("/usr/bin/xdotool", arguments, {display.Variable()});
    if (command.WaitForExit(10s) != 0) return {};
    return command.Output();
}

// The search prints one window id to a line; with several matches the first is used.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Returns the first chat frame of the given direction and seat; with phraseFromAnother it must
// also be a phrase, so byte 9 is 1 or 2, spoken from another seat. The result points into `log`
// and is good only as long as that vector is neither changed nor destroyed.
const LoggedFrame* Find(const std::vector<LoggedFrame>& log, bool in, int seat, bool phraseFromAnother) {
    for (const LoggedFrame& frame : log) {
        if (frame.in != in || frame.Type() != kChat || frame.seat != seat) continue;
        const bool phrase = frame.bytes[9] == 1 || frame.bytes[9] == 2;
        if (!phraseFromAnother || (phrase && frame.bytes[kSeatAt] != seat)) return &frame;
    }
    return nullptr;
}

TEST(ChatE2e, ATypedLineReachesTheServerAndABotsPhraseShowsABubble) {
    // Declared first and so destroyed last: the client ends before its server and its display go.
    PrivateDisplay display(1024, 768);
    ASSERT_FALSE(display.Name().empty()) << "the private X server did not come up, or an X tool is missing";
    TempFolder serverFolder("tandrel-live-server");
    TableServerProcess server(serverFolder.Path(), kSeed);
    ASSERT_GT(server.Port(), 0) << server.Diagnostics();
    LiveClient client;
    ASSERT_TRUE(client.Prepare()) << client.Diagnostics();
    ASSERT_TRUE(client.Start(LaunchLine("ann", server.Port()), display.Name())) << client.Diagnostics();
    ASSERT_TRUE(WaitUntil([&] { return ClientSeat(server.Log()) != 0; }, 20s)) << client.Diagnostics();
    const int seat = ClientSeat(server.Log());

    std::string window;
    ASSERT_TRUE(WaitUntil(
        [&] {
            window = FirstLine(RunOnDisplay(display, {"search", "--onlyvisible", "--name", "^Wexo游戏--Tandrel$"}));
            return !window.empty();
        },
        30s))
        << client.Diagnostics();
    // The keys below go to whichever window has the focus, so --sync waits until the focus is
    // there; without it the first letters could be lost.
    RunOnDisplay(display, {"windowfocus", "--sync", window});
    RunOnDisplay(display, {"type", "--delay", "30", kTyped});
    RunOnDisplay(display, {"key", "Return"});

    const LoggedFrame* typed = nullptr;
    // `typed` points into this vector, so it lives outside the lambda; each poll refills it and
    // then searches again.
    std::vector<LoggedFrame> log;
    ASSERT_TRUE(WaitUntil(
        [&] {
            log = server.Log();
            typed = Find(log, true, seat, false);
            return typed != nullptr;
        },
        10s))
        << client.Diagnostics() << server.Diagnostics();
    const WireFrame& frame = typed->bytes;
    EXPECT_EQ(frame[kSeatAt], seat);
    EXPECT_EQ(frame[9], 0) << "a typed line";
    EXPECT_EQ(frame[10], 0);
    EXPECT_EQ(frame[11], 0) << "to everybody";
    GbkCodec gbk;
    const std::vector<std::uint8_t> said = gbk.TextToGbk(u"说道： ");
    std::vector<std::uint8_t> tail(said);
    // sizeof counts the closing zero, which must not enter the comparison: 12 - 1 = 11 bytes. With
    // the 7 GBK bytes before them the tail is 18 bytes long.
    tail.insert(tail.end(), kTyped, kTyped + sizeof kTyped - 1);
    const std::vector<std::uint8_t> text = ChatTextBytes(frame);
    ASSERT_GT(text.size(), tail.size()) << "the own name comes first";
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size())));
    for (std::size_t i = kTextAt + text.size(); i < kKeptPairAt; ++i) EXPECT_EQ(frame[i], 0) << "offset " << i;
    EXPECT_NE(Find(log, false, seat, false), nullptr) << "the server relays the line back";

    // Bots say a phrase now and then: when a player sits down, after a round.
    ASSERT_TRUE(WaitUntil([&] { return Find(server.Log(), false, seat, true) != nullptr; }, 250s))
        << "no bot spoke" << server.Diagnostics();
    std::string bubble;
    ASSERT_TRUE(WaitUntil(
        [&] {
            bubble = FirstLine(RunOnDisplay(display, {"search", "--name", "^speakbox$"}));
            return !bubble.empty();
        },
        5s))
        << client.Diagnostics();
    const QImage screen = display.Screenshot();
    ASSERT_FALSE(screen.isNull());
    // The picture goes into the working directory, and a failed save does not fail the test.
    screen.save(QDir::current().filePath(QStringLiteral("chat-e2e-bubble.png")));
    EXPECT_TRUE(client.Running()) << client.Diagnostics();
}

}  // namespace
}  // namespace tandrel::e2e
