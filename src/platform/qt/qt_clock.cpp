/*
 * Tells local time, which jumps with clock changes, and a steady tick for measuring spans.
 */
#include "platform/qt/qt_clock.h"

#include <QTime>

namespace tandrel {

QtClock::QtClock() { sinceStart_.start(); }

double QtClock::SecondsSinceMidnight() const { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

std::int64_t QtClock::TickMs() const { return sinceStart_.elapsed(); }

}  // namespace tandrel
