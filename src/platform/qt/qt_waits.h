// The wait port on Qt. WaitEvents runs the event loop (timers, socket data, input) until the time is up, sleeping
// between events rather than spinning; SleepSeconds blocks the thread and runs nothing.
#pragma once

#include "platform/ports/waits.h"

namespace tandrel {

class QtWaits : public Waits {
public:
    void WaitEvents(double seconds) override;
    void SleepSeconds(double seconds) override;
};

}  // namespace tandrel
