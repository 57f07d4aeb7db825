/*
 * Builds the messages of a round as fixed-size byte frames. Typed starts a zeroed frame with its
 * header bytes, and most builders then add their fields at the offsets named below, with numbers
 * going in lowest byte first through Put32 and Put64. Bytes that no builder writes stay zero. The
 * functions share no state, so the order of a round is decided by the caller who sends the frames.
 */
#include "round_frames.h"

#include <algorithm>
#include <cstddef>

namespace tandrel::e2e {

namespace {

constexpr std::size_t kType = 3;
constexpr std::size_t kSeat = 6;
// The meaning of this byte depends on the type: the default countdown in a login, the step of a
// banker call, whether the client is banker when betting opens, the hand type in a shown hand.
constexpr std::size_t kParam11 = 11;
constexpr std::size_t kParam15 = 15;
constexpr std::size_t kCardsAt = 16;
constexpr std::size_t kRoundTagAt = 268;

// Seat information.
constexpr std::size_t kNickAt = 16;
// The nickname takes bytes 16 to 47, right up to the avatar at 48, so a longer one has to be cut.
constexpr std::size_t kNickLength = 32;
constexpr std::size_t kAvatarAt = 48;
constexpr std::size_t kCoinsAt = 96;
constexpr std::size_t kAccountAt = 168;
constexpr std::size_t kAccountLength = 16;
constexpr std::size_t kReadyAt = 208;
constexpr std::size_t kPlayerSeatAt = 226;

// Betting.
constexpr std::size_t kMaxBetAt = 16;
constexpr std::size_t kMinBetAt = 24;
constexpr std::size_t kBetAt = 36;

// Result entries repeat every 17 bytes.
constexpr std::size_t kEntrySeatAt = 16;
constexpr std::size_t kEntryAt = 20;
// One outcome byte, eight for the amount and eight for the extra make 17. The seats are not part
// of an entry; they stand together in bytes 16 to 19.
constexpr std::size_t kEntryStride = 17;
constexpr std::size_t kAmountWithin = 1;
constexpr std::size_t kExtraWithin = 9;

WireFrame Typed(std::uint8_t type, std::uint8_t seat = 0, std::uint8_t param11 = 0) {
    WireFrame frame{};
    frame[kType] = type;
    frame[kSeat] = seat;
    frame[kParam11] = param11;
    return frame;
}

// A tag of 0x01020304 is written as 04 03 02 01.
void Put32(WireFrame& frame, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) frame[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void Put64(WireFrame& frame, std::size_t at, std::uint64_t value) {
    for (std::size_t i = 0; i < 8; ++i) frame[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// No terminator is written: a short text is ended by the frame's zeros, and one that fills the
// limit has none.
void PutBytes(WireFrame& frame, std::size_t at, const std::string& text, std::size_t limit) {
    std::copy_n(text.begin(), std::min(text.size(), limit), frame.begin() + static_cast<std::ptrdiff_t>(at));
}

// The five codes take bytes 16 to 35. Card(10, 1, 11) becomes 01 0A 00 0B.
void PutHand(WireFrame& frame, const Hand& hand) {
    for (std::size_t i = 0; i < hand.size(); ++i) Put32(frame, kCardsAt + 4 * i, hand[i]);
}

}  // namespace

WireFrame LoginAccepted(std::uint8_t countdownDefault) {
    WireFrame frame = Typed(wire::kLogin, 0, countdownDefault);
    frame[kParam15] = 1;
    return frame;
}

std::vector<std::uint8_t> ChatTextBytes(const WireFrame& frame) {
    constexpr std::size_t kTextAt = 16;
    constexpr std::size_t kKeptPairAt = 260;
    std::vector<std::uint8_t> text;
    // The second bound ends a text that fills all 244 bytes without a zero, before the pair at 260
    // is taken for text.
    for (std::size_t i = kTextAt; i < kKeptPairAt && frame[i] != 0; ++i) text.push_back(frame[i]);
    return text;
}

WireFrame OwnChoice(std::uint8_t type, std::uint8_t ownSeat, std::uint8_t param11) {
    WireFrame frame{};
    frame[3] = type;
    frame[6] = ownSeat;
    frame[11] = param11;
    return frame;
}

// Two seats are involved: byte 6 holds the receiving client's, byte 226 that of the player
// described. In the frames of FourSeated the first is 2 throughout, the second 2, 4, 8 and 1.
WireFrame SeatInfo(std::uint8_t ownSeat, const SeatProfile& profile) {
    WireFrame frame = Typed(wire::kSeatInfo, ownSeat);
    std::copy_n(profile.nick.begin(), std::min(profile.nick.size(), kNickLength), frame.begin() + kNickAt);
    PutBytes(frame, kAvatarAt, "m3", 2);
    Put64(frame, kCoinsAt, profile.coins);
    PutBytes(frame, kAccountAt, profile.account, kAccountLength);
    frame[kReadyAt] = profile.ready ? 1 : 0;
    frame[kPlayerSeatAt] = profile.seat;
    return frame;
}

std::vector<WireFrame> FourSeated(const std::vector<std::uint8_t>& ownNick) {
    // The history test relies on these 30000 coins: after a win of 200 it expects 30200 in the
    // database.
    return {SeatInfo(kOwnSeat, {kOwnSeat, "ann", ownNick, 30000, false}),
            SeatInfo(kOwnSeat, {kLeftSeat, "bo", {'B', 'o'}, 12000, false}),
            SeatInfo(kOwnSeat, {kTopSeat, "cy", {'C', 'y'}, 70000, false}),
            SeatInfo(kOwnSeat, {kRightSeat, "di", {'D', 'i'}, 500, false})};
}

// The tag is written for either step; passing 0 leaves its bytes as they were.
WireFrame BankerCall(std::uint8_t seat, std::uint8_t step, std::uint32_t roundTag) {
    WireFrame frame = Typed(wire::kBankerCall, seat, step);
    Put32(frame, kRoundTagAt, roundTag);
    return frame;
}

WireFrame BettingOpen(std::uint64_t maxBet, std::uint64_t minBet, bool ownSeatIsBanker) {
    WireFrame frame = Typed(wire::kBettingOpen, 0, ownSeatIsBanker ? 1 : 0);
    Put64(frame, kMaxBetAt, maxBet);
    Put64(frame, kMinBetAt, minBet);
    return frame;
}

WireFrame BetPlaced(std::uint8_t seat, std::uint64_t amount) {
    WireFrame frame = Typed(wire::kBet, seat);
    Put64(frame, kBetAt, amount);
    return frame;
}

WireFrame DealHand(std::uint8_t ownSeat, const Hand& hand) {
    WireFrame frame = Typed(wire::kDealHand, ownSeat);
    PutHand(frame, hand);
    return frame;
}

WireFrame HandShown(std::uint8_t seat, std::uint8_t handType, const Hand& hand) {
    WireFrame frame = Typed(wire::kHandShown, seat, handType);
    PutHand(frame, hand);
    return frame;
}

WireFrame RoundResult(const std::array<ResultEntry, 4>& entries, std::uint8_t coinUnit) {
    WireFrame frame = Typed(wire::kRoundResult);
    frame[kParam15] = coinUnit;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entry 1 starts at 20 + 17 = 37, with its amount in bytes 38 to 45 and its extra in 46 to
        // 53. Amounts carry no sign, so a loss shows only in the outcome byte.
        const std::size_t at = kEntryAt + kEntryStride * i;
        frame[kEntrySeatAt + i] = entries[i].seat;
        frame[at] = entries[i].outcome;
        Put64(frame, at + kAmountWithin, entries[i].amount);
        Put64(frame, at + kExtraWithin, entries[i].extra);
    }
    return frame;
}

}  // namespace tandrel::e2e
