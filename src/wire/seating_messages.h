// Who sits and who is ready: the seat status (a change of seats, players out of coins), a player's ready mark,
// a player's leaving, and the client's own ready or leave.
#pragma once

#include <cstddef>
#include <cstdint>

#include "wire/frame.h"

namespace tandrel::seat_status {

inline constexpr std::uint8_t kType = msg::kSeatStatus;
inline constexpr std::size_t kKindAt = offset::kParam15;
// The seat bits of those out of coins who must change rooms; the others may take the allowance.
inline constexpr std::size_t kRoomChangeAt = offset::kParam11;
// Yes: the seat change is shown with its banner.
inline constexpr std::size_t kBannerAt = offset::kParam13;

// Kinds: 1 and 2 carry nothing for a player; 3 and up name players out of coins.
inline constexpr std::uint8_t kSeatChange = 0;
inline constexpr std::uint8_t kOutOfCoins = 3;

struct Message {
    std::uint8_t seats = 0;  // the seat bits the status is about
    std::uint8_t kind = kSeatChange;
    std::uint8_t roomChangeSeats = 0;
    bool banner = false;
    bool operator==(const Message&) const = default;
};

Message Read(const Frame& frame);
void Write(Frame& frame, const Message& message);

}  // namespace tandrel::seat_status

namespace tandrel::player_ready {

inline constexpr std::uint8_t kType = msg::kPlayerReady;
inline constexpr std::size_t kReadyAt = offset::kParam15;
inline constexpr std::size_t kAccountAt = offset::kPayload;

struct Message {
    bool ready = false;
    AccountField account;
    bool operator==(const Message&) const = default;
};

Message Read(const Frame& frame);
void Write(Frame& frame, const Message& message);

}  // namespace tandrel::player_ready

namespace tandrel::player_left {

inline constexpr std::uint8_t kType = msg::kPlayerLeft;
// Yes: the account's first byte was sent one above its character code.
inline constexpr std::size_t kNameOneAboveAt = offset::kParam8;
// Yes: the others get the short wait to continue.
inline constexpr std::size_t kShortWaitAt = offset::kParam11;
inline constexpr std::size_t kAccountAt = offset::kPayload;

struct Message {
    // As sent. Its first byte counts even when it is 0 (it may be a 1 sent one above); the rest ends at a zero.
    AccountField account;
    bool nameOneAbove = false;
    bool shortWait = false;
    bool operator==(const Message&) const = default;
};

Message Read(const Frame& frame);
void Write(Frame& frame, const Message& message);

}  // namespace tandrel::player_left

namespace tandrel::ready_or_leave {

inline constexpr std::uint8_t kType = msg::kReadyOrLeave;
// Yes: ready for the next round; anything else: leaving the table.
inline constexpr std::size_t kReadyAt = offset::kParam15;

struct Message {
    std::uint8_t seat = 0;  // the sender's own seat bit
    bool ready = false;
    bool operator==(const Message&) const = default;
};

Message Read(const Frame& frame);
void Write(Frame& frame, const Message& message);

}  // namespace tandrel::ready_or_leave
