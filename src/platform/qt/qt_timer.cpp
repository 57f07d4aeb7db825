#include "platform/qt/qt_timer.h"

#include <QTimer>

namespace tandrel {

// Shared between the timer and the QTimer's connection, so it outlives a timer destroyed by its own tick.
struct QtTimer::Firing {
    std::shared_ptr<const std::function<void()>> tick;
    int depth = 0;
};

QtTimer::QtTimer() : firing_(std::make_shared<Firing>()), timer_(new QTimer) {
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, timer_, [firing = firing_] {
        // Holding the tick keeps it alive even when it replaces itself or destroys this timer.
        const std::shared_ptr<const std::function<void()>> tick = firing->tick;
        if (!tick) {
            return;
        }
        ++firing->depth;
        (*tick)();
        --firing->depth;
    });
}

QtTimer::~QtTimer() {
    timer_->stop();
    if (firing_->depth > 0) {
        // Qt is still inside this QTimer's timeout; the loop that delivered it deletes it afterwards.
        timer_->deleteLater();
    } else {
        delete timer_;
    }
}

void QtTimer::SetInterval(int ms) {
    interval_ = ms;
    if (enabled_) {
        Restart();
    }
}

int QtTimer::Interval() const { return interval_; }

void QtTimer::SetEnabled(bool enabled) {
    // Enabling a running timer must keep its phase, so only a change of state touches the QTimer.
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (enabled) {
        Restart();
    } else {
        timer_->stop();
    }
}

bool QtTimer::Enabled() const { return enabled_; }

void QtTimer::SetTick(std::function<void()> tick) {
    firing_->tick = tick ? std::make_shared<const std::function<void()>>(std::move(tick)) : nullptr;
}

void QtTimer::Restart() {
    if (interval_ > 0) {
        timer_->start(interval_);
    } else {
        timer_->stop();
    }
}

std::unique_ptr<Timer> QtTimerFactory::CreateTimer() { return std::make_unique<QtTimer>(); }

}  // namespace tandrel
