// Real timers on a real event loop: a few short waits with wide margins.
#include "platform/qt/qt_timer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_waits.h"

namespace tandrel {
namespace {

// Ticks arrive only while the event loop runs, which here means inside WaitEvents, so the tests
// can read their counters between waits without locking.
class QtTimerTest : public ::testing::Test {
protected:
    QtTimerFactory factory;
    QtWaits waits;
};

TEST_F(QtTimerTest, FiresAboutOncePerIntervalWhileEnabled) {
    std::unique_ptr<Timer> timer = factory.CreateTimer();
    int ticks = 0;
    timer->SetTick([&] { ++ticks; });
    timer->SetInterval(20);
    timer->SetEnabled(true);
    waits.WaitEvents(0.25);
    // 250 ms hold 12 full intervals of 20 ms. The upper bound allows one more, and the lower one
    // leaves room for a busy machine.
    EXPECT_GE(ticks, 5);
    EXPECT_LE(ticks, 13);

    timer->SetEnabled(false);
    const int stoppedAt = ticks;
    // Three intervals long, so a timer that was still running would have ticked again.
    waits.WaitEvents(0.06);
    EXPECT_EQ(ticks, stoppedAt);
    EXPECT_FALSE(timer->Enabled());
}

TEST_F(QtTimerTest, ZeroIntervalNeverFires) {
    std::unique_ptr<Timer> timer = factory.CreateTimer();
    int ticks = 0;
    timer->SetTick([&] { ++ticks; });
    // No interval was set, so it is still zero. A plain QTimer with interval zero would fire on
    // every pass of the event loop; this timer must stay enabled yet silent.
    timer->SetEnabled(true);
    waits.WaitEvents(0.03);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(timer->Enabled());
}

TEST_F(QtTimerTest, StoppingInsideTheTickFiresOnce) {
    std::unique_ptr<Timer> timer = factory.CreateTimer();
    int ticks = 0;
    timer->SetTick([&] {
        ++ticks;
        timer->SetEnabled(false);
    });
    timer->SetInterval(5);
    timer->SetEnabled(true);
    // Time for about 16 intervals, so a stop that came too late would show as a count above one.
    waits.WaitEvents(0.08);
    EXPECT_EQ(ticks, 1);
}

// The tick's own closure (and what it captured) must stay usable after it destroyed its timer.
TEST_F(QtTimerTest, DestroyingTheTimerInsideItsTickIsSafe) {
    std::unique_ptr<Timer> timer = factory.CreateTimer();
    // The closure holds its own copy of this pointer and reads it after timer.reset(), so a
    // closure destroyed together with its timer would be caught using freed memory. The outer copy
    // keeps the count alive for the check at the end.
    auto ticks = std::make_shared<int>(0);
    timer->SetTick([&timer, ticks] {
        timer.reset();
        ++*ticks;
    });
    timer->SetInterval(5);
    timer->SetEnabled(true);
    waits.WaitEvents(0.08);
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(*ticks, 1);
}

TEST_F(QtTimerTest, ReplacingTheTickInsideTheTickIsSafe) {
    std::unique_ptr<Timer> timer = factory.CreateTimer();
    std::vector<int> fired;
    auto marker = std::make_shared<int>(1);
    timer->SetTick([&, marker] {
        // This replaces the closure that is running at the moment. The outer closure still reads
        // its captured marker afterwards, so it must outlive the replacement. The new tick first
        // runs one interval later and then stops the timer, which gives exactly 1, 2.
        timer->SetTick([&] {
            fired.push_back(2);
            timer->SetEnabled(false);
        });
        fired.push_back(*marker);
    });
    timer->SetInterval(5);
    timer->SetEnabled(true);
    waits.WaitEvents(0.08);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
}

// Interval 400 ms, enabled again at 200 ms: with its phase kept it fires near 400 ms, restarted it would wait
// until near 600 ms.
TEST_F(QtTimerTest, EnablingARunningTimerKeepsItsPhase) {
    std::unique_ptr<Timer> timer = factory.CreateTimer();
    QElapsedTimer elapsed;
    qint64 firstTickMs = -1;
    timer->SetTick([&] {
        firstTickMs = elapsed.elapsed();
        timer->SetEnabled(false);
    });
    timer->SetInterval(400);
    elapsed.start();
    timer->SetEnabled(true);
    QObject context;
    QTimer::singleShot(200, &context, [&] { timer->SetEnabled(true); });
    // Longer than the 600 ms a restarted timer would need, so a lost phase shows as a late tick
    // and not as a missing one.
    waits.WaitEvents(0.7);
    // The start value of -1 also fails here, should the timer never fire.
    EXPECT_GE(firstTickMs, 390);
    EXPECT_LT(firstTickMs, 500);
}

TEST_F(QtTimerTest, NewIntervalOnARunningTimerStartsAFullInterval) {
    std::unique_ptr<Timer> timer = factory.CreateTimer();
    QElapsedTimer elapsed;
    qint64 firstTickMs = -1;
    timer->SetTick([&] {
        firstTickMs = elapsed.elapsed();
        timer->SetEnabled(false);
    });
    timer->SetInterval(200);
    elapsed.start();
    timer->SetEnabled(true);
    QObject context;
    // The same 200 ms are set again on purpose: even an unchanged value starts a new interval. The
    // tick is then due at 150 + 200 = 350 ms, where an undisturbed timer would fire at 200 ms.
    QTimer::singleShot(150, &context, [&] { timer->SetInterval(200); });
    waits.WaitEvents(0.5);
    EXPECT_GE(firstTickMs, 340);
}

TEST(QtWaitsTest, WaitEventsRunsTimersAndReturnsJustAfterTheTime) {
    QtWaits waits;
    QtClock clock;
    bool fired = false;
    QObject context;
    QTimer::singleShot(20, &context, [&] { fired = true; });
    const std::int64_t start = clock.TickMs();
    waits.WaitEvents(0.1);
    const std::int64_t waited = clock.TickMs() - start;
    EXPECT_TRUE(fired);
    EXPECT_GE(waited, 100);
    EXPECT_LT(waited, 300);
}

TEST(QtWaitsTest, WaitEventsOfZeroRunsWhatIsPending) {
    QtWaits waits;
    bool fired = false;
    QObject context;
    QTimer::singleShot(0, &context, [&] { fired = true; });
    // A wait of zero still makes a pass over the event loop, enough for a timer that is already
    // due.
    waits.WaitEvents(0);
    EXPECT_TRUE(fired);
}

TEST(QtWaitsTest, SleepSecondsRunsNothing) {
    QtWaits waits;
    QtClock clock;
    bool fired = false;
    QObject context;
    QTimer::singleShot(0, &context, [&] { fired = true; });
    const std::int64_t start = clock.TickMs();
    waits.SleepSeconds(0.05);
    EXPECT_GE(clock.TickMs() - start, 50);
    EXPECT_FALSE(fired);
    // The timer was only held back by the sleep, not lost: the first pass of the event loop
    // delivers it.
    waits.WaitEvents(0);
    EXPECT_TRUE(fired);
}

}  // namespace
}  // namespace tandrel
