// The real program on a private X server plays one round against a scripted game server with real key presses
// alone (xdotool), the keyboard with the chat box as it is by default: F7 starts, F2 calls the banker, Page Up, Down
// and F6 bet, F4 and F5 take the hint and show the hand, F7 goes on after the result. Keys pressed while their
// decision is not open send nothing, and each answer goes out once. The screen at the bet is saved as
// key-round-e2e-bet.png for a person to look at.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "live_client.h"
#include "private_display.h"
#include "render_path.h"
#include "round_frames.h"
#include "scripted_server.h"

namespace tandrel::e2e {
namespace {

using namespace std::chrono_literals;

constexpr std::uint8_t kShowValue = 8;

// On a 1024 x 768 screen the table fills the window. Places on the table: the left choice button (叫庄, then 提示),
// and the inside of the bet box, where the amount shows in yellow.
const QRect kLeftChoiceButton(410, 501, 40, 16);
const QRect kBetAmount(472, 438, 75, 20);
// How many pixels of its colour tell a button or the bet amount from the bare table, which has none.
constexpr int kButtonShown = 40;
constexpr int kAmountShown = 20;
// A player's wait for a window: long enough for a busy machine running the program under the sanitizers.
constexpr auto kShowTime = 30s;

bool Amber(const QColor& c) { return c.red() > 200 && c.green() >= 110 && c.green() <= 200 && c.blue() < 70; }
bool BetYellow(const QColor& c) { return c.red() > 220 && c.green() > 220 && c.blue() < 80; }

int Count(const QImage& shot, const QRect& rect, bool (*colour)(const QColor&)) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) count += colour(shot.pixelColor(x, y));
    }
    return count;
}

WireFrame Expected(std::uint8_t type, std::uint8_t param11 = 0) { return OwnChoice(type, kOwnSeat, param11); }

class KeyRoundE2e : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(display.Name().empty()) << "the private X server did not come up, or an X tool is missing";
        ASSERT_GT(server.Port(), 0);
        ASSERT_TRUE(client.Prepare()) << client.Diagnostics();
        ASSERT_TRUE(client.Start(LaunchLine("ann", server.Port()), display.Name())) << client.Diagnostics();
    }

    void Send(const WireFrame& frame) { ASSERT_TRUE(server.Send(frame)); }
    std::vector<WireFrame> OfType(std::uint8_t type) {
        std::vector<WireFrame> found;
        for (const WireFrame& frame : server.Frames()) {
            if (frame[3] == type) found.push_back(frame);
        }
        return found;
    }
    bool AwaitFrames(std::uint8_t type, std::size_t count, std::chrono::milliseconds timeout = 10s) {
        return WaitUntil([&] { return OfType(type).size() >= count; }, timeout);
    }
    void Press(const std::string& key) { ASSERT_TRUE(display.PressKey(key)) << key; }
    // Presses the key, once a second at most `attempts` times, until the client sends its `count`th frame of
    // `type`: a press that comes before the decision opens does nothing.
    bool PressUntil(const std::string& key, std::uint8_t type, std::size_t count, int attempts) {
        for (int attempt = 0; attempt < attempts; ++attempt) {
            if (!display.PressKey(key)) return false;
            if (AwaitFrames(type, count, 1s)) return true;
        }
        return false;
    }
    // Waits until the table on the screen shows enough pixels of a colour in a place; the last screenshot.
    QImage AwaitTable(const QRect& place, bool (*colour)(const QColor&), int enough) {
        QImage shot;
        WaitUntil(
            [&] {
                shot = display.Screenshot();
                return Shows(shot, place, colour, enough);
            },
            kShowTime);
        EXPECT_FALSE(shot.isNull());
        return shot;
    }
    bool Shows(const QImage& shot, const QRect& place, bool (*colour)(const QColor&), int enough) {
        return !shot.isNull() && Count(shot, place.translated(origin), colour) >= enough;
    }

    PrivateDisplay display{1024, 768};
    ScriptedServer server;
    LiveClient client;
    QPoint origin;
};

