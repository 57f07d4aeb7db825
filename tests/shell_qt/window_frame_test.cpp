/*
 * Checks the frame round the skinned table window: where its parts lie, which of them the mouse
 * finds, how the skin is drawn and what its strip and buttons do. Some tests call the layout,
 * hit-test and paint functions directly with a window rectangle. The others send mouse events to
 * the surface widget, then read from the recording sink what reached the core, and from the
 * rendered form or the Qt window what the player would see. Mouse points are in pixels of the
 * whole window, frame included, not of the table surface within it.
 */
#include "platform/qt/window_frame.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/form_surface.h"
#include "platform/qt/form_window.h"
#include "platform/qt/item_painter.h"
#include "platform/qt/shell.h"
#include "recording_sink.h"
#include "view/design_pictures.h"

namespace tandrel {
namespace {

using Lines = std::vector<std::string>;

// The surface with its frame: 8 + 1024 + 8 across, and 20 + 768 + 8 down.
constexpr int kWidth = 1040;
constexpr int kHeight = 796;
const QRect kWindow(0, 0, kWidth, kHeight);
// 0x00BBGGRR
constexpr std::uint32_t kGreen = 0x008000;

// The skinned table window: a 1040 x 796 window holding its 1024 x 768 surface at (8, 20), drawn with the
// program's own pictures; its frame stands for a drag strip and an exit button, which lie nowhere on the surface.
class WindowFrameTest : public ::testing::Test {
protected:
    WindowFrameTest() {
        // Place takes twips while PlaceSurface takes pixels, hence the factor here and none in the
        // next call.
        form.Place(0, 0, kWidth * kTwipsPerPixel, kHeight * kTwipsPerPixel);
        form.PlaceSurface(8, 20, 1024, 768);
        form.backColor = kGreen;
        // With both controls hidden, the frame's pointers to them are the only way a press can
        // reach them, so whatever the sink reports for them came through the frame.
        strip.visible = false;
        exitButton.visible = false;
        form.frameDragStrip = &strip;
        form.frameCloseButton = &exitButton;
        shell.Sync();
    }

    // Returns a reference, so a missing picture is answered with an empty static image, which
    // outlives the call, after the failure has been recorded.
    const QImage& Picture(int id) {
        const QImage* picture = shell.Pictures().Find(id);
        EXPECT_NE(picture, nullptr) << id;
        static const QImage kNone;
        return picture != nullptr ? *picture : kNone;
    }

    // Paints the form with the given button looks, the minimise button's first and the close
    // button's second, without any mouse event or the shell's own state of the buttons.
    QImage Paint(const FrameLooks& looks) {
        QImage image(kWidth, kHeight, QImage::Format_ARGB32);
        QPainter painter(&image);
        PaintForm(painter, form, shell.Pictures(), kWindow, looks);
        return image;
    }

    // Pixels of the picture, where it is not transparent, that differ from the image at the place.
    int Mismatches(const QImage& image, QPoint place, const QImage& picture) {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor expected = picture.pixelColor(x, y);
                // Only fully opaque pixels are compared, since the others let the ground through.
                // A result of 0 means the picture stands there unscaled with its top-left corner
                // at the place.
                if (expected.alpha() == 255 && image.pixelColor(place + QPoint(x, y)) != expected) ++count;
            }
        }
        return count;
    }

    FormWindow& Window() { return *shell.WindowOf("MainForm"); }
    FormSurface& Surface() { return Window().Surface(); }

    // Sends one event without syncing the shell. A null global point, which for QPoint is (0, 0),
    // means that the position is worked out from where the surface now stands; drags pass their
    // own.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton, QPoint global = {}) {
        // A move counts as a drag when a button is given and as a hover with NoButton. The event's
        // own button stays empty for moves, as Qt has it.
        const bool held = type == QEvent::MouseButtonPress || (type == QEvent::MouseMove && button != Qt::NoButton);
        QMouseEvent event(type, at, global.isNull() ? Surface().mapToGlobal(QPointF(at)) : QPointF(global),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held ? button : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&Surface(), &event);
    }
    void Click(QPoint at) {
        Send(QEvent::MouseButtonPress, at);
        Send(QEvent::MouseButtonRelease, at);
    }

    // Members are built in this order: the form needs the model, the items need the form, and the
    // shell refers to the model and the sink, so it comes last and is destroyed first.
    ItemModel model;
    Form& form = model.AddForm("MainForm");
    Item& strip = form.Add("LbMove", ItemKind::Text);
    Item& exitButton = form.Add("AnNiu", ItemKind::Picture, 8);
    RecordingSink sink;
    Shell shell{model, sink};
};

