// Where the seat-information message keeps each field of a player's profile. The client reads it and the
// reference table server writes it, so both take the places from here.
#pragma once

#include <cstddef>

namespace tandrel::seat_info {

inline constexpr std::size_t kNickNameAt = 16;
inline constexpr std::size_t kNickNameLength = 32;
inline constexpr std::size_t kAvatarCodeAt = 48;
inline constexpr std::size_t kAvatarCodeLength = 16;
inline constexpr std::size_t kGenderAt = 64;
inline constexpr std::size_t kLocationAt = 72;
inline constexpr std::size_t kLocationLength = 8;
inline constexpr std::size_t kScoreAt = 80;
inline constexpr std::size_t kCreditAt = 88;
inline constexpr std::size_t kCoinsAt = 96;
inline constexpr std::size_t kLevelTitleAt = 112;
inline constexpr std::size_t kLevelTitleLength = 16;
inline constexpr std::size_t kLoginsAt = 152;
inline constexpr std::size_t kDisconnectsAt = 156;
inline constexpr std::size_t kWinsAt = 160;
inline constexpr std::size_t kLossesAt = 164;
inline constexpr std::size_t kAccountAt = 168;
inline constexpr std::size_t kTitleAt = 184;
inline constexpr std::size_t kTitleLength = 24;
inline constexpr std::size_t kReadyFlagAt = 208;
inline constexpr std::size_t kVoiceTagAAt = 210;
inline constexpr std::size_t kVoiceTagBAt = 218;
inline constexpr std::size_t kVoiceTagLength = 8;
inline constexpr std::size_t kPlayerSeatAt = 226;

}  // namespace tandrel::seat_info
