// Calling the player back: a form's request for attention makes its window ask the window system for attention while
// another window is active, and not while the player is at the table already.
#include "platform/qt/attention.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <vector>

#include "platform/qt/form_window.h"
#include "platform/qt/shell.h"
#include "recording_sink.h"

namespace tandrel {
namespace {

TEST(AttentionTest, OnlyNewRequestsOnAWindowThatIsNotActiveAskForAttention) {
    const struct {
        std::uint64_t requested;
        std::uint64_t answered;
        bool active;
        bool asks;
    } cases[] = {
        {0, 0, false, false}, {1, 0, false, true}, {1, 0, true, false},
        {1, 1, false, false}, {3, 1, false, true}, {3, 1, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NeedsAttention(c.requested, c.answered, c.active), c.asks)
            << c.requested << " requested, " << c.answered << " answered, active " << c.active;
    }
}

class AttentionWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        table.Place(0, 0, 6000, 4500);
        table.Show();
        shell.Sync();
        other.setWindowTitle(QStringLiteral("another program"));
        other.setGeometry(500, 0, 200, 150);
        other.show();
    }

    // Activates the window and runs the event loop until the window system says it is active.
    static bool Activate(QWidget& window) {
        window.activateWindow();
        QDeadlineTimer deadline(2000);
        while (!window.isActiveWindow() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return window.isActiveWindow();
    }

    ItemModel model;
    Form& table = model.AddForm("table");
    RecordingSink sink;
    std::vector<QWidget*> asked;
    Shell shell{model, sink, [this](QWidget& window) { asked.push_back(&window); }};
    QWidget other;
};

TEST_F(AttentionWindowTest, TheTableAsksWhileAnotherWindowIsActive) {
    ASSERT_TRUE(Activate(other));
    table.RequestAttention();
    shell.Sync();
    EXPECT_EQ(asked, (std::vector<QWidget*>{shell.WindowOf("table")}));

    // A sync without a new request asks nothing more.
    table.Touch();
    shell.Sync();
    EXPECT_EQ(asked.size(), 1u);

    table.RequestAttention();
    table.RequestAttention();
    shell.Sync();
    EXPECT_EQ(asked.size(), 2u) << "requests that arrive together ask once";
}

TEST_F(AttentionWindowTest, TheActiveTableDoesNotAsk) {
    ASSERT_TRUE(Activate(*shell.WindowOf("table")));
    table.RequestAttention();
    shell.Sync();
    EXPECT_TRUE(asked.empty());

    // Requests made while the player was at the table are not answered later.
    ASSERT_TRUE(Activate(other));
    shell.Sync();
    EXPECT_TRUE(asked.empty());
}

}  // namespace
}  // namespace tandrel
