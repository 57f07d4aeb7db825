/*
 * Runs timers and scheduled events on a virtual millisecond clock. Advance and WaitEvents both go
 * through RunUntil, which keeps picking the due item with the smallest pair of due time and order,
 * moves the clock to it and calls it, until nothing is due by the target. A callback may itself
 * wait, so RunUntil can be nested. Timer settings live in a state shared by the timer object and
 * the clock, and whichever is destroyed first clears the link between them.
 */
#include "platform/fake/fake_time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tandrel {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

std::int64_t WallMs(double secondsSinceMidnight) {
    std::int64_t ms = std::llround(secondsSinceMidnight * 1000) % kMsPerDay;
    // The remainder keeps the sign of its input, so -1 s gives -1000 and becomes 86,399,000;
    // 86,400 s gives 0.
    return ms < 0 ? ms + kMsPerDay : ms;
}

// The first point of the period through `due` that lies after `now`.
std::int64_t NextDue(std::int64_t due, int interval, std::int64_t now) {
    if (due > now) {
        return due;
    }
    // Needs a positive interval. With due 100, interval 30 and now 160 this gives 100 + (2 + 1) *
    // 30 = 190: a point equal to now is passed over.
    return due + ((now - due) / interval + 1) * interval;
}

}  // namespace

// Shared between the timer its owner holds and the clock, so either may go first and a tick in progress keeps
// what it needs when its timer is destroyed.
struct FakeTimerState {
    FakeTime* time = nullptr;
    int interval = 0;
    bool enabled = false;
    bool running = false;
    std::int64_t due = 0;
    std::uint64_t order = 0;
    std::function<void()> tick;

    // Leaving out a running timer keeps a nested RunUntil from entering the same tick twice.
    bool Waiting() const { return enabled && interval > 0 && !running; }
};

class FakeTimer final : public Timer {
  public:
    explicit FakeTimer(std::shared_ptr<FakeTimerState> state) : state_(std::move(state)) {}
    ~FakeTimer() override {
        if (state_->time != nullptr) {
            state_->time->Forget(*state_);
        }
        state_->time = nullptr;
        // If a tick destroys its own timer, Fire still holds the state and reads this flag
        // afterwards, so it sets no new due time.
        state_->enabled = false;
    }
    FakeTimer(const FakeTimer&) = delete;
    FakeTimer& operator=(const FakeTimer&) = delete;

    void SetInterval(int ms) override {
        state_->interval = ms;
        if (state_->enabled) {
            Restart();
        }
    }
    int Interval() const override { return state_->interval; }

    void SetEnabled(bool enabled) override {
        // Enabling a timer that is already enabled must not restart its period.
        if (enabled == state_->enabled) {
            return;
        }
        state_->enabled = enabled;
        if (enabled) {
            Restart();
        }
    }
    bool Enabled() const override { return state_->enabled; }

    void SetTick(std::function<void()> tick) override { state_->tick = std::move(tick); }

  private:
    void Restart() {
        if (state_->time != nullptr) {
            state_->time->Start(*state_);
        }
    }

    std::shared_ptr<FakeTimerState> state_;
};

FakeTime::FakeTime(double secondsSinceMidnight, std::int64_t tickMs)
    : now_(tickMs), wallMs_(WallMs(secondsSinceMidnight)), wallSetAt_(tickMs) {}

FakeTime::~FakeTime() {
    for (const auto& timer : timers_) {
        timer->time = nullptr;
    }
}

double FakeTime::SecondsSinceMidnight() const {
    // Counts on from the last setting: 86,399,000 ms plus 2,500 elapsed wraps to 1,500, which is
    // 1.5 s.
    return static_cast<double>((wallMs_ + (now_ - wallSetAt_)) % kMsPerDay) / 1000;
}

void FakeTime::SetSecondsSinceMidnight(double seconds) {
    wallMs_ = WallMs(seconds);
    wallSetAt_ = now_;
}

std::unique_ptr<Timer> FakeTime::CreateTimer() {
    auto state = std::make_shared<FakeTimerState>();
    state->time = this;
    timers_.push_back(state);
    return std::make_unique<FakeTimer>(std::move(state));
}

void FakeTime::WaitEvents(double seconds) {
    waitLog_.push_back(seconds);
    // The first whole millisecond past `seconds`, counted in microseconds so that 0.3 s is not 299.99... ms.
    std::int64_t span = seconds < 0 ? 0 : std::llround(seconds * 1e6) / 1000 + 1;
    RunUntil(now_ + span);
}

void FakeTime::SleepSeconds(double seconds) {
    sleepLog_.push_back(seconds);
    // Due times stay untouched, so whatever the jump passes is overdue when RunUntil next looks.
    now_ += std::max<std::int64_t>(0, std::llround(seconds * 1000));
}

void FakeTime::Advance(std::int64_t ms) { RunUntil(now_ + std::max<std::int64_t>(0, ms)); }

void FakeTime::At(std::int64_t tickMs, std::function<void()> action) {
    events_.emplace(std::make_pair(tickMs, nextOrder_++), std::move(action));
}

void FakeTime::RunUntil(std::int64_t tickMs) {
    for (;;) {
        // Timers and events may come and go inside any callback, so the next one is looked up afresh each time.
        std::pair<std::int64_t, std::uint64_t> best{std::numeric_limits<std::int64_t>::max(), 0};
        std::shared_ptr<FakeTimerState> timer;
        for (const auto& candidate : timers_) {
            std::pair<std::int64_t, std::uint64_t> key{candidate->due, candidate->order};
            if (candidate->Waiting() && candidate->due <= tickMs && (!timer || key < best)) {
                best = key;
                timer = candidate;
            }
        }
        auto event = events_.begin();
        // Timers and events draw their order from one counter, so keys never tie and the smaller
        // one is the item scheduled first.
        if (event != events_.end() && event->first.first <= tickMs && (!timer || event->first < best)) {
            now_ = std::max(now_, event->first.first);
            auto action = std::move(event->second);
            // Erased before it is called, so a wait inside the action cannot run it again.
            events_.erase(event);
            action();
        } else if (timer) {
            Fire(timer);
        } else {
            break;
        }
    }
    // A callback may have waited or slept past the target, and the clock must not go back.
    now_ = std::max(now_, tickMs);
}

void FakeTime::Fire(const std::shared_ptr<FakeTimerState>& timer) {
    now_ = std::max(now_, timer->due);
    timer->running = true;
    // One tick stands for all missed ones: due 100, interval 50 and now 230 moves due to 250.
    timer->due = NextDue(timer->due, timer->interval, now_);
    // A copy, because the tick may replace its own callback or destroy its timer.
    auto tick = timer->tick;
    if (tick) {
        tick();
    }
    timer->running = false;
    // The tick may have waited, stopped the timer or set its interval to 0. If it waited from 230
    // to 420, due goes from 250 to 450; a due time still ahead stays.
    if (timer->enabled && timer->interval > 0) {
        timer->due = NextDue(timer->due, timer->interval, now_);
    }
}

void FakeTime::Start(FakeTimerState& timer) {
    timer.due = now_ + timer.interval;
    timer.order = nextOrder_++;
}

void FakeTime::Forget(const FakeTimerState& timer) {
    std::erase_if(timers_, [&](const auto& candidate) { return candidate.get() == &timer; });
}

}  // namespace tandrel
