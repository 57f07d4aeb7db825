/*
 * Sends synthetic mouse events straight to the surface of a form's window and compares the item
 * events that come out with expected "name:action" lines. The fixture lays out three pictures in
 * the model and syncs the shell once before the first event. Send builds one Qt event, Click pairs
 * a press with a release, and the shell hands the results to the recording sink. Tests that check
 * in steps clear the sink's events in between.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include "platform/qt/form_surface.h"
#include "platform/qt/form_window.h"
#include "platform/qt/shell.h"
#include "recording_sink.h"

namespace tandrel {
namespace {

using Lines = std::vector<std::string>;

// A 200x100 form: "low" at (10,10) 60x40, "high" above it at (40,20) 60x40, "far" alone at (150,10) 20x20.
class MouseTest : public ::testing::Test {
protected:
    MouseTest() {
        // Place takes twips while Move takes pixels, so only the form's size needs the factor.
        form.Place(0, 0, 200 * kTwipsPerPixel, 100 * kTwipsPerPixel);
        form.Move(low, 10, 10, 60, 40);
        form.Move(high, 40, 20, 60, 40);
        form.Move(far, 150, 10, 20, 20);
        // Has to run before Surface() is called, which dereferences the window it looks up by
        // name.
        shell.Sync();
    }

    FormSurface& Surface() { return shell.WindowOf("table")->Surface(); }

    void Send(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
        // Qt gives the held buttons as they stand after the event: a press includes its own
        // button, a release no longer does. A move has no button of its own, and here none is held
        // during it.
        Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button;
        QMouseEvent event(type, at, Surface().mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                          Qt::NoModifier);
        // Delivered synchronously, so the sink can be read as soon as Send returns, without
        // running an event loop.
        QCoreApplication::sendEvent(&Surface(), &event);
    }
    void Click(QPointF at, Qt::MouseButton button = Qt::LeftButton) {
        Send(QEvent::MouseButtonPress, at, button);
        Send(QEvent::MouseButtonRelease, at, button);
    }

    ItemModel model;
    Form& form = model.AddForm("table");
    Item& low = form.Add("low", ItemKind::Picture, 3);
    Item& high = form.Add("high", ItemKind::Picture);
    Item& far = form.Add("far", ItemKind::Picture);
    RecordingSink sink;
    Shell shell{model, sink};
};

TEST_F(MouseTest, ClickReachesTheTopmostItemWithItsPlace) {
    // The point lies in both low (x 10 to 70) and high (x 40 to 100); high was added later and
    // wins. Its place is reported in form pixels, not from the item's corner, which would give
    // 10.5 and 10.25.
    Click({50.5, 30.25});
    EXPECT_EQ(sink.Lines(), (Lines{"high:Down", "high:Up", "high:Click"}));
    for (const ItemEvent& event : sink.events) {
        EXPECT_EQ(event.form, &form);
        EXPECT_EQ(event.item, &high);
        EXPECT_EQ(event.button, 1);
        EXPECT_DOUBLE_EQ(event.x, 50.5);
        EXPECT_DOUBLE_EQ(event.y, 30.25);
    }
    sink.events.clear();
    Click({15, 15});
    EXPECT_EQ(sink.Lines(), (Lines{"low:Down", "low:Up", "low:Click"}));
    EXPECT_EQ(sink.events[0].item, &low);
}

TEST_F(MouseTest, ButtonsAreReportedOneTwoFour) {
    const std::pair<Qt::MouseButton, int> buttons[] = {
        {Qt::LeftButton, 1}, {Qt::RightButton, 2}, {Qt::MiddleButton, 4}};
    for (auto [button, code] : buttons) {
        sink.events.clear();
        Click({155, 15}, button);
        ASSERT_EQ(sink.Lines(), (Lines{"far:Down", "far:Up", "far:Click"}));
        for (const ItemEvent& event : sink.events) EXPECT_EQ(event.button, code);
    }
}

TEST_F(MouseTest, DisabledAndHiddenItemsLetTheMouseThrough) {
    form.SetEnabled(high, false);
    Click({50, 30});
    EXPECT_EQ(sink.Lines(), (Lines{"low:Down", "low:Up", "low:Click"}));

    sink.events.clear();
    // Enabled again before it is hidden, so that hiding alone has to let the second click through.
    form.SetEnabled(high, true);
    form.SetVisible(high, false);
    Click({50, 30});
    EXPECT_EQ(sink.Lines(), (Lines{"low:Down", "low:Up", "low:Click"}));
}

TEST_F(MouseTest, DisabledItemAloneGetsNothingAndTheFormGetsTheClick) {
    form.SetEnabled(far, false);
    Click({155, 15});
    EXPECT_EQ(sink.Lines(), (Lines{"-:Down", "-:Up", "-:Click"}));
}

// The pressed item keeps the mouse until the release: low gets the Up although x is 155, far
// outside its own 10 to 70, and far gets nothing.
TEST_F(MouseTest, ReleaseOnAnotherItemEndsThePressWithoutAClick) {
    Send(QEvent::MouseButtonPress, {15, 15});
    Send(QEvent::MouseButtonRelease, {155, 15});
    EXPECT_EQ(sink.Lines(), (Lines{"low:Down", "low:Up"}));
    EXPECT_DOUBLE_EQ(sink.events[1].x, 155);
}

TEST_F(MouseTest, DoubleClickGivesOneClickThenTheDoubleClick) {
    Send(QEvent::MouseButtonPress, {155, 15});
    Send(QEvent::MouseButtonRelease, {155, 15});
    // Qt sends the second press of a double click as this event type, so no second Down is
    // expected, and the release after it gives an Up without another Click.
    Send(QEvent::MouseButtonDblClick, {155, 15});
    Send(QEvent::MouseButtonRelease, {155, 15});
    EXPECT_EQ(sink.Lines(), (Lines{"far:Down", "far:Up", "far:Click", "far:DoubleClick", "far:Up"}));
}

// Leave comes once, before the Move of whatever is entered next. (120, 80) is bare form, shown as
// "-", and going from there to far gives no Leave for the form.
TEST_F(MouseTest, MovesReportTheItemUnderTheMouseAndTheItemLeft) {
    Send(QEvent::MouseMove, {15, 15});
    Send(QEvent::MouseMove, {16, 15});
    Send(QEvent::MouseMove, {50, 30});
    Send(QEvent::MouseMove, {120, 80});
    Send(QEvent::MouseMove, {155, 15});
    EXPECT_EQ(sink.Lines(),
              (Lines{"low:Move", "low:Move", "low:Leave", "high:Move", "high:Leave", "-:Move", "far:Move"}));
    EXPECT_EQ(sink.events[0].button, 0);
}

TEST_F(MouseTest, HandCursorShowsOnlyOverItemsThatAskForIt) {
    high.handCursor = true;
    form.Touch();
    Send(QEvent::MouseMove, {50, 30});
    // Qt sets this attribute in setCursor and clears it in unsetCursor, so it tells a cursor that
    // was taken away from one replaced by an arrow.
    EXPECT_TRUE(Surface().testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(Surface().cursor().shape(), Qt::PointingHandCursor);
    Send(QEvent::MouseMove, {15, 15});
    EXPECT_FALSE(Surface().testAttribute(Qt::WA_SetCursor));
    EXPECT_NE(Surface().cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(MouseTest, ListsAndTextBoxesLieAboveEveryPictureWhateverTheirOrder) {
    Item& lines = form.Add("lines", ItemKind::List);
    Item& chat = form.Add("chat", ItemKind::TextBox);
    form.Move(lines, 0, 0, 30, 30);
    form.Move(chat, 140, 0, 30, 30);
    form.SendToBack(lines);
    form.SendToBack(chat);
    form.BringToFront(low);
    form.BringToFront(far);
    Click({15, 15});
    Click({155, 15});
    // Outside both child windows, low and high overlap here; low was brought to the front and gets
    // the click.
    Click({50, 30});
    EXPECT_EQ(sink.Lines(), (Lines{"lines:Down", "lines:Up", "lines:Click", "chat:Down", "chat:Up", "chat:Click",
                                   "low:Down", "low:Up", "low:Click"}));
    sink.events.clear();
    // Between child windows the stacking order decides; a hidden one lets the mouse through to the picture.
    form.Move(chat, 10, 10, 30, 30);
    form.BringToFront(chat);
    // (20, 20) lies in lines (0 to 30), chat (10 to 40) and low (10 to 70) at once, so one point
    // shows each change of order.
    Click({20, 20});
    form.BringToFront(lines);
    Click({20, 20});
    form.SetVisible(lines, false);
    form.SetVisible(chat, false);
    Click({20, 20});
    EXPECT_EQ(sink.Lines(), (Lines{"chat:Down", "chat:Up", "chat:Click", "lines:Down", "lines:Up", "lines:Click",
                                   "low:Down", "low:Up", "low:Click"}));
}

TEST_F(MouseTest, ItemsMovedInTheModelAreHitWhereTheyNowAre) {
    form.Move(far, 0, 70, 20, 20);
    // No Sync comes between the Move and the click, so the hit test has to go by the model's
    // present places.
    Click({5, 75});
    Click({155, 15});
    EXPECT_EQ(sink.Lines(), (Lines{"far:Down", "far:Up", "far:Click", "-:Down", "-:Up", "-:Click"}));
}

}  // namespace
}  // namespace tandrel
