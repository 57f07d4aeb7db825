// Interval timers. A timer fires its tick callback every interval while enabled; the core creates as many as
// it needs through the factory and owns them. Disabling a timer inside its own tick is allowed and common:
// the pump stops itself for the length of a tick.
#pragma once

#include <functional>
#include <memory>

namespace tandrel {

class Timer {
public:
    virtual ~Timer() = default;
    virtual void SetInterval(int ms) = 0;
    virtual int Interval() const = 0;
    // Enabling an enabled timer keeps its phase; enabling a stopped one starts a full interval from now.
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetTick(std::function<void()> tick) = 0;
};

class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> CreateTimer() = 0;
};

}  // namespace tandrel
