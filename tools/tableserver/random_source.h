// The server's one source of chance: the shuffle, the seats, the bots' choices and delays. A seed makes a whole run
// repeatable, so the engine is the standard 64-bit Mersenne Twister, whose output the language fixes, and the
// bounded draws below are our own rather than the library's distributions, whose results vary between libraries.
#pragma once

#include <cstdint>
#include <random>

namespace tandrel::tableserver {

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    std::uint64_t Next() { return engine_(); }
    // Uniform in 0..n-1; n must be above 0.
    std::uint64_t Below(std::uint64_t n);
    // Uniform in low..high, both included; low must not exceed high.
    std::int64_t Between(std::int64_t low, std::int64_t high);
    // True with the given chance in percent.
    bool Chance(int percent);

private:
    std::mt19937_64 engine_;
};

}  // namespace tandrel::tableserver
