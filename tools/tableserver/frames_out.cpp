#include "tableserver/frames_out.h"

#include <algorithm>
#include <vector>

#include "rules/level_titles.h"
#include "wire/round_result_layout.h"
#include "wire/seat_info_layout.h"
#include "tableserver/text_fields.h"

namespace tandrel::tableserver {

namespace {

constexpr std::size_t kWebPageAt = 16;
constexpr std::size_t kWebPageLength = 100;

using namespace seat_info;

constexpr std::size_t kNameAt = 16;
constexpr std::size_t kNameLength = 16;
constexpr std::uint8_t kYes = 1;
constexpr std::uint8_t kOutOfCoins = 3;
constexpr std::size_t kTextAt = 16;
constexpr std::size_t kTextLength = 200;

constexpr std::size_t kMaxBetAt = 16;
constexpr std::size_t kMinBetAt = 24;
constexpr std::size_t kBetAmountAt = 36;
constexpr std::size_t kCardsAt = 16;

// The round result.
using namespace round_result;
constexpr std::uint8_t kGoldCoins = 1;
// Only the last two entries' level bytes are ours to write; the first two lie inside amounts.
constexpr std::size_t kFirstWrittenLevel = 2;

Frame FrameOf(std::uint8_t type, std::uint8_t seatBit = 0) {
    Frame frame{};
    frame[offset::kType] = type;
    frame[offset::kSeat] = seatBit;
    return frame;
}

std::uint64_t Unsigned(std::int64_t value) { return static_cast<std::uint64_t>(std::max<std::int64_t>(value, 0)); }

std::uint32_t Counter(std::int32_t value) { return static_cast<std::uint32_t>(std::max(value, 0)); }

void PutGbkText(GbkCodec& gbk, Frame& frame, std::size_t at, std::size_t length, std::u16string_view text,
                bool paired) {
    const std::vector<std::uint8_t> bytes = gbk.TextToGbk(text);
    if (paired) {
        PutPairedGbk(frame, at, length, bytes);
    } else {
        PutMixedGbk(frame, at, length, bytes);
    }
}

}  // namespace

Frame LoginAnswerFrame(std::uint8_t answer, std::uint8_t countdownDefault, std::string_view webPage) {
    Frame frame = FrameOf(msg::kLogin);
    frame[offset::kParam11] = countdownDefault;
    frame[offset::kParam15] = answer;
    PutByteText(frame, kWebPageAt, kWebPageLength, webPage);
    return frame;
}

Frame ReconnectAnswerFrame(bool accepted) {
    Frame frame = FrameOf(msg::kReconnectAnswer);
    frame[offset::kParam15] = accepted ? kYes : 0;
    return frame;
}

Frame SeatInfoFrame(GbkCodec& gbk, const Profile& player, std::uint8_t ownBit, std::uint8_t seatBit, bool ready) {
    Frame frame = FrameOf(msg::kSeatInfo, ownBit);
    PutGbkText(gbk, frame, kNickNameAt, kNickNameLength, player.nickName, false);
    PutByteText(frame, kAvatarCodeAt, kAvatarCodeLength, player.avatarCode);
    frame[kGenderAt] = player.gender;
    PutGbkText(gbk, frame, kLocationAt, kLocationLength, player.location, true);
    PutLE64(frame, kScoreAt, Unsigned(player.score));
    PutLE64(frame, kCreditAt, Unsigned(player.credit));
    PutLE64(frame, kCoinsAt, Unsigned(player.coins));
    PutGbkText(gbk, frame, kLevelTitleAt, kLevelTitleLength, LevelTitle(LevelOfCoins(player.coins)), true);
    PutLE32(frame, kLoginsAt, Counter(player.logins));
    PutLE32(frame, kDisconnectsAt, Counter(player.disconnects));
    PutLE32(frame, kWinsAt, Counter(player.wins));
    PutLE32(frame, kLossesAt, Counter(player.losses));
    PutByteText(frame, kAccountAt, kAccountBytes, player.account);
    PutGbkText(gbk, frame, kTitleAt, kTitleLength, player.title, true);
    frame[kReadyFlagAt] = ready ? kYes : 0;
    PutByteText(frame, kVoiceTagAAt, kVoiceTagLength, player.voiceTagA);
    PutByteText(frame, kVoiceTagBAt, kVoiceTagLength, player.voiceTagB);
    frame[kPlayerSeatAt] = seatBit;
    return frame;
}

Frame PlayerReadyFrame(std::string_view account) {
    Frame frame = FrameOf(msg::kPlayerReady);
    frame[offset::kParam15] = kYes;
    PutByteText(frame, kNameAt, kNameLength, account);
    return frame;
}

Frame PlayerLeftFrame(std::string_view account) {
    Frame frame = FrameOf(msg::kPlayerLeft);
    frame[offset::kParam11] = kYes;
    PutByteText(frame, kNameAt, kNameLength, account);
    return frame;
}

Frame OutOfCoinsFrame(std::uint8_t mask) {
    Frame frame = FrameOf(msg::kSeatStatus, mask);
    frame[offset::kParam15] = kOutOfCoins;
    return frame;
}

Frame ServerNoticeFrame(std::span<const std::uint8_t> gbkText) {
    Frame frame = FrameOf(msg::kServerNotice);
    PutMixedGbk(frame, kTextAt, kTextLength, gbkText);
    return frame;
}

Frame BankerCallFrame(std::uint8_t seatBit, std::uint8_t step, std::uint32_t roundTag) {
    Frame frame = FrameOf(msg::kBankerCall, seatBit);
    frame[offset::kParam11] = step;
    PutLE32(frame, offset::kRoundTag, roundTag);
    return frame;
}

Frame BettingOpenFrame(std::int64_t maxBet, std::int64_t minBet, bool ownBanker) {
    Frame frame = FrameOf(msg::kBettingOpen);
    frame[offset::kParam11] = ownBanker ? kYes : 0;
    PutLE64(frame, kMaxBetAt, Unsigned(maxBet));
    PutLE64(frame, kMinBetAt, Unsigned(minBet));
    return frame;
}

Frame BetPlacedFrame(std::uint8_t seatBit, std::int64_t amount) {
    Frame frame = FrameOf(msg::kBet, seatBit);
    PutLE64(frame, kBetAmountAt, Unsigned(amount));
    return frame;
}

Frame DealHandFrame(const HandCodes& cards) {
    Frame frame = FrameOf(msg::kDealHand);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        PutLE32(frame, kCardsAt + 4 * i, static_cast<std::uint32_t>(cards[i]));
    }
    return frame;
}

