// Virtual time for tests: one clock behind the Clock, TimerFactory and Waits ports. Nothing moves until a test
// calls Advance or the core waits; then every timer tick and scheduled event that falls due runs in time order, so
// a minute of play runs in microseconds and the same way every time.
//
// Rules the core can rely on:
// - Timers and events due at the same millisecond run in the order they were scheduled; a timer counts as
//   scheduled when it was last started (enabled from stopped, or given a new interval while enabled).
// - A timer never runs inside its own tick. Ticks that fall due while it is inside its tick (waiting) are skipped,
//   not made up: afterwards it fires at the next point of its own period after the moment the tick returned.
// - Ticks missed while time jumped (SleepSeconds) are made up by one single tick, at the moment time next runs.
// - Changing the interval of an enabled timer starts a full new interval from now; an interval of 0 or less
//   never fires.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ports/clock.h"
#include "platform/ports/timer.h"
#include "platform/ports/waits.h"

namespace tandrel {

struct FakeTimerState;

class FakeTime final : public Clock, public TimerFactory, public Waits {
  public:
    static constexpr double kTenOClock = 10 * 3600;

    explicit FakeTime(double secondsSinceMidnight = kTenOClock, std::int64_t tickMs = 0);
    ~FakeTime() override;
    FakeTime(const FakeTime&) = delete;
    FakeTime& operator=(const FakeTime&) = delete;

    double SecondsSinceMidnight() const override;
    std::int64_t TickMs() const override { return now_; }

    std::unique_ptr<Timer> CreateTimer() override;

    // Runs timers and events until more than `seconds` have passed on the tick: 3 s ends 3001 ms later.
    void WaitEvents(double seconds) override;
    // Jumps the clock by round(seconds * 1000) ms; nothing runs, not even what falls due meanwhile.
    void SleepSeconds(double seconds) override;

    // Sets the wall clock from this moment on; the tick does not move.
    void SetSecondsSinceMidnight(double seconds);
    // Moves time forward by `ms`, running every timer tick and event that falls due on the way, in order. What
    // is already overdue runs first, at the current time, so Advance(0) runs exactly that.
    void Advance(std::int64_t ms);

    // Runs `action` once, when time passes `tickMs` during Advance or WaitEvents (at the next one if that moment
    // is already past). Other fakes use this to deliver at virtual times.
    void At(std::int64_t tickMs, std::function<void()> action);
    void After(std::int64_t ms, std::function<void()> action) { At(now_ + ms, std::move(action)); }

    // The argument of every WaitEvents and SleepSeconds call, oldest first.
    const std::vector<double>& WaitLog() const { return waitLog_; }
    const std::vector<double>& SleepLog() const { return sleepLog_; }

  private:
    friend class FakeTimer;

    void RunUntil(std::int64_t tickMs);
    void Fire(const std::shared_ptr<FakeTimerState>& timer);
    void Start(FakeTimerState& timer);
    void Forget(const FakeTimerState& timer);

    std::int64_t now_;
    // The wall clock in ms since midnight at tick wallSetAt_.
    std::int64_t wallMs_ = 0;
    std::int64_t wallSetAt_ = 0;
    // One counter for timers and events, so that ties between them keep the order of scheduling.
    std::uint64_t nextOrder_ = 0;
    std::vector<std::shared_ptr<FakeTimerState>> timers_;
    std::map<std::pair<std::int64_t, std::uint64_t>, std::function<void()>> events_;
    std::vector<double> waitLog_;
    std::vector<double> sleepLog_;
};

}  // namespace tandrel
