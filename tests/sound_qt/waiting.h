// Real time for tests of real sound: the window's events keep running while a test waits for the sound server.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace tandrel {

// Runs events until the condition holds or the time is up; whether it holds.
template <typename Condition>
bool WaitFor(Condition condition, int ms) {
    QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condition();
}

// Runs events for so many milliseconds of real time, while a sound plays out.
inline void RunFor(int ms) {
    WaitFor([] { return false; }, ms);
}

}  // namespace tandrel
