// The two clocks the core reads: wall-clock seconds since local midnight (the countdowns step on it and must
// survive midnight) and a monotonic millisecond tick (waits are measured on it, so they never jump).
#pragma once

#include <cstdint>

namespace tandrel {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since local midnight, with a fraction; goes back to 0 at midnight.
    virtual double SecondsSinceMidnight() const = 0;
    // Milliseconds on a clock that never jumps.
    virtual std::int64_t TickMs() const = 0;
};

}  // namespace tandrel
