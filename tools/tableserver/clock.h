// Where the server reads the time. Every wait of the game (a bot's thought, a player's turn) is a deadline on this
// clock, so tests drive whole rounds on a clock of their own without sleeping.
#pragma once

#include <chrono>
#include <cstdint>

namespace tandrel::tableserver {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the clock's own start; never goes back.
    virtual std::int64_t NowMs() const = 0;
};

class SteadyClock final : public Clock {
public:
    SteadyClock();
    std::int64_t NowMs() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace tandrel::tableserver
