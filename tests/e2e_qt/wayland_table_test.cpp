// The real program as a pure Wayland client (weston, no X server) at a scripted table: a phrase from the player on
// the left shows its speech bubble beside that player, and the round's result window stands in the middle of the
// table, both where they stand under X11, both see-through, and the bubble goes away again. Where a window stands is
// read from screenshots against the table's place in the compositor's scene graph; the screen is saved as
// wayland-bubble.png and wayland-result.png for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "live_client.h"
#include "private_compositor.h"
#include "render_path.h"
#include "round_frames.h"
#include "scripted_server.h"

namespace tandrel::e2e {
namespace {

using namespace std::chrono_literals;

constexpr std::uint8_t kChat = 19;

// Under X11, at a screen this size (the table's own scale), the bubble of the player on the left stands 70, 200
// pixels from the table window's top left corner, beside that player's face; the result window stands in the middle.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
const QPoint kLeftBubbleOffset(70, 200);
// weston's desktop shell keeps a panel with a clock across the top of the screen.
constexpr int kPanelHeight = 40;
// The pictures, as the build made them.
constexpr char kLeftBubblePicture[] = "1021.gif";
constexpr char kResultPicture[] = "1034.gif";

// The phrase list 1, phrase 1 said by `seat`: the layout of a chat frame as the server relays it.
WireFrame Phrase(std::uint8_t seat) {
    WireFrame frame{};
    frame[3] = kChat;
    frame[6] = seat;
    frame[9] = 1;
    frame[10] = 1;
    frame[16] = 'B';
    frame[17] = 'o';
    return frame;
}

QImage Picture(const char* name) {
    const char* build = std::getenv("TANDREL_BUILD");
    return QImage(QString::fromStdString(std::string(build != nullptr ? build : "build") + "/pictures/" + name))
        .convertToFormat(QImage::Format_RGB32);
}

// How a window of `picture` drawn at `place` over the screen `before` shows in `after`: the share of its pixels
// (those of the picture's key colour left out, when `keyed`) that read as the picture laid over the screen at one
// opacity, and that opacity, fitted to all of them.
struct Overlay {
    double fitting = 0;
    double opacity = 0;
};

Overlay OverlayAt(const QImage& before, const QImage& after, const QImage& picture, QPoint place, bool keyed) {
    const QRgb key = picture.pixel(0, 0);
    std::vector<std::array<double, 3>> under;
    std::vector<std::array<double, 3>> over;
    std::vector<std::array<double, 3>> seen;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint at = place + QPoint(x, y);
            if ((keyed && picture.pixel(x, y) == key) || !after.rect().contains(at)) continue;
            const QRgb b = before.pixel(at);
            const QRgb p = picture.pixel(x, y);
            const QRgb a = after.pixel(at);
            under.push_back({double(qRed(b)), double(qGreen(b)), double(qBlue(b))});
            over.push_back({double(qRed(p)), double(qGreen(p)), double(qBlue(p))});
            seen.push_back({double(qRed(a)), double(qGreen(a)), double(qBlue(a))});
        }
    }
    double cross = 0;
    double square = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        for (int c = 0; c < 3; ++c) {
            cross += (seen[i][c] - under[i][c]) * (over[i][c] - under[i][c]);
            square += (over[i][c] - under[i][c]) * (over[i][c] - under[i][c]);
        }
    }
    Overlay overlay;
    if (seen.empty() || square == 0) return overlay;
    overlay.opacity = cross / square;
    int fitting = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        bool fits = true;
        for (int c = 0; c < 3; ++c) {
            const double expected = under[i][c] + overlay.opacity * (over[i][c] - under[i][c]);
            fits = fits && std::abs(seen[i][c] - expected) <= 6;
        }
        fitting += fits ? 1 : 0;
    }
    overlay.fitting = double(fitting) / double(seen.size());
    return overlay;
}

// The share of the pixels of `area` that read the same on both screens.
double Unchanged(const QImage& before, const QImage& after, const QRect& area) {
    int same = 0;
    int all = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!after.rect().contains(x, y)) continue;
            ++all;
            same += before.pixel(x, y) == after.pixel(x, y) ? 1 : 0;
        }
    }
    return all == 0 ? 0 : double(same) / all;
}

bool ShowsColour(const QImage& screen, const QRect& area, QRgb colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (screen.rect().contains(x, y) && (screen.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
        }
    }
    return false;
}

class WaylandTable : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(compositor.Socket().empty()) << "weston did not come up\n" << compositor.Diagnostics();
        ASSERT_GT(server.Port(), 0);
        ASSERT_TRUE(client.Prepare()) << client.Diagnostics();
        ASSERT_TRUE(client.Start(LaunchLine("ann", server.Port()), compositor.Socket())) << client.Diagnostics();
    }

    std::string Diagnostics() { return client.Diagnostics() + "\n" + compositor.Diagnostics(); }

    // The screen once the area has stopped changing.
    QImage SettledScreen(const QRect& area) {
        QImage last = compositor.Screenshot();
        WaitUntil(
            [&] {
                const QImage next = compositor.Screenshot();
                const bool settled = !next.isNull() && !last.isNull() && Unchanged(last, next, area) == 1;
                last = next;
                return settled;
            },
            5s);
        return last.convertToFormat(QImage::Format_RGB32);
    }

    PrivateCompositor compositor{kScreenWidth, kScreenHeight};
    ScriptedServer server;
    LiveClient client;
};

