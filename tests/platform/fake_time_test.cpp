/*
 * Checks the virtual clock that drives timers, scheduled events, waits and sleeps in the tests.
 * Advance and WaitEvents move the tick forward and run what falls due, in order of due time;
 * SleepSeconds moves it without running anything, leaving the overdue work to the next Advance.
 * Callbacks may wait, restart, replace or destroy timers, including their own, and a timer is not
 * entered again while its callback runs. The fixture logs each firing with its tick, so both order
 * and moment can be compared.
 */
#include "platform/fake/fake_time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tandrel {
namespace {

// What fired, and when on the tick.
using Firing = std::pair<std::int64_t, std::string>;

class FakeTimeTest : public ::testing::Test {
  protected:
    std::unique_ptr<Timer> StartTimer(const std::string& name, int interval) {
        auto timer = time.CreateTimer();
        timer->SetInterval(interval);
        // The name is captured by value because the callback outlives this call's argument.
        timer->SetTick([this, name] { Record(name); });
        timer->SetEnabled(true);
        return timer;
    }
    // Reads the clock at the moment of the call, so overdue work is logged at the tick when it
    // ran, not when it was due.
    void Record(const std::string& name) { fired.emplace_back(time.TickMs(), name); }
    std::vector<std::int64_t> TicksOf(const std::string& name) const {
        std::vector<std::int64_t> ticks;
        for (const auto& [tick, who] : fired) {
            if (who == name) ticks.push_back(tick);
        }
        return ticks;
    }

