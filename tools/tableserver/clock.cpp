/*
 * Counts whole milliseconds from construction on the steady clock, which changes to the system
 * time don't move.
 */
#include "tableserver/clock.h"

namespace tandrel::tableserver {

SteadyClock::SteadyClock() : start_(std::chrono::steady_clock::now()) {}

std::int64_t SteadyClock::NowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace tandrel::tableserver
