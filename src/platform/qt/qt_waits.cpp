/*
 * Bounded waiting: WaitEvents keeps handing control to Qt's event loop until an elapsed timer
 * passes the limit, while SleepSeconds rounds to whole milliseconds and sleeps.
 */
#include "platform/qt/qt_waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

namespace tandrel {

void QtWaits::WaitEvents(double seconds) {
    QElapsedTimer elapsed;
    elapsed.start();
    const auto limitNs = static_cast<qint64>(std::max(seconds, 0.0) * 1e9);
    // Wakes the blocking wait below at the end of the time even when nothing else happens.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    do {
        const qint64 leftMs = std::max<qint64>(limitNs - elapsed.nsecsElapsed(), 0) / 1'000'000;
        // The extra millisecond makes up for the truncation, so the wake comes after the limit:
        // 2.5 ms left gives 2 + 1 = 3. Capping first keeps the sum within int.
        wake.start(static_cast<int>(std::min<qint64>(leftMs, std::numeric_limits<int>::max() - 1)) + 1);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    } while (elapsed.nsecsElapsed() <= limitNs);
}

void QtWaits::SleepSeconds(double seconds) {
    const auto ms = std::llround(std::max(seconds, 0.0) * 1000);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace tandrel