    FakeTime time;
    std::vector<Firing> fired;
};

// The same timers over the same second, whatever the size of the steps the test takes.
class FakeTimeStepTest : public FakeTimeTest, public ::testing::WithParamInterface<std::int64_t> {};

TEST_P(FakeTimeStepTest, TimersFireInDueOrderWithTiesInStartOrder) {
    // All four timers meet at 1050, the least common multiple of 30, 50 and 70. The fastest one is
    // started last, so it comes last in every tie, as at 150, which gives a, b, d.
    const std::vector<std::pair<std::string, int>> timers = {{"a", 30}, {"b", 50}, {"c", 70}, {"d", 1}};
    std::vector<std::unique_ptr<Timer>> owned;
    for (const auto& [name, interval] : timers) owned.push_back(StartTimer(name, interval));

    for (std::int64_t done = 0; done < 1050; done += GetParam()) time.Advance(GetParam());

    std::vector<Firing> expected;
    for (std::int64_t tick = 1; tick <= 1050; ++tick) {
        for (const auto& [name, interval] : timers) {
            if (tick % interval == 0) expected.emplace_back(tick, name);
        }
    }
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(time.TickMs(), 1050);
}

// Each step size divides 1050, so the loop ends exactly there: 1050, 150, 21 and 1 steps.
INSTANTIATE_TEST_SUITE_P(StepSizes, FakeTimeStepTest, ::testing::Values(1, 7, 50, 1050));

TEST_F(FakeTimeTest, TiesFollowTheOrderOfStartingNotOfCreation) {
    auto first = time.CreateTimer();
    auto second = time.CreateTimer();
    first->SetInterval(100);
    second->SetInterval(100);
    first->SetTick([this] { Record("first"); });
    second->SetTick([this] { Record("second"); });
    second->SetEnabled(true);
    first->SetEnabled(true);
    auto event = [this] { Record("event"); };
    // Scheduled after both timers were started, so it comes last of the three at 100. The timers
    // keep their order at 200, which shows that firing again does not reshuffle them.
    time.At(100, event);

    time.Advance(200);

    EXPECT_EQ(fired,
              (std::vector<Firing>{{100, "second"}, {100, "first"}, {100, "event"}, {200, "second"}, {200, "first"}}));
}

TEST_F(FakeTimeTest, OneMillisecondTimerFiresOncePerMillisecondEvenAfterAJump) {
    auto fast = StartTimer("fast", 1);
    time.Advance(250);
    time.SleepSeconds(0.5);
    // The sleep takes the tick from 250 to 750 and misses 500 firings. One firing at 750 stands
    // for them all, then the period goes on at 751.
    time.Advance(0);  // the ticks missed in the sleep are made up by one
    time.Advance(3);

    std::vector<std::int64_t> expected;
    for (std::int64_t tick = 1; tick <= 250; ++tick) expected.push_back(tick);
    expected.insert(expected.end(), {750, 751, 752, 753});
    EXPECT_EQ(TicksOf("fast"), expected);
}

TEST_F(FakeTimeTest, WaitInsideATickRunsOtherTimersButNeverThatTimerAgain) {
    std::int64_t waitEnded = 0;
    auto waiting = time.CreateTimer();
    waiting->SetInterval(100);
    waiting->SetTick([&] {
        Record("waiting");
        // The wait is made in the first tick alone, so the later ticks show the timer's normal
        // rhythm.
        if (waitEnded == 0) {
            time.WaitEvents(1);
            waitEnded = time.TickMs();
        }
    });
    waiting->SetEnabled(true);
    auto other = StartTimer("other", 30);

    time.Advance(1300);

    EXPECT_EQ(waitEnded, 1101);  // more than one second after 100
    // Its ticks at 200 .. 1100 fell in its own wait and are skipped; its period keeps its phase.
    EXPECT_EQ(TicksOf("waiting"), (std::vector<std::int64_t>{100, 1200, 1300}));
    std::vector<std::int64_t> expectedOther;
    for (std::int64_t tick = 30; tick <= 1300; tick += 30) expectedOther.push_back(tick);
    EXPECT_EQ(TicksOf("other"), expectedOther);
}

TEST_F(FakeTimeTest, NestedWaitsEndInnerFirstAndReenterNeitherTimer) {
    int outerTicks = 0;
    int innerTicks = 0;
    auto outer = time.CreateTimer();
    outer->SetInterval(100);
    outer->SetTick([&] {
        Record("outer");
        // The first outer tick starts at 100 and its wait ends at 1101. Within it the inner timer
        // fires at 250 and waits until 751, so the inner wait ends first and its ticks at 500 and
        // 750 are skipped.
        if (++outerTicks == 1) {
            time.WaitEvents(1);
            Record("outer done");
        }
    });
    auto inner = time.CreateTimer();
    inner->SetInterval(250);
    inner->SetTick([&] {
        Record("inner");
        if (++innerTicks == 1) {
            time.WaitEvents(0.5);
            Record("inner done");
        }
    });
    outer->SetEnabled(true);
    inner->SetEnabled(true);
    auto steady = StartTimer("steady", 40);

    time.Advance(1200);

    EXPECT_EQ(TicksOf("outer done"), std::vector<std::int64_t>{1101});
    EXPECT_EQ(TicksOf("inner done"), std::vector<std::int64_t>{751});
    EXPECT_EQ(TicksOf("outer"), (std::vector<std::int64_t>{100, 1200}));
    // Inside the outer wait, the inner timer still fires once its own wait is over.
    EXPECT_EQ(TicksOf("inner"), (std::vector<std::int64_t>{250, 1000}));
    // 1200 / 40 is 30, so the steady timer misses nothing while the two waits are nested.
    EXPECT_EQ(TicksOf("steady").size(), 30u);
    // Waits are logged in the order they begin, so the outer one comes first although it ends
    // last.
    EXPECT_EQ(time.WaitLog(), (std::vector<double>{1, 0.5}));
}

TEST_F(FakeTimeTest, PumpThatStopsItselfForItsTickKeepsAFiftyMillisecondPeriod) {
    auto pump = time.CreateTimer();
    pump->SetInterval(50);
    pump->SetTick([&] {
        // Stopping and starting again counts the period from now. The callback takes no virtual
        // time, so now is still the due moment and the next tick comes exactly 50 later.
        pump->SetEnabled(false);
        Record("pump");
        pump->SetEnabled(true);
    });
    pump->SetEnabled(true);

    time.Advance(1000);

    std::vector<std::int64_t> expected;
    for (std::int64_t tick = 50; tick <= 1000; tick += 50) expected.push_back(tick);
    EXPECT_EQ(TicksOf("pump"), expected);
}

TEST_F(FakeTimeTest, RestartingRulesForEnabledTimers) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(Timer&);
        std::vector<std::int64_t> expected;
    };
    // The change comes at 250, halfway between two ticks. A timer that keeps its phase fires next
    // at 300, one that starts over at 350. Setting the same interval of 100 again counts as a new
    // interval.
    const Case cases[] = {
        {"enabling again keeps the phase", [](Timer& t) { t.SetEnabled(true); }, {100, 200, 300, 400}},
        {"a new interval starts from now", [](Timer& t) { t.SetInterval(100); }, {100, 200, 350, 450}},
        {"stopping and starting starts from now",
         [](Timer& t) {
             t.SetEnabled(false);
             t.SetEnabled(true);
         },
         {100, 200, 350, 450}},
        {"an interval of 0 never fires", [](Timer& t) { t.SetInterval(0); }, {100, 200}},
    };
    for (const Case& c : cases) {
        // A fresh clock gives each case the same start at tick 0.
        FakeTime clock;
        std::vector<std::int64_t> ticks;
        auto timer = clock.CreateTimer();
        timer->SetInterval(100);
        timer->SetTick([&] { ticks.push_back(clock.TickMs()); });
        timer->SetEnabled(true);
        clock.Advance(250);
        c.change(*timer);
        // Ends at 450, and a tick due exactly at the end still fires.
        clock.Advance(200);
        EXPECT_EQ(ticks, c.expected) << c.what;
    }
}

