// The order of the four entries of a round result. In the round result's layout (wire/round_result_message.h)
// the level bytes of entries 0, 1 and 2 fall inside later entries: entry 0's is the lowest byte of entry 1's
// amount, entry 1's a high byte of entry 2's amount (0 for any amount we pay), entry 2's a high byte of entry 3's
// extra amount (free for us to set). Only entries 2 and 3 can carry a level for sure; entry 1 always keeps its
// caption; and entry 0 shows whatever level the low byte of entry 1's amount names when that byte is 1..40. The
// entries are therefore put in the order that leaves the most level captions right.
#pragma once

#include <array>
#include <cstdint>

#include "wire/round_result_message.h"
#include "tableserver/deck.h"

namespace tandrel::tableserver {

static_assert(round_result::kEntries == kSeats, "a round result has an entry for every seat");

using round_result::kOutcomeEven;
using round_result::kOutcomeLost;
using round_result::kOutcomeWon;

struct ResultEntry {
    std::uint8_t seatBit = 0;
    std::uint8_t outcome = kOutcomeEven;
    std::uint64_t amount = 0;
    std::uint8_t level = 0;       // the level after the round, 1..40
    std::uint8_t shownLevel = 0;  // the level the clients show before the round
};

// The round result carrying `entries` in their order, coins counted in 金币.
round_result::Message ResultMessage(const std::array<ResultEntry, kSeats>& entries);

// The level a client will show for entry `index` of `entries` once it has read the result.
std::uint8_t LevelReadAt(const std::array<ResultEntry, kSeats>& entries, int index);

// The order (first found among equals) in which the most captions end right, the recipient's own counting twice.
std::array<ResultEntry, kSeats> ArrangeResultEntries(const std::array<ResultEntry, kSeats>& entries,
                                                     std::uint8_t recipientBit);

}  // namespace tandrel::tableserver
