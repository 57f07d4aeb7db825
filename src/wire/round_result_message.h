// The round result: four entries of seat, outcome, amount, extra amount and level. The seat bytes stand one
// after another, the other fields repeat every 17 bytes and the level bytes every 23 bytes, so the level bytes
// of entries 0 and 1 fall inside later entries' amounts and entry 2's inside entry 3's extra amount. The reader
// reads every field where the client reads it, overlaps and all; the writer leaves the level bytes that are an
// amount's and writes the others last.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "wire/frame.h"

namespace tandrel::round_result {

inline constexpr std::uint8_t kType = msg::kRoundResult;
inline constexpr std::size_t kUnitAt = offset::kParam15;
inline constexpr std::uint8_t kGoldCoins = 1;  // any other unit is gold bars

inline constexpr std::size_t kEntries = 4;
inline constexpr std::size_t kSeatAt = 16;
inline constexpr std::size_t kOutcomeAt = 20;
inline constexpr std::size_t kAmountAt = 21;
inline constexpr std::size_t kExtraAt = 29;
inline constexpr std::size_t kEntryStep = 17;
inline constexpr std::size_t kLevelAt = 38;
inline constexpr std::size_t kLevelStep = 23;
inline constexpr std::size_t kAmountBytes = 8;

inline constexpr std::uint8_t kOutcomeLost = 0;
inline constexpr std::uint8_t kOutcomeWon = 1;
// Neither won nor lost, as is any other outcome: the client books no win, no loss and no coins.
inline constexpr std::uint8_t kOutcomeEven = 2;

// True when entry `entry`'s level byte is a byte of some entry's amount.
constexpr bool LevelInsideAnAmount(std::size_t entry) {
    const std::size_t level = kLevelAt + kLevelStep * entry;
    for (std::size_t k = 0; k < kEntries; ++k) {
        const std::size_t amount = kAmountAt + kEntryStep * k;
        if (level >= amount && level < amount + kAmountBytes) return true;
    }
    return false;
}

struct Entry {
    std::uint8_t seat = 0;  // a seat bit
    std::uint8_t outcome = kOutcomeEven;
    std::uint64_t amount = 0;
    std::uint64_t extra = 0;
    std::uint8_t level = 0;  // 1..40; any other byte names no level
    bool operator==(const Entry&) const = default;
};

struct Message {
    std::uint8_t unit = kGoldCoins;
    std::array<Entry, kEntries> entries{};
    bool operator==(const Message&) const = default;
};

Message Read(const Frame& frame);
// The levels of entries whose level byte lies inside an amount are not written; entry 2's level, written last,
// replaces a byte of entry 3's extra amount.
void Write(Frame& frame, const Message& message);

}  // namespace tandrel::round_result
