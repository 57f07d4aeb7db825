// The betting: the server opens it to each seat with that seat's limits, a player places a bet, and the server
// announces every bet placed in the same layout the player sent it in.
#pragma once

#include <cstddef>
#include <cstdint>

#include "wire/frame.h"

namespace tandrel::betting_open {

inline constexpr std::uint8_t kType = msg::kBettingOpen;
inline constexpr std::size_t kMaxBetAt = offset::kPayload;
inline constexpr std::size_t kMinBetAt = 24;
// Not zero: the receiver is the banker and bets nothing.
inline constexpr std::size_t kOwnBankerAt = offset::kParam11;

struct Message {
    std::uint64_t maxBet = 0;
    std::uint64_t minBet = 0;
    bool ownBanker = false;
    bool operator==(const Message&) const = default;
};

Message Read(const Frame& frame);
void Write(Frame& frame, const Message& message);

}  // namespace tandrel::betting_open

namespace tandrel::bet {

inline constexpr std::uint8_t kType = msg::kBet;
static_assert(msg::kBetPlaced == kType, "a placed bet is announced in the layout it was sent in");
inline constexpr std::size_t kAmountAt = 36;

struct Message {
    std::uint8_t seat = 0;  // the sender's own seat bit; in the announcement, the seat that bet
    std::uint64_t amount = 0;
    bool operator==(const Message&) const = default;
};

Message Read(const Frame& frame);
void Write(Frame& frame, const Message& message);

}  // namespace tandrel::bet
