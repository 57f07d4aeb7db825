// The 272-byte frame that client and game server exchange: the places of its header, the flag bytes and the kept
// pair. Its numbers are put and got exactly with the little-endian helpers (little_endian.h), to which a frame passes
// as its bytes; frame_fields.h reads them as the client means them. Each message's own layout is in the catalogue
// (message_types.h lists the types; one header per group of messages holds their layouts).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "wire/field_bytes.h"
#include "wire/little_endian.h"
#include "wire/message_types.h"

namespace tandrel {

inline constexpr std::size_t kFrameSize = 272;
using Frame = std::array<std::uint8_t, kFrameSize>;

namespace offset {
inline constexpr std::size_t kType = 3;
inline constexpr std::size_t kSeat = 6;
inline constexpr std::size_t kParam8 = 8;
inline constexpr std::size_t kParam9 = 9;
inline constexpr std::size_t kParam10 = 10;
inline constexpr std::size_t kParam11 = 11;
inline constexpr std::size_t kParam13 = 13;
inline constexpr std::size_t kParam15 = 15;
inline constexpr std::size_t kPayload = 16;
inline constexpr std::size_t kKeptPair = 260;
inline constexpr std::size_t kRoundTag = 268;
}  // namespace offset

// Every account name field is this long; a name that fills it has no zero after it.
inline constexpr std::size_t kAccountNameLength = 16;
using AccountField = FieldBytes<kAccountNameLength>;

// A flag byte says yes with 1; any other value is no.
inline constexpr std::uint8_t kFlagYes = 1;

inline std::uint8_t TypeOf(const Frame& frame) { return frame[offset::kType]; }

inline void PutFlag(Frame& frame, std::size_t at, bool yes) { frame[at] = yes ? kFlagYes : 0; }

inline bool GetFlag(const Frame& frame, std::size_t at) { return frame[at] == kFlagYes; }

// The pair the server stamps on every frame it sends a player and the player sends back, byte 260 low.
inline std::uint16_t ReadKeptPair(const Frame& frame) {
    return static_cast<std::uint16_t>(frame[offset::kKeptPair] | frame[offset::kKeptPair + 1] << 8);
}

// The same pair as its two bytes, byte 260 first.
inline std::array<std::uint8_t, 2> KeptPairBytes(const Frame& frame) {
    return {frame[offset::kKeptPair], frame[offset::kKeptPair + 1]};
}

inline void PutKeptPair(Frame& frame, std::uint16_t pair) {
    frame[offset::kKeptPair] = static_cast<std::uint8_t>(pair & 0xFF);
    frame[offset::kKeptPair + 1] = static_cast<std::uint8_t>(pair >> 8);
}

// A message of the catalogue on a frame of zeros; the message's namespace holds the Write found here.
template <typename Message>
Frame ToFrame(const Message& message) {
    Frame frame{};
    Write(frame, message);
    return frame;
}

}  // namespace tandrel
