// The caret of a focused text box blinks while the player types and rests, shown and still, once the table has been
// left alone: a resting box gets no blink timer events, and the next key sets it blinking again.
#include "platform/qt/caret_rest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>

namespace tandrel {
namespace {

// Counts the timer events a widget and its helpers get: a blinking caret is one every half blink, delivered to the
// box's line control.
class TimerEvents : public QObject {
public:
    explicit TimerEvents(QObject& watched) {
        watched.installEventFilter(this);
        for (QObject* helper : watched.findChildren<QObject*>()) helper->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer) ++count;
        return false;
    }
};

class CaretRestTest : public ::testing::Test {
protected:
    void SetUp() override {
        box.show();
        box.activateWindow();
        box.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    }

    // The timer events the box gets while the program's events run for so long of real time.
    int BlinksOver(int ms) {
        TimerEvents blinks(box);
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return blinks.count;
    }

    // Whether the box gets a blink within a few periods (a loaded machine may be late with the first).
    bool Blinks(int blink) {
        TimerEvents blinks(box);
        return QTest::qWaitFor([&blinks] { return blinks.count >= 1; }, 5 * blink);
    }

    // A long rest, so that only the test decides when the caret rests.
    CaretRest rest{600000};
    QLineEdit box;
};

TEST_F(CaretRestTest, ARestingCaretGetsNoBlinkAndAKeySetsItBlinkingAgain) {
    const int blink = QGuiApplication::styleHints()->cursorFlashTime();
    ASSERT_GT(blink, 0);
    EXPECT_FALSE(rest.Resting());
    EXPECT_TRUE(Blinks(blink)) << "a box the player is at blinks";

    rest.Rest();
    EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), 0);
    EXPECT_EQ(BlinksOver(blink + blink / 2), 0) << "a resting caret wakes nothing";

    QTest::keyClick(&box, Qt::Key_A);
    EXPECT_FALSE(rest.Resting());
    EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), blink);
    EXPECT_EQ(box.text(), QStringLiteral("a"));
    EXPECT_TRUE(Blinks(blink)) << "typing brings the blink back";
}

TEST(CaretRestEndTest, TheBlinkIsThePlatformsAgainWhenTheRestGoes) {
    const int blink = QGuiApplication::styleHints()->cursorFlashTime();
    {
        CaretRest rest(600000);
        rest.Rest();
    }
    EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), blink);
}

}  // namespace
}  // namespace tandrel
