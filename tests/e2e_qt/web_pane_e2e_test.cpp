// The real program on a private X server, seated by a scripted game server whose login answer names a page served
// by the test: the page, one colour, fills the pane over the brand corner of the table; a right-click on it opens
// no menu; a click on it keeps the table's keys working; the program still ends cleanly with the engine running;
// and a page that cannot be loaded leaves the brand picture where the pane would be.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "e2e_environment.h"
#include "live_client.h"
#include "private_display.h"
#include "render_path.h"
#include "round_frames.h"
#include "scripted_server.h"
#include "web_page_server.h"

namespace tandrel::e2e {
namespace {

using namespace std::chrono_literals;

// The X window's name is the table's caption.
constexpr char kWindowTitle[] = "Wexo游戏--Tandrel";
constexpr std::uint8_t kPlayerLeft = 21;
constexpr std::uint8_t kOtherSeats[] = {4, 8, 1};
// A screen larger than the table: the window frames the table, whose surface starts 8 pixels from the window's
// left and 20 from its top. The brand picture stands at (936, 680) of the surface, 82 x 80; the pane lies one
// pixel inside it, 80 x 79.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
const QPoint kBrandOnWindow(8 + 936, 20 + 680);
const QRect kPaneOnWindow(8 + 937, 20 + 681, 80, 79);
const QColor kPageColour(0x1E, 0x90, 0xC8);
constexpr char kPage[] = "<html><body style='margin:0;background:#1e90c8'></body></html>";
constexpr int kBrandPicture = 1010;
constexpr auto kShowTime = 60s;
constexpr auto kBetweenShots = 300ms;
// A busy machine running the program under the sanitizers takes seconds to open a window.
constexpr auto kDialogTime = 30s;
// Long enough for a few screenshots of the pane while it waits.
constexpr auto kHangUpAfter = 5s;

bool Filled(const QImage& shot, const QRect& rect, const QColor& colour) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (shot.pixelColor(x, y) != colour) return false;
        }
    }
    return true;
}

// Whether `picture` shows on `shot` with its corner at `origin`: every pixel it paints (its rounded corners are
// clear and show what lies below).
bool ShowsPicture(const QImage& shot, QPoint origin, const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor painted = picture.pixelColor(x, y);
            if (painted.alpha() == 255 && shot.pixelColor(origin + QPoint(x, y)).rgb() != painted.rgb()) return false;
        }
    }
    return true;
}

QString BrandPicturePath() {
    const char* build = std::getenv("TANDREL_BUILD");
    return QStringLiteral("%1/pictures/%2.gif")
        .arg(QString::fromUtf8(build != nullptr ? build : "build"))
        .arg(kBrandPicture);
}

QImage Region(const QImage& shot, const QRect& rect) { return shot.copy(rect).convertToFormat(QImage::Format_RGB32); }

WireFrame LoginAnswerNaming(const std::string& page) {
    WireFrame answer{};
    answer[3] = wire::kLogin;
    answer[11] = 20;
    answer[15] = 1;
    std::copy_n(page.begin(), std::min<std::size_t>(page.size(), 100), answer.begin() + 16);
    return answer;
}

SeatProfile Player(std::uint8_t seat, const std::string& account) {
    return SeatProfile{seat, account, std::vector<std::uint8_t>(account.begin(), account.end()), 30000, false};
}

class WebPaneE2e : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(display.Name().empty())
            << "the private X server did not come up, or import (ImageMagick), xwininfo or xdotool is missing";
        ASSERT_GT(game.Port(), 0);
        ASSERT_GT(pages.Port(), 0);
        ASSERT_TRUE(client.Prepare()) << client.Diagnostics();
    }

    // Starts the program, answers its login naming `page` and seats four players, which brings its window up.
    // The window's top-left corner on the screen.
    std::optional<QPoint> SitDownWithPage(const std::string& page) {
        // The browser engine's threads still run as the program ends, and the leak scanner, stopping every thread
        // to read its stack, now and then crashes on one of them; the program's own leaks are looked for by the
        // end-to-end tests without a page.
        if (!client.Start(LaunchLine("ann", game.Port()), display.Name(), LeakCheck::kNone) ||
            !WaitUntil([&] { return game.Accept() && !game.Frames().empty(); }, 30s)) {
            return std::nullopt;
        }
        game.Send(LoginAnswerNaming(page));
        game.Send(SeatInfo(kOwnSeat, Player(kOwnSeat, "ann")));
        const char* const accounts[] = {"bo", "cy", "di"};
        for (std::size_t i = 0; i < std::size(kOtherSeats); ++i) {
            game.Send(SeatInfo(kOwnSeat, Player(kOtherSeats[i], accounts[i])));
        }
        std::optional<QPoint> origin;
        WaitUntil([&] { return (origin = display.WindowOrigin(kWindowTitle)).has_value(); }, 30s);
        return origin;
    }

    // Takes screenshots until one `shows` what is awaited, at most for kShowTime; the last one taken.
    QImage AwaitScreen(const std::function<bool(const QImage&)>& shows) {
        const auto deadline = std::chrono::steady_clock::now() + kShowTime;
        QImage shot = display.Screenshot();
        while (!(!shot.isNull() && shows(shot)) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(kBetweenShots);
            shot = display.Screenshot();
        }
        return shot;
    }

    std::string Diagnostics() { return client.Diagnostics(); }

    PrivateDisplay display{kScreenWidth, kScreenHeight};
    ScriptedServer game;
    WebPageServer pages{kPage};
    LiveClient client;
};