// A macro rather than a function, so that a failure is reported at the line of the test that used
// it.
#define EXPECT_PIXEL(image, x, y, color) EXPECT_EQ((image).pixelColor((x), (y)), (color)) << "at " << (x) << "," << (y)

TEST_F(WindowFrameTest, PlacesFollowTheDesignInTwips) {
    // The places below are worked out from the button's size, so a picture of another size has to
    // stop the test here.
    ASSERT_EQ(Picture(design::kCloseNormal).size(), QSize(26, 17));
    const FrameLayout layout = FrameLayoutOf(kWindow, shell.Pictures());
    // At 15 twips to a pixel, 70 twips are 4.67 and round to 5, so the left edge is 1040 - 5 - 26
    // = 1009; 25 twips round to 2 for the top.
    EXPECT_EQ(layout.close, QRect(1009, 2, 26, 17));     // 70 twips from the right, 25 from the top
    EXPECT_EQ(layout.minimise, QRect(981, 2, 26, 17));   // 30 twips left of it
    // 290 twips round to 19, and from there to the minimise button at 981 are 962 pixels.
    EXPECT_EQ(layout.dragStrip, QRect(19, 0, 962, 20));  // from 290 twips up to the minimise button
    EXPECT_EQ(layout.icon, QRect(3, 3, 16, 16));
    EXPECT_EQ(layout.caption.topLeft(), QPoint(20, 2));
}

TEST_F(WindowFrameTest, MouseFindsTheFramesParts) {
    struct Case {
        QPoint point;
        FramePart part;
    };
    // The icon at (10, 10) counts as plain background, as does the narrow piece right of the close
    // button. Points on the surface or outside the window belong to no part.
    const Case cases[] = {
        {{1015, 8}, FramePart::Close},       {{990, 8}, FramePart::Minimise},   {{500, 10}, FramePart::DragStrip},
        {{10, 10}, FramePart::Background},   {{4, 400}, FramePart::Background}, {{500, 790}, FramePart::Background},
        {{1039, 10}, FramePart::Background}, {{500, 400}, FramePart::None},     {{2000, 10}, FramePart::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FramePartAt(form, kWindow, shell.Pictures(), c.point), c.part) << c.point.x() << "," << c.point.y();
    }
}

TEST_F(WindowFrameTest, ATableCoveringTheWindowInOneDirectionCoversTheFrameThere) {
    // A screen too low for the frame: the table fills the height, the frame shows only at the sides.
    const QRect window(0, 0, kWidth, 700);
    form.Place(0, 0, kWidth * kTwipsPerPixel, 700 * kTwipsPerPixel);
    // The surface now covers columns 8 to 1031 over the full height, so the places of the strip
    // and the close button fall on the table, and only 8 columns remain on either side.
    form.PlaceSurface(8, 0, 1024, 700);
    EXPECT_TRUE(HasFrame(form, window));
    EXPECT_EQ(FramePartAt(form, window, shell.Pictures(), {500, 10}), FramePart::None);
    EXPECT_EQ(FramePartAt(form, window, shell.Pictures(), {1015, 8}), FramePart::None);
    EXPECT_EQ(FramePartAt(form, window, shell.Pictures(), {4, 10}), FramePart::Background);

    // A small screen: the table fills the window and there is no frame at all.
    form.PlaceSurface(0, 0, 0, 0);
    EXPECT_FALSE(HasFrame(form, window));
    EXPECT_EQ(FramePartAt(form, window, shell.Pictures(), {4, 10}), FramePart::None);
    QImage image(window.size(), QImage::Format_ARGB32);
    QPainter painter(&image);
    PaintForm(painter, form, shell.Pictures(), window);
    // Painting has to be finished before the pixels are read.
    painter.end();
    EXPECT_PIXEL(image, 0, 0, QColor(0, 128, 0));
    // In the skinned window this point belongs to the right side of the frame; here the form's own
    // colour has to show.
    EXPECT_PIXEL(image, 1035, 10, QColor(0, 128, 0));
}

