/*
 * Turns one player's profile into frame bytes and back. Read and Write visit the same places field
 * by field, and each text goes through the getter and writer of its own layout. Read does not test
 * the type byte, and Write fills only its own fields: bytes between them, such as 65 to 71 after
 * the gender, keep what the frame held.
 */
#include "wire/seat_info_message.h"

#include "wire/text_fields.h"

namespace tandrel::seat_info {

Message Read(const Frame& frame) {
    Message m;
    m.seat = frame[offset::kSeat];
    // Alone keeps a lead byte found in byte 47, the field's last. The name then has 32 bytes and
    // ends in half a character, and byte 48, the avatar code's first, is not taken for its trail.
    m.nickName = GetMixedGbk<NickNameField>(frame, kNickNameAt, kNickNameLength, LastLead::Alone);
    m.avatarCode = GetByteText<AvatarCodeField>(frame, kAvatarCodeAt, kAvatarCodeLength);
    m.gender = frame[kGenderAt];
    m.location = GetPairedGbk<LocationField>(frame, kLocationAt, kLocationLength);
    m.score = GetLE64(frame, kScoreAt);
    m.credit = GetLE64(frame, kCreditAt);
    m.coins = GetLE64(frame, kCoinsAt);
    m.levelTitle = GetPairedGbk<LevelTitleField>(frame, kLevelTitleAt, kLevelTitleLength);
    m.logins = GetLE32(frame, kLoginsAt);
    m.disconnects = GetLE32(frame, kDisconnectsAt);
    m.wins = GetLE32(frame, kWinsAt);
    m.losses = GetLE32(frame, kLossesAt);
    m.account = GetByteText<AccountField>(frame, kAccountAt, kAccountNameLength);
    m.title = GetPairedGbk<TitleField>(frame, kTitleAt, kTitleLength);
    m.ready = GetFlag(frame, kReadyFlagAt);
    m.voiceTagA = GetByteText<VoiceTagField>(frame, kVoiceTagAAt, kVoiceTagLength);
    m.voiceTagB = GetByteText<VoiceTagField>(frame, kVoiceTagBAt, kVoiceTagLength);
    m.playerSeat = frame[kPlayerSeatAt];
    return m;
}

void Write(Frame& frame, const Message& m) {
    frame[offset::kType] = kType;
    frame[offset::kSeat] = m.seat;
    // A name read with a lone lead byte at its end is not written back whole: PutMixedGbk stops
    // before that byte, so byte 47 becomes 0.
    PutMixedGbk(frame, kNickNameAt, kNickNameLength, m.nickName);
    PutByteText(frame, kAvatarCodeAt, kAvatarCodeLength, m.avatarCode.AsChars());
    frame[kGenderAt] = m.gender;
    PutPairedGbk(frame, kLocationAt, kLocationLength, m.location);
    PutLE64(frame, kScoreAt, m.score);
    PutLE64(frame, kCreditAt, m.credit);
    PutLE64(frame, kCoinsAt, m.coins);
    PutPairedGbk(frame, kLevelTitleAt, kLevelTitleLength, m.levelTitle);
    PutLE32(frame, kLoginsAt, m.logins);
    PutLE32(frame, kDisconnectsAt, m.disconnects);
    PutLE32(frame, kWinsAt, m.wins);
    PutLE32(frame, kLossesAt, m.losses);
    PutByteText(frame, kAccountAt, kAccountNameLength, m.account.AsChars());
    PutPairedGbk(frame, kTitleAt, kTitleLength, m.title);
    PutFlag(frame, kReadyFlagAt, m.ready);
    PutByteText(frame, kVoiceTagAAt, kVoiceTagLength, m.voiceTagA.AsChars());
    PutByteText(frame, kVoiceTagBAt, kVoiceTagLength, m.voiceTagB.AsChars());
    frame[kPlayerSeatAt] = m.playerSeat;
}

}  // namespace tandrel::seat_info