TEST_F(WaylandTable, TheBubbleStandsBesideItsSpeakerAndTheResultWindowInTheMiddleOfTheTable) {
    ASSERT_TRUE(WaitUntil([&] { return !server.Frames().empty(); }, 20s)) << Diagnostics();
    ASSERT_TRUE(server.Send(LoginAccepted(10)));
    for (const WireFrame& seated : FourSeated()) ASSERT_TRUE(server.Send(seated));

    // The table is the largest of the program's surfaces on the screen.
    QRect table;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const QRect& view : compositor.ViewsOf(client.Pid())) {
                if (view.width() * view.height() > table.width() * table.height()) table = view;
            }
            return table.width() >= 800;
        },
        20s))
        << Diagnostics();

    const QImage bubble = Picture(kLeftBubblePicture);
    ASSERT_FALSE(bubble.isNull());
    const QPoint bubblePlace = table.topLeft() + kLeftBubbleOffset;
    const QRect bubbleArea(bubblePlace, bubble.size());
    const QImage beforeBubble = SettledScreen(bubbleArea);
    ASSERT_FALSE(beforeBubble.isNull()) << Diagnostics();
    ASSERT_TRUE(server.Send(Phrase(kLeftSeat)));
    QImage withBubble;
    Overlay shown;
    // The bubble fades in over a quarter of a second and holds for two more.
    WaitUntil(
        [&] {
            withBubble = compositor.Screenshot().convertToFormat(QImage::Format_RGB32);
            shown = OverlayAt(beforeBubble, withBubble, bubble, bubblePlace, true);
            return shown.fitting > 0.7 && shown.opacity > 0.75;
        },
        3s);
    EXPECT_TRUE(withBubble.save(RenderPath("wayland-bubble.png")));
    EXPECT_TRUE(shown.fitting > 0.7 && shown.opacity > 0.6)
        << "the bubble is not beside its speaker at " << bubblePlace.x() << ", " << bubblePlace.y() << " (opacity "
        << shown.opacity << " fits " << shown.fitting << " of it)\n"
        << Diagnostics();
    EXPECT_LT(shown.opacity, 0.9) << "the bubble is see-through";
    EXPECT_FALSE(ShowsColour(withBubble, withBubble.rect(), bubble.pixel(0, 0))) << "the bubble's key colour shows";
    // It fades out about three seconds after it came, and leaves nothing behind, wherever it stood: the screen
    // between the shell's panel and the message lines at the table's foot (where the phrase is written) is as it was.
    const QRect aboveMessageLines(0, kPanelHeight, kScreenWidth, table.top() + table.height() * 4 / 5 - kPanelHeight);
    EXPECT_TRUE(WaitUntil([&] { return Unchanged(beforeBubble, compositor.Screenshot(), aboveMessageLines) == 1; }, 6s))
        << "the bubble did not go away";

    const QImage result = Picture(kResultPicture);
    ASSERT_FALSE(result.isNull());
    const QPoint resultPlace = table.center() + QPoint(1, 1) - QPoint(result.width() / 2, result.height() / 2);
    const QImage beforeResult = SettledScreen(QRect(resultPlace, result.size()));
    ASSERT_TRUE(server.Send(RoundResult({ResultEntry{kOwnSeat, 1, 200, 0}, ResultEntry{kLeftSeat, 0, 300, 0},
                                         ResultEntry{kTopSeat, 1, 1300, 0}, ResultEntry{kRightSeat, 0, 1000, 0}})));
    QImage withResult;
    Overlay resultShown;
    WaitUntil(
        [&] {
            withResult = compositor.Screenshot().convertToFormat(QImage::Format_RGB32);
            resultShown = OverlayAt(beforeResult, withResult, result, resultPlace, false);
            return resultShown.fitting > 0.7 && resultShown.opacity > 0.6;
        },
        5s);
    EXPECT_TRUE(withResult.save(RenderPath("wayland-result.png")));
    EXPECT_TRUE(resultShown.fitting > 0.7 && resultShown.opacity > 0.6)
        << "the result window is not in the middle of the table at " << resultPlace.x() << ", " << resultPlace.y()
        << " (opacity " << resultShown.opacity << " fits " << resultShown.fitting << " of it)\n"
        << Diagnostics();
    EXPECT_LT(resultShown.opacity, 0.9) << "the result window is see-through";
    EXPECT_TRUE(client.Running()) << Diagnostics();
}

}  // namespace
}  // namespace tandrel::e2e
