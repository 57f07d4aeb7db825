// The hands: the server deals each seat its five cards and shows every hand once its seat has shown it; a
// player shows its hand by naming its cards' ids. Card codes are 32 bits (see rules/card_code.h); the deal
// and the shown hand list them alike.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "rules/hand_rules.h"
#include "wire/frame.h"

namespace tandrel::card_codes {

inline constexpr std::size_t kFirstAt = offset::kPayload;
inline constexpr std::size_t kStep = 4;

constexpr std::size_t At(std::size_t card) { return kFirstAt + kStep * card; }

using Codes = std::array<std::uint32_t, kHandCards>;

}  // namespace tandrel::card_codes

namespace tandrel::deal_hand {

inline constexpr std::uint8_t kType = msg::kDealHand;

struct Message {
    card_codes::Codes cards{};  // the receiver's own
    bool operator==(const Message&) const = default;
};

Message Read(const Frame& frame);
void Write(Frame& frame, const Message& message);

}  // namespace tandrel::deal_hand

namespace tandrel::hand_shown {

inline constexpr std::uint8_t kType = msg::kHandShown;
inline constexpr std::size_t kHandTypeAt = offset::kParam11;

struct Message {
    std::uint8_t seat = 0;      // the seat bit whose hand it is
    std::uint8_t handType = 0;  // 0 no bull .. 13 bomb
    card_codes::Codes cards{};  // in their shown order
    bool operator==(const Message&) const = default;
};

Message Read(const Frame& frame);
void Write(Frame& frame, const Message& message);

}  // namespace tandrel::hand_shown

namespace tandrel::show_hand {

inline constexpr std::uint8_t kType = msg::kShowHand;
inline constexpr std::size_t kHandValueAt = offset::kParam11;
// One byte per card, the id of the card code's byte 3.
inline constexpr std::size_t kCardIdsAt = offset::kPayload;

struct Message {
    std::uint8_t seat = 0;  // the sender's own seat bit
    std::uint8_t handValue = 0;
    std::array<std::uint8_t, kHandCards> cardIds{};
    bool operator==(const Message&) const = default;
};

Message Read(const Frame& frame);
void Write(Frame& frame, const Message& message);

}  // namespace tandrel::show_hand