TEST_F(KeyRoundE2e, ARoundPlayedWithKeysAloneSendsEachAnswerOnceAndKeysOutOfTurnSendNothing) {
    ASSERT_TRUE(WaitUntil([&] { return server.Accept() && !OfType(wire::kLogin).empty(); }, 30s))
        << client.Diagnostics();
    Send(LoginAccepted(20));
    for (const WireFrame& seated : FourSeated()) Send(seated);

    // The seating brings the window up; the keyboard goes to it, and within it to the chat box.
    std::string window;
    ASSERT_TRUE(WaitUntil(
        [&] {
            const std::vector<std::string> found =
                display.FindWindows({"--onlyvisible", "--name", "^Wexo游戏--Tandrel$"});
            if (!found.empty()) window = found.front();
            return !window.empty();
        },
        30s))
        << client.Diagnostics();
    ASSERT_TRUE(display.Xdotool({"windowfocus", "--sync", window}).has_value());
    const std::optional<QPoint> found = display.WindowOrigin("Wexo游戏--Tandrel");
    ASSERT_TRUE(found.has_value());
    origin = *found;

    // Nobody asked anything yet: the keys of the decisions send nothing.
    for (const char* key : {"F2", "F3", "F4", "F5", "F6", "Prior"}) Press(key);
    ASSERT_TRUE(PressUntil("F7", wire::kReadyOrLeave, 1, 20)) << client.Diagnostics();
    WireFrame ready = Expected(wire::kReadyOrLeave);
    ready[15] = 1;
    EXPECT_EQ(OfType(wire::kReadyOrLeave)[0], ready);

    Send(BankerCall(kOwnSeat, 0, 0x01020304));
    ASSERT_TRUE(Shows(AwaitTable(kLeftChoiceButton, Amber, kButtonShown), kLeftChoiceButton, Amber, kButtonShown))
        << "the banker buttons never showed";
    Press("F2");
    ASSERT_TRUE(AwaitFrames(wire::kBankerCall, 1)) << client.Diagnostics();
    EXPECT_EQ(OfType(wire::kBankerCall)[0], Expected(wire::kBankerCall, 1)) << "called";

    Send(BankerCall(kTopSeat, 1, 0));
    Send(BettingOpen(1000, 100, false));
    const QImage betting = AwaitTable(kBetAmount, BetYellow, kAmountShown);
    EXPECT_TRUE(betting.save(RenderPath("key-round-e2e-bet.png")));
    // The largest bet, then one step of the knob down: 995 of 100 to 1000.
    for (const char* key : {"Prior", "Down", "F6"}) Press(key);
    ASSERT_TRUE(AwaitFrames(wire::kBet, 1)) << client.Diagnostics();
    WireFrame bet = Expected(wire::kBet);
    bet[36] = 995 & 0xFF;
    bet[37] = 995 >> 8;
    EXPECT_EQ(OfType(wire::kBet)[0], bet);

    Send(BetPlaced(kOwnSeat, 995));
    Send(BetPlaced(kLeftSeat, 300));
    Send(BetPlaced(kRightSeat, 1000));
    Send(DealHand(kOwnSeat, kOwnHand));
    // The hint button comes once the six seconds of the deal have passed; a card flying by is no button, so the
    // button must stand there for 300 ms.
    std::optional<std::chrono::steady_clock::time_point> shownSince;
    ASSERT_TRUE(WaitUntil(
        [&] {
            if (!Shows(display.Screenshot(), kLeftChoiceButton, Amber, kButtonShown)) {
                shownSince.reset();
                return false;
            }
            if (!shownSince) shownSince = std::chrono::steady_clock::now();
            return std::chrono::steady_clock::now() - *shownSince >= 300ms;
        },
        kShowTime))
        << client.Diagnostics();
    Press("F4");
    Press("F5");
    ASSERT_TRUE(AwaitFrames(wire::kHandShown, 1)) << client.Diagnostics();
    WireFrame shown = Expected(wire::kHandShown, kShowValue);
    for (std::size_t i = 0; i < kOwnHand.size(); ++i) shown[16 + i] = static_cast<std::uint8_t>(kOwnHand[i] >> 24);
    EXPECT_EQ(OfType(wire::kHandShown)[0], shown) << "the hint's bull, with eight";

    for (const std::uint8_t seat : {kOwnSeat, kLeftSeat, kTopSeat, kRightSeat}) {
        Send(HandShown(seat, 0, seat == kOwnSeat ? kOwnHand : kOtherHand));
    }
    Send(RoundResult({ResultEntry{kOwnSeat, 1, 995, 0}, ResultEntry{kLeftSeat, 0, 300, 0},
                      ResultEntry{kTopSeat, 1, 305, 0}, ResultEntry{kRightSeat, 0, 1000, 0}}));
    // Keys of the round's decisions, pressed again now that they are closed, send nothing.
    for (const char* key : {"F2", "F3", "F6", "F5"}) Press(key);
    // Well before the continue countdown's 20 s would say it.
    ASSERT_TRUE(PressUntil("F7", wire::kReadyOrLeave, 2, 5)) << client.Diagnostics();

    EXPECT_EQ(OfType(wire::kBankerCall).size(), 1u);
    EXPECT_EQ(OfType(wire::kBet).size(), 1u);
    EXPECT_EQ(OfType(wire::kHandShown).size(), 1u);
    EXPECT_EQ(OfType(wire::kReadyOrLeave).size(), 2u);
    EXPECT_TRUE(client.Running()) << client.Diagnostics();
}

}  // namespace
}  // namespace tandrel::e2e