Frame HandShownFrame(std::uint8_t seatBit, const JudgedHand& hand) {
    Frame frame = FrameOf(msg::kHandShown, seatBit);
    frame[offset::kParam11] = static_cast<std::uint8_t>(hand.type);
    for (std::size_t i = 0; i < hand.shown.size(); ++i) {
        PutLE32(frame, kCardsAt + 4 * i, static_cast<std::uint32_t>(hand.shown[i]));
    }
    return frame;
}

Frame RoundResultFrame(const std::array<ResultEntry, kSeats>& entries) {
    Frame frame = FrameOf(msg::kRoundResult);
    frame[offset::kParam15] = kGoldCoins;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        frame[kSeatAt + i] = entries[i].seatBit;
        frame[kOutcomeAt + kEntryStep * i] = entries[i].outcome;
        PutLE64(frame, kAmountAt + kEntryStep * i, entries[i].amount);
    }
    // Written last: entry 2's level byte is a high byte of entry 3's extra amount, which is otherwise 0.
    for (std::size_t i = kFirstWrittenLevel; i < entries.size(); ++i)
        frame[kLevelAt + kLevelStep * i] = entries[i].level;
    return frame;
}

Frame ChatLineFrame(std::uint8_t seatBit, std::uint8_t list, std::uint8_t phrase, std::uint8_t addressee,
                    std::span<const std::uint8_t> gbkText) {
    Frame frame = FrameOf(msg::kChatLine, seatBit);
    frame[offset::kParam9] = list;
    frame[offset::kParam10] = phrase;
    frame[offset::kParam11] = addressee;
    PutMixedGbk(frame, kTextAt, kTextLength, gbkText);
    return frame;
}

Frame KeepAliveAnswerFrame(std::uint8_t seatBit) { return FrameOf(msg::kKeepAlive, seatBit); }

}  // namespace tandrel::tableserver