TEST_F(WebPaneE2e, ThePageFillsTheBrandCornerAClickOnItOpensNoMenuNorTakesTheKeysAndTheProgramEndsCleanly) {
    const std::optional<QPoint> origin = SitDownWithPage(pages.Url("/house-rules.html"));
    ASSERT_TRUE(origin.has_value()) << Diagnostics();
    const QRect pane = kPaneOnWindow.translated(*origin);
    const QImage shot = AwaitScreen([&](const QImage& screen) { return Filled(screen, pane, kPageColour); });
    ASSERT_TRUE(shot.save(RenderPath("web-pane-e2e-page.png")));
    ASSERT_TRUE(Filled(shot, pane, kPageColour)) << "the page does not fill the pane\n" << Diagnostics();
    // Not one pixel more: the brand picture's edge shows round it.
    for (const QRect& edge : {pane.adjusted(-1, -1, 1, -pane.height()), pane.adjusted(-1, 0, -pane.width(), 0),
                              pane.adjusted(pane.width(), 0, 1, 0), pane.adjusted(-1, pane.height(), 1, 1)}) {
        for (int y = edge.top(); y <= edge.bottom(); ++y) {
            for (int x = edge.left(); x <= edge.right(); ++x) {
                EXPECT_NE(shot.pixelColor(x, y), kPageColour) << "at " << x << "," << y;
            }
        }
    }

    // A menu would open at the click, towards the screen's free lower right, in a window of its own.
    const QRect menuRoom(pane.topLeft(), QPoint(kScreenWidth - 1, kScreenHeight - 1));
    const std::set<std::string> windows = display.ShownWindows();
    ASSERT_FALSE(windows.empty());
    ASSERT_TRUE(display.RightClick(pane.center()));
    EXPECT_FALSE(WaitUntil([&] { return display.ShownWindows() != windows; }, 3s)) << "a window opened";
    const QImage after = display.Screenshot();
    ASSERT_TRUE(after.save(RenderPath("web-pane-e2e-right-click.png")));
    EXPECT_EQ(Region(after, menuRoom), Region(shot, menuRoom)) << "something was drawn over the table";

    // A click on the page leaves the keyboard with the table: Esc still opens the exit dialog, a window of its own.
    const std::set<std::string> beforeEscape = display.ShownWindows();
    ASSERT_TRUE(display.Click(pane.center()));
    ASSERT_TRUE(display.PressKey("Escape"));
    EXPECT_TRUE(WaitUntil([&] { return display.ShownWindows() != beforeEscape; }, kDialogTime))
        << "Esc after a click on the page opened no exit dialog";
    ASSERT_TRUE(display.Screenshot().save(RenderPath("web-pane-e2e-escape.png")));

    // The server says the player left: the program ends at once, the engine's threads and helpers still running.
    WireFrame left{};
    left[3] = kPlayerLeft;
    std::copy_n("ann", 3, left.begin() + 16);
    ASSERT_TRUE(game.Send(left));
    EXPECT_EQ(client.WaitForExit(30s), 0) << Diagnostics();
}

// The page's server keeps the program waiting a while and then hangs up: the pane shows while it waits, and the
// failed load takes it away again for good.
TEST_F(WebPaneE2e, APageThatCannotBeLoadedLeavesTheBrandPictureInItsPlace) {
    const QImage brand(BrandPicturePath());
    ASSERT_FALSE(brand.isNull()) << BrandPicturePath().toStdString();
    WebPageServer hangingUp(kHangUpAfter);
    ASSERT_GT(hangingUp.Port(), 0);
    const std::optional<QPoint> origin = SitDownWithPage(hangingUp.Url("/house-rules.html"));
    ASSERT_TRUE(origin.has_value()) << Diagnostics();
    const QPoint corner = kBrandOnWindow + *origin;
    const auto uncovered = [&](const QImage& screen) { return ShowsPicture(screen, corner, brand); };
    const QImage waiting = AwaitScreen([&](const QImage& screen) { return !uncovered(screen); });
    ASSERT_TRUE(waiting.save(RenderPath("web-pane-e2e-waiting.png")));
    ASSERT_FALSE(uncovered(waiting)) << "the pane never showed\n" << Diagnostics();
    const QImage failed = AwaitScreen(uncovered);
    ASSERT_TRUE(failed.save(RenderPath("web-pane-e2e-failed.png")));
    ASSERT_TRUE(uncovered(failed)) << "the brand picture stays covered\n" << Diagnostics();
    EXPECT_FALSE(WaitUntil([&] { return !uncovered(display.Screenshot()); }, 3s)) << "the pane came back";
}

}  // namespace
}  // namespace tandrel::e2e