TEST_F(WindowFrameTest, SkinPiecesAreDrawnRoundTheSurfaceAndEdgesStretched) {
    const QImage image = shell.RenderForm("MainForm");
    ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
    const QImage& skin = Picture(design::kSkin);
    ASSERT_EQ(skin.size(), QSize(46, 220));
    struct Case {
        QPoint window;
        QPoint skin;
    };
    // Each case pairs a window pixel with the skin pixel expected there. The right and bottom
    // corners keep their size and are shifted by 1040 - 46 = 994 and 796 - 220 = 576, so (1039,
    // 795) shows (45, 219).
    std::vector<Case> cases = {
        {{0, 0}, {0, 0}},        {{2, 10}, {2, 10}},       {{7, 19}, {7, 19}},        // top-left corner
        {{500, 0}, {12, 0}},     {{500, 19}, {12, 19}},    {{250, 12}, {9, 12}},      // top edge, stretched
        {{1039, 0}, {45, 0}},    {{1035, 10}, {41, 10}},   {{1032, 19}, {38, 19}},    // top-right corner
        {{500, 788}, {12, 212}}, {{900, 795}, {15, 219}},                             // bottom edge
        {{0, 795}, {0, 219}},    {{1039, 795}, {45, 219}}, {{1033, 790}, {39, 214}},  // bottom corners
    };
    for (int k = 0; k < 8; ++k) {
        // Both sides are 8 columns wide and keep them one to one; only their rows are stretched,
        // so each column is checked on its own.
        cases.push_back({{k, 400}, {k, 100}});             // left edge
        cases.push_back({{1032 + k, 700}, {38 + k, 30}});  // right edge
    }
    for (const Case& c : cases) {
        EXPECT_EQ(image.pixelColor(c.window), skin.pixelColor(c.skin))
            << "window " << c.window.x() << "," << c.window.y() << " skin " << c.skin.x() << "," << c.skin.y();
    }
    EXPECT_EQ(Mismatches(image, {3, 3}, Picture(design::kWindowIcon)), 0);
    int white = 0;
    for (int y = 2; y < 20; ++y) {
        // The shapes of the letters depend on the font, so white pixels in the caption's area are
        // counted instead of being compared with a picture.
        for (int x = 20; x < 200; ++x) white += image.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
    }
    EXPECT_GT(white, 20) << "the caption";
}

TEST_F(WindowFrameTest, EachButtonShowsThePictureOfItsLook) {
    const FrameButtonLook looks[] = {FrameButtonLook::Normal, FrameButtonLook::Hover, FrameButtonLook::Pressed};
    for (int i = 0; i < 3; ++i) {
        // The two buttons are given different looks in every round, so mixing them up would show.
        // In the last round, for instance, minimise is pressed and close is normal.
        const FrameButtonLook other = looks[(i + 1) % 3];
        const QImage image = Paint({looks[i], other});
        // The pictures of a button have consecutive ids in the order normal, hover, pressed, the
        // same order as in the array of looks.
        EXPECT_EQ(Mismatches(image, {981, 2}, Picture(design::kMinimiseNormal + i)), 0) << i;
        EXPECT_EQ(Mismatches(image, {1009, 2}, Picture(design::kCloseNormal + (i + 1) % 3)), 0) << i;
    }
    // The three pictures differ, so the check above tells them apart.
    EXPECT_NE(Picture(design::kCloseHover), Picture(design::kCloseNormal));
    EXPECT_NE(Picture(design::kClosePressed), Picture(design::kCloseHover));
}

TEST_F(WindowFrameTest, CloseButtonIsTheTablesExitButtonAndShowsItsPress) {
    Send(QEvent::MouseMove, {1015, 8}, Qt::NoButton);
    Send(QEvent::MouseButtonPress, {1015, 8});
    EXPECT_EQ(Mismatches(shell.RenderForm("MainForm"), {1009, 2}, Picture(design::kClosePressed)), 0);
    Send(QEvent::MouseButtonRelease, {1015, 8});
    // The mouse is still over the button after the release, so it goes back to the hover picture
    // and not to the normal one.
    EXPECT_EQ(Mismatches(shell.RenderForm("MainForm"), {1009, 2}, Picture(design::kCloseHover)), 0);
    // The core hears of the hover as a move over no item, and of the press and release only as one
    // finished click on the exit button.
    ASSERT_EQ(sink.Lines(), (Lines{"-:Move", "AnNiu:Click"}));
    EXPECT_EQ(sink.events[1].item, &exitButton);
    EXPECT_EQ(sink.events[1].form, &form);
    EXPECT_EQ(sink.events[1].button, 1);

    // The second click of a double-click is no click.
    sink.events.clear();
    // Qt sends this event in place of the second press, so the release after it must not complete
    // another click.
    Send(QEvent::MouseButtonDblClick, {1015, 8});
    Send(QEvent::MouseButtonRelease, {1015, 8});
    EXPECT_TRUE(sink.events.empty());

    Send(QEvent::MouseMove, {500, 10}, Qt::NoButton);
    EXPECT_EQ(Mismatches(shell.RenderForm("MainForm"), {1009, 2}, Picture(design::kCloseNormal)), 0);
}

