// The timer port on Qt. Changing the interval of an enabled timer starts a full new interval. A tick may disable,
// re-enable, replace or destroy its own timer: the tick being run is kept alive until it returns, and a timer destroyed
// during its tick lets the event loop delete the QTimer.
#pragma once

#include <functional>
#include <memory>

#include "platform/ports/timer.h"

class QTimer;

namespace tandrel {

class QtTimer : public Timer {
public:
    QtTimer();
    ~QtTimer() override;
    QtTimer(const QtTimer&) = delete;
    QtTimer& operator=(const QtTimer&) = delete;

    void SetInterval(int ms) override;
    int Interval() const override;
    void SetEnabled(bool enabled) override;
    bool Enabled() const override;
    void SetTick(std::function<void()> tick) override;

private:
    struct Firing;

    // Starts a full interval from now; an interval of 0 or less never fires.
    void Restart();

    int interval_ = 0;
    bool enabled_ = false;
    std::shared_ptr<Firing> firing_;
    QTimer* timer_;
};

class QtTimerFactory : public TimerFactory {
public:
    std::unique_ptr<Timer> CreateTimer() override;
};

}  // namespace tandrel
