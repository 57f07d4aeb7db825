// The 272-byte frame that client and game server exchange, its named offsets, and the little-endian reads and
// writes that every message layout uses.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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

// Message types, both directions.
namespace msg {
inline constexpr std::uint8_t kDealHand = 1;
inline constexpr std::uint8_t kBettingOpen = 2;
inline constexpr std::uint8_t kBankerCall = 3;
inline constexpr std::uint8_t kBet = 5;
inline constexpr std::uint8_t kHandShown = 7;
inline constexpr std::uint8_t kRoundResult = 9;
inline constexpr std::uint8_t kSeatStatus = 16;
inline constexpr std::uint8_t kReadyOrLeave = 16;
inline constexpr std::uint8_t kLogin = 18;
inline constexpr std::uint8_t kChatLine = 19;
inline constexpr std::uint8_t kSeatInfo = 20;
inline constexpr std::uint8_t kPlayerLeft = 21;
inline constexpr std::uint8_t kServerNotice = 22;
inline constexpr std::uint8_t kPlayerReady = 23;
inline constexpr std::uint8_t kKeepAlive = 24;
inline constexpr std::uint8_t kRelogin = 28;
inline constexpr std::uint8_t kReconnectAnswer = 29;
}  // namespace msg

inline void PutLE32(Frame& frame, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) frame[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void PutLE64(Frame& frame, std::size_t at, std::uint64_t value) {
    for (std::size_t i = 0; i < 8; ++i) frame[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace tandrel