TEST_F(WindowFrameTest, TheMouseComingInStraightOntoAButtonShowsTheHand) {
    const auto enter = [&](QPoint at) {
        const QPointF place(at);
        // No move event comes before or after, so the cursor has to be set from the position in
        // the enter event alone.
        QEnterEvent event(place, place, Surface().mapToGlobal(place));
        QCoreApplication::sendEvent(&Surface(), &event);
        // The attribute tells whether the surface has a cursor of its own; without one, cursor()
        // would answer with the parent's. Buttons and bare places alternate below, so taking the
        // hand away is tested too.
        return Surface().testAttribute(Qt::WA_SetCursor) && Surface().cursor().shape() == Qt::PointingHandCursor;
    };
    EXPECT_TRUE(enter({1015, 8})) << "the close button";
    EXPECT_FALSE(enter({500, 10})) << "the strip";
    EXPECT_TRUE(enter({990, 8})) << "the minimise button";
    EXPECT_FALSE(enter({4, 400})) << "the bare frame";
}

TEST_F(WindowFrameTest, MinimiseButtonMinimisesTheWindow) {
    form.Show();
    shell.Sync();
    ASSERT_FALSE(Window().isMinimized());
    Click({990, 8});
    EXPECT_TRUE(Window().windowState().testFlag(Qt::WindowMinimized));
    // Minimising is dealt with in the shell, and the core is sent no mouse event for it.
    EXPECT_TRUE(sink.events.empty());
}

TEST_F(WindowFrameTest, DraggingTheStripMovesTheWindow) {
    form.Place(1500, 1500, kWidth * kTwipsPerPixel, kHeight * kTwipsPerPixel);
    shell.Sync();
    const QPoint start = Window().pos();
    // The drag is given in screen positions, because the window moves along under the mouse and
    // mapping a surface point would give a different place after each step.
    const QPoint grip = start + QPoint(500, 10);
    Send(QEvent::MouseButtonPress, {500, 10}, Qt::LeftButton, grip);
    // The hidden strip control still receives the press, so the core can react before the window
    // moves.
    ASSERT_EQ(sink.Lines(), (Lines{"LbMove:Down"}));
    EXPECT_EQ(sink.events[0].item, &strip);
    EXPECT_EQ(Surface().cursor().shape(), Qt::SizeAllCursor);
    // The local point stays the same since the window follows the hand; only the screen position
    // moves, by (30, 40), and the window with it.
    Send(QEvent::MouseMove, {500, 10}, Qt::LeftButton, grip + QPoint(30, 40));
    EXPECT_EQ(Window().pos(), start + QPoint(30, 40));
    Send(QEvent::MouseButtonRelease, {500, 10}, Qt::LeftButton, grip + QPoint(30, 40));
    // A move after the release, with no button held, must leave the window where the drag ended.
    Send(QEvent::MouseMove, {500, 10}, Qt::NoButton, grip + QPoint(60, 60));
    EXPECT_EQ(Window().pos(), start + QPoint(30, 40));
    EXPECT_FALSE(Surface().testAttribute(Qt::WA_SetCursor)) << "the normal arrow on the strip";
}

TEST_F(WindowFrameTest, WithoutTheirControlsTheStripStillDragsAndTheCloseButtonTellsTheCoreNothing) {
    // Both pointers may be null: dragging is then done by the shell alone, and there is no item to
    // report a click for.
    form.frameDragStrip = nullptr;
    form.frameCloseButton = nullptr;
    const QPoint start = Window().pos();
    const QPoint grip = start + QPoint(500, 10);
    Send(QEvent::MouseButtonPress, {500, 10}, Qt::LeftButton, grip);
    Send(QEvent::MouseMove, {500, 10}, Qt::LeftButton, grip + QPoint(30, 40));
    Send(QEvent::MouseButtonRelease, {500, 10}, Qt::LeftButton, grip + QPoint(30, 40));
    EXPECT_EQ(Window().pos(), start + QPoint(30, 40));
    Click({1015, 8});
    // Covers the drag as well, which without its control is not reported either.
    EXPECT_TRUE(sink.events.empty());
}

TEST_F(WindowFrameTest, TheBareFrameStillReachesTheForm) {
    Click({4, 400});
    // The dash stands for no item: outside the strip and the buttons, the frame passes the press,
    // release and click on to the form.
    EXPECT_EQ(sink.Lines(), (Lines{"-:Down", "-:Up", "-:Click"}));
}

}  // namespace
}  // namespace tandrel
