// Calling the player back on X11: a turn while another window is active sets the table window's urgency hint, which
// the window manager shows until the player activates the table; a turn at the active table leaves it alone.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QString>
#include <QWidget>

#include "platform/qt/form_window.h"
#include "platform/qt/shell.h"
#include "view/item_model.h"

namespace tandrel {
namespace {

class NoEvents : public ItemEventSink {
public:
    void OnItemEvent(const ItemEvent&) override {}
    void OnKey(const KeyEvent&) override {}
    void OnTextChanged(const TextChangeEvent&) override {}
};

// The window's WM_HINTS as xprop prints them.
QString WmHints(QWidget& window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("WM_HINTS")});
    xprop.waitForFinished();
    return QString::fromLocal8Bit(xprop.readAllStandardOutput());
}

bool Urgent(QWidget& window) { return WmHints(window).contains(QStringLiteral("urgency hint bit is set")); }

// Runs the event loop until the condition holds or two seconds have gone by.
template <typename Condition>
bool WaitFor(Condition condition) {
    QDeadlineTimer deadline(2000);
    while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

class UrgencyOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        table.Place(0, 0, 6000, 4500);
        table.Show();
        shell.Sync();
        other.setWindowTitle(QStringLiteral("another program"));
        other.setGeometry(500, 0, 200, 150);
        other.show();
    }

    QWidget& TableWindow() { return *shell.WindowOf("table"); }

    static bool Activate(QWidget& window) {
        window.activateWindow();
        return WaitFor([&] { return window.isActiveWindow(); });
    }

    ItemModel model;
    Form& table = model.AddForm("table");
    NoEvents sink;
    Shell shell{model, sink};
    QWidget other;
};

TEST_F(UrgencyOnX11, ATurnWhileAnotherWindowIsActiveSetsTheHintUntilThePlayerComes) {
    ASSERT_TRUE(Activate(other));
    ASSERT_FALSE(Urgent(TableWindow())) << WmHints(TableWindow()).toStdString();
    table.RequestAttention();
    shell.Sync();
    EXPECT_TRUE(WaitFor([&] { return Urgent(TableWindow()); })) << WmHints(TableWindow()).toStdString();

    ASSERT_TRUE(Activate(TableWindow()));
    EXPECT_TRUE(WaitFor([&] { return !Urgent(TableWindow()); })) << WmHints(TableWindow()).toStdString();
}

TEST_F(UrgencyOnX11, ATurnAtTheActiveTableLeavesTheHintAlone) {
    ASSERT_TRUE(Activate(TableWindow()));
    table.RequestAttention();
    shell.Sync();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Urgent(TableWindow())) << WmHints(TableWindow()).toStdString();
}

}  // namespace
}  // namespace tandrel
