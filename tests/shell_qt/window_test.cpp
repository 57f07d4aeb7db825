/*
 * Runs a Shell over an item model with one form and checks that the Qt windows follow the forms in
 * place, size, title, flags, opacity and visibility. A test changes a form, then either calls Sync
 * and reads the window at once, or leaves Sync out and runs the event loop until the change has
 * arrived. After a later change to a bare field such as topmost, the tests call Touch before Sync.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "platform/qt/form_surface.h"
#include "platform/qt/form_window.h"
#include "platform/qt/shell.h"
#include "recording_sink.h"

namespace tandrel {
namespace {

class WindowTest : public ::testing::Test {
  protected:
    FormWindow& Window(const std::string& name) {
        FormWindow* window = shell.WindowOf(name);
        EXPECT_NE(window, nullptr) << name;
        return *window;
    }

    // Runs the event loop until the condition holds or a second has gone by.
    template <typename Condition>
    bool WaitFor(Condition condition) {
        // The deadline is only looked at between rounds of event handling. The condition is tested
        // once more on return, so a change made by the last round still counts.
        QDeadlineTimer deadline(1000);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return condition();
    }

    // The shell is built from the model and the sink, so it is declared after them: it is
    // constructed last and destroyed first. The table form is already in the model by then.
    ItemModel model;
    Form& table = model.AddForm("table");
    RecordingSink sink;
    Shell shell{model, sink};
};

TEST_F(WindowTest, WindowFollowsTheFormsProperties) {
    table.caption = u"牛牛 - 第1桌";
    table.topmost = true;
    table.opacity = 128;
    table.Place(1500, 3000, 12000, 9000);
    table.Show();
    shell.Sync();
    FormWindow& window = Window("table");
    // Fifteen model units make one pixel: 1500 / 15 = 100, 3000 / 15 = 200, 12000 / 15 = 800 and
    // 9000 / 15 = 600.
    EXPECT_EQ(window.geometry(), QRect(100, 200, 800, 600));
    EXPECT_EQ(window.Surface().size(), QSize(800, 600));
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("牛牛 - 第1桌"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The tolerance is wider than one step of 1/255, about 0.004, so rounding to a byte does not
    // fail the check.
    EXPECT_NEAR(window.windowOpacity(), 128 / 255.0, 0.01);
    EXPECT_TRUE(window.isVisible());

    // Qt hides a visible widget when setWindowFlags is called on it, so the window has to be shown
    // again after this change.
    table.topmost = false;
    table.Touch();
    shell.Sync();
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible()) << "changing the flags must not leave the window hidden";

    table.minimized = true;
    table.Touch();
    shell.Sync();
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMinimized));
    table.minimized = false;
    table.Touch();
    shell.Sync();
    EXPECT_FALSE(window.windowState().testFlag(Qt::WindowMinimized));
    EXPECT_TRUE(window.isVisible());

    table.Hide();
    shell.Sync();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowTest, FormsAddedLaterGetWindows) {
    EXPECT_EQ(shell.WindowOf("result"), nullptr);
    Form& result = model.AddForm("result");
    result.Place(0, 0, 300, 450);
    shell.Sync();
    EXPECT_EQ(&Window("result").ModelForm(), &result);
    EXPECT_EQ(Window("result").geometry().size(), QSize(20, 30));
    EXPECT_EQ(&Window("table").ModelForm(), &table);
}

TEST_F(WindowTest, ChangesReachTheWindowsWithoutASyncCall) {
    table.Place(0, 0, 1500, 1500);
    table.Show();
    EXPECT_TRUE(WaitFor([&] { return shell.WindowOf("table")->isVisible(); }));
    model.AddForm("later").Show();
    // The window may not exist yet in the first rounds, so the null check has to come before
    // isVisible.
    EXPECT_TRUE(WaitFor([&] { return shell.WindowOf("later") != nullptr && shell.WindowOf("later")->isVisible(); }));
}

}  // namespace
}  // namespace tandrel
