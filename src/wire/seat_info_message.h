// The seat information: one player's profile, sent to each receiver about every seat. Texts are byte text (the
// account, the avatar code, the voice tags), mixed GBK (the nickname) or paired GBK (location, level title,
// title); see text_fields.h. A lead byte in the nickname's last byte has its trail nowhere: it stands alone.
#pragma once

#include <cstddef>
#include <cstdint>

#include "wire/frame.h"

namespace tandrel::seat_info {

inline constexpr std::uint8_t kType = msg::kSeatInfo;

inline constexpr std::size_t kNickNameAt = 16;
inline constexpr std::size_t kNickNameLength = 32;
inline constexpr std::size_t kAvatarCodeAt = 48;
inline constexpr std::size_t kAvatarCodeLength = 16;
// Avatar codes are "m1" to "m10" and "w1" to "w10": a gender letter and the picture's number within its set.
inline constexpr int kAvatarsPerSet = 10;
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

using NickNameField = FieldBytes<kNickNameLength>;
using AvatarCodeField = FieldBytes<kAvatarCodeLength>;
using LocationField = FieldBytes<kLocationLength>;
using LevelTitleField = FieldBytes<kLevelTitleLength>;
using TitleField = FieldBytes<kTitleLength>;
using VoiceTagField = FieldBytes<kVoiceTagLength>;

struct Message {
    std::uint8_t seat = 0;  // the receiver's own seat bit
    NickNameField nickName;
    AvatarCodeField avatarCode;
    std::uint8_t gender = 0;
    LocationField location;
    std::uint64_t score = 0;
    std::uint64_t credit = 0;
    std::uint64_t coins = 0;
    LevelTitleField levelTitle;
    std::uint32_t logins = 0;
    std::uint32_t disconnects = 0;
    std::uint32_t wins = 0;
    std::uint32_t losses = 0;
    AccountField account;
    TitleField title;
    bool ready = false;
    VoiceTagField voiceTagA;
    VoiceTagField voiceTagB;
    std::uint8_t playerSeat = 0;  // the seat bit of the player the profile is about
    bool operator==(const Message&) const = default;
};

Message Read(const Frame& frame);
void Write(Frame& frame, const Message& message);

}  // namespace tandrel::seat_info
