// The only two ways the core may block. WaitEvents keeps other events (timers, socket data, clicks) running
// while it waits; SleepSeconds blocks everything.
#pragma once

namespace tandrel {

class Waits {
public:
    virtual ~Waits() = default;
    // Runs other events until more than `seconds` have passed on the monotonic clock.
    virtual void WaitEvents(double seconds) = 0;
    // Blocks for seconds * 1000 ms, rounded to whole milliseconds; no events run meanwhile.
    virtual void SleepSeconds(double seconds) = 0;
};

}  // namespace tandrel