TEST_F(FakeTimeTest, SleepRunsNothingAndWhatFellDueRunsOnTheNextAdvance) {
    auto timer = StartTimer("timer", 10);
    time.At(100, [this] { Record("event"); });
    time.At(1490, [this] { Record("late event"); });

    time.SleepSeconds(1.5);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(time.TickMs(), 1500);

    // Advancing by 0 runs the overdue work in order of due time: the timer since 10, then the
    // events of 100 and 1490. All of them read 1500, and the timer's 150 missed ticks become one.
    time.Advance(0);
    time.Advance(10);
    EXPECT_EQ(fired, (std::vector<Firing>{{1500, "timer"}, {1500, "event"}, {1500, "late event"}, {1510, "timer"}}));
    EXPECT_EQ(time.SleepLog(), std::vector<double>{1.5});
}

TEST_F(FakeTimeTest, HowFarWaitsAndSleepsMoveTheClock) {
    struct Case {
        double seconds;
        std::int64_t waitMs;
        std::int64_t sleepMs;
    };
    // A wait ends on the first whole millisecond past the requested time, so 2.6 ms gives 3 and
    // exactly 3000 ms gives 3001. A sleep rounds to the nearest, so 2.6 ms gives 3 and 1.4 ms
    // gives 1. A negative time moves neither.
    const Case cases[] = {
        {3, 3001, 3000}, {0, 1, 0}, {0.3, 301, 300}, {0.29, 291, 290}, {0.0026, 3, 3}, {0.0014, 2, 1}, {-1, 0, 0},
    };
    for (const Case& c : cases) {
        FakeTime waiting;
        waiting.WaitEvents(c.seconds);
        EXPECT_EQ(waiting.TickMs(), c.waitMs) << "wait " << c.seconds;
        FakeTime sleeping;
        sleeping.SleepSeconds(c.seconds);
        EXPECT_EQ(sleeping.TickMs(), c.sleepMs) << "sleep " << c.seconds;
    }
}

TEST_F(FakeTimeTest, WallClockWrapsAtMidnightWhileTheTickKeepsRising) {
    // The first argument sets the wall clock and the second the tick, so the two start apart and
    // can be told from each other.
    FakeTime late(86398, 5000);  // 23:59:58
    std::vector<std::pair<double, std::int64_t>> readings;
    auto second = late.CreateTimer();
    second->SetInterval(1000);
    second->SetTick([&] { readings.emplace_back(late.SecondsSinceMidnight(), late.TickMs()); });
    second->SetEnabled(true);

    late.Advance(3500);

    EXPECT_EQ(readings, (std::vector<std::pair<double, std::int64_t>>{{86399, 6000}, {0, 7000}, {1, 8000}}));
    // 86398 + 3.5 is 86401.5, which is 1.5 seconds into the next day.
    EXPECT_DOUBLE_EQ(late.SecondsSinceMidnight(), 1.5);
}

TEST_F(FakeTimeTest, WallClockCanBeSetWithoutMovingTheTick) {
    // The wall clock starts at 10:00 unless told otherwise.
    EXPECT_DOUBLE_EQ(time.SecondsSinceMidnight(), 36000);
    time.Advance(1250);
    EXPECT_DOUBLE_EQ(time.SecondsSinceMidnight(), 36001.25);
    // Values outside one day are brought back into it: 86459.5 becomes 59.5, and -1 becomes 86399,
    // the last second of the day.
    time.SetSecondsSinceMidnight(86400 + 59.5);
    EXPECT_EQ(time.TickMs(), 1250);
    EXPECT_DOUBLE_EQ(time.SecondsSinceMidnight(), 59.5);
    time.SetSecondsSinceMidnight(-1);
    EXPECT_DOUBLE_EQ(time.SecondsSinceMidnight(), 86399);
}

