// The clock port on Qt: local wall-clock time and a monotonic tick that starts at 0 when the clock is made.
#pragma once

#include <QElapsedTimer>

#include "platform/ports/clock.h"

namespace tandrel {

class QtClock : public Clock {
public:
    QtClock();
    double SecondsSinceMidnight() const override;
    std::int64_t TickMs() const override;

private:
    QElapsedTimer sinceStart_;
};

}  // namespace tandrel