TEST_F(FakeTimeTest, TimerDestroyedInAnotherTimersTickNeverFiresAgain) {
    std::unique_ptr<Timer> victim;
    auto killer = time.CreateTimer();
    killer->SetInterval(10);
    killer->SetTick([&] {
        Record("killer");
        // Both timers are due at 10. The killer was started first, so it runs first and the victim
        // is gone before its turn in that same millisecond.
        victim.reset();
    });
    killer->SetEnabled(true);
    victim = StartTimer("victim", 10);  // due at the same moment, but after the killer

    time.Advance(30);

    EXPECT_TRUE(TicksOf("victim").empty());
    EXPECT_EQ(TicksOf("killer"), (std::vector<std::int64_t>{10, 20, 30}));
}

TEST_F(FakeTimeTest, TimerDestroyedInsideItsOwnTickEvenWhileWaiting) {
    std::unique_ptr<Timer> self = time.CreateTimer();
    std::unique_ptr<Timer> executioner;
    self->SetInterval(10);
    self->SetTick([&] {
        Record("self");
        // The wait begins at 10 and ends at 111, while the timer is destroyed at 50. The callback
        // still uses its captures after that, so the clock has to keep the running callback alive
        // without its timer.
        time.WaitEvents(0.1);  // the executioner destroys this timer meanwhile
        Record("self after wait");
        self.reset();  // and resetting an empty one is harmless
    });
    self->SetEnabled(true);
    executioner = time.CreateTimer();
    executioner->SetInterval(50);
    executioner->SetTick([&] {
        Record("executioner");
        // From 100 on this resets a pointer that is already empty.
        self.reset();
    });
    executioner->SetEnabled(true);

    time.Advance(200);

    EXPECT_EQ(TicksOf("self"), std::vector<std::int64_t>{10});
    EXPECT_EQ(TicksOf("self after wait"), std::vector<std::int64_t>{111});
    EXPECT_EQ(TicksOf("executioner"), (std::vector<std::int64_t>{50, 100, 150, 200}));
}

TEST_F(FakeTimeTest, TickMayReplaceItsOwnCallback) {
    auto timer = time.CreateTimer();
    timer->SetInterval(10);
    timer->SetTick([&] {
        Record("old");
        // The old callback is replaced while it runs. It finishes its own tick, and the new one
        // takes over from the next.
        timer->SetTick([&] { Record("new"); });
    });
    timer->SetEnabled(true);
    time.Advance(30);
    EXPECT_EQ(fired, (std::vector<Firing>{{10, "old"}, {20, "new"}, {30, "new"}}));
}

TEST_F(FakeTimeTest, TimersOutliveTheClockSafely) {
    std::unique_ptr<Timer> timer;
    {
        FakeTime shortLived;
        timer = shortLived.CreateTimer();
        timer->SetInterval(10);
        timer->SetEnabled(true);
    }
    // With the clock gone the timer can no longer fire, but its setters must still work and its
    // settings must read back.
    timer->SetEnabled(false);
    timer->SetInterval(20);
    timer->SetEnabled(true);
    EXPECT_TRUE(timer->Enabled());
    EXPECT_EQ(timer->Interval(), 20);
}

TEST_F(FakeTimeTest, EventsScheduledInsideEventsRunInTheSameAdvanceWhenDue) {
    time.At(10, [this] {
        Record("first");
        // A delay of 0 set from inside an event runs at the same tick, before the clock moves on
        // to the event at 12. The delay of 500 falls due at 510, beyond the 100 advanced, and does
        // not run.
        time.After(0, [this] { Record("same moment"); });
        time.After(5, [this] { Record("later"); });
        time.After(500, [this] { Record("too late"); });
    });
    time.At(12, [this] { Record("between"); });

    time.Advance(100);

    EXPECT_EQ(fired, (std::vector<Firing>{{10, "first"}, {10, "same moment"}, {12, "between"}, {15, "later"}}));
}

}  // namespace
}  // namespace tandrel
