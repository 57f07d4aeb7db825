/*
 * Converts the table's signed amounts, card codes and texts into the forms the wire messages take,
 * then lets ToFrame lay them out. The builders hold no state of their own and send nothing; the
 * caller mails the frame it gets back. Profile texts pass through the codec here, while notice and
 * chat texts arrive as GBK already.
 */
#include "tableserver/frames_out.h"

#include <algorithm>

#include "rules/card_code.h"
#include "rules/level_titles.h"
#include "wire/bet_messages.h"
#include "wire/chat_message.h"
#include "wire/hand_messages.h"
#include "wire/round_result_message.h"
#include "wire/seat_info_message.h"
#include "wire/seating_messages.h"

namespace tandrel::tableserver {

namespace {

// Negative amounts go out as 0. Cast unchecked, -1 would reach the client as 18446744073709551615.
std::uint64_t Unsigned(std::int64_t value) { return static_cast<std::uint64_t>(std::max<std::int64_t>(value, 0)); }

// The same floor for 32-bit counters, where -1 would read as 4294967295.
std::uint32_t Counter(std::int32_t value) { return static_cast<std::uint32_t>(std::max(value, 0)); }

// Only the signedness changes, card by card in the given order. The transform writes as many codes
// as the hand has cards, so both arrays must have the same length.
card_codes::Codes Codes(const HandCodes& cards) {
    card_codes::Codes codes{};
    std::transform(cards.begin(), cards.end(), codes.begin(),
                   [](std::int32_t c) { return static_cast<std::uint32_t>(c); });
    return codes;
}

}  // namespace

Frame LoginAnswerFrame(std::uint8_t answer, std::uint8_t countdownDefault, std::string_view webPage) {
    return ToFrame(login_answer::Message{answer, countdownDefault, webPage});
}

Frame ReconnectAnswerFrame(bool accepted) { return ToFrame(reconnect_answer::Message{accepted}); }

// Two seat bits travel in this message and are easily swapped: seat is the receiver's, playerSeat
// that of the player described.
Frame SeatInfoFrame(GbkCodec& gbk, const Profile& player, std::uint8_t ownBit, std::uint8_t seatBit, bool ready) {
    seat_info::Message m;
    m.seat = ownBit;
    m.nickName = gbk.TextToGbk(player.nickName);
    m.avatarCode = player.avatarCode;
    m.gender = player.gender;
    m.location = gbk.TextToGbk(player.location);
    m.score = Unsigned(player.score);
    m.credit = Unsigned(player.credit);
    m.coins = Unsigned(player.coins);
    // The level title is worked out from the coins on each call, so it follows them; player.title
    // below is a separate text kept in the profile.
    m.levelTitle = gbk.TextToGbk(LevelTitle(LevelOfCoins(player.coins)));
    m.logins = Counter(player.logins);
    m.disconnects = Counter(player.disconnects);
    m.wins = Counter(player.wins);
    m.losses = Counter(player.losses);
    m.account = player.account;
    m.title = gbk.TextToGbk(player.title);
    m.ready = ready;
    m.voiceTagA = player.voiceTagA;
    m.voiceTagB = player.voiceTagB;
    m.playerSeat = seatBit;
    return ToFrame(m);
}

Frame PlayerReadyFrame(std::string_view account) { return ToFrame(player_ready::Message{true, account}); }

Frame PlayerLeftFrame(std::string_view account) { return ToFrame(player_left::Message{account, false, true}); }

// Seat bits combine in the mask: 5 names the players on bits 1 and 4.
Frame OutOfCoinsFrame(std::uint8_t mask) {
    return ToFrame(seat_status::Message{mask, seat_status::kOutOfCoins, 0, false});
}

Frame ServerNoticeFrame(std::span<const std::uint8_t> gbkText) { return ToFrame(server_notice::Message{gbkText}); }

Frame BankerCallFrame(std::uint8_t seatBit, std::uint8_t step, std::uint32_t roundTag) {
    return ToFrame(banker_call::Message{seatBit, step, roundTag});
}

Frame BettingOpenFrame(std::int64_t maxBet, std::int64_t minBet, bool ownBanker) {
    return ToFrame(betting_open::Message{Unsigned(maxBet), Unsigned(minBet), ownBanker});
}

Frame BetPlacedFrame(std::uint8_t seatBit, std::int64_t amount) {
    return ToFrame(bet::Message{seatBit, Unsigned(amount)});
}

Frame DealHandFrame(const HandCodes& cards) { return ToFrame(deal_hand::Message{Codes(cards)}); }

// The back goes with the diamonds bit, as the jokers do, and names no card: id 0 is none of the deck's.
Frame HiddenDealFrame() {
    HandCodes backs{};
    backs.fill(MakeCardCode(1, kCardBack, 0));
    return DealHandFrame(backs);
}

// Sends hand.shown, not the order of the deal. The 16-bit type is cut to a byte, which holds the
// judge's whole range of 0 to 13.
Frame HandShownFrame(std::uint8_t seatBit, const JudgedHand& hand) {
    return ToFrame(hand_shown::Message{seatBit, static_cast<std::uint8_t>(hand.type), Codes(hand.shown)});
}

Frame RoundResultFrame(const std::array<ResultEntry, kSeats>& entries) { return ToFrame(ResultMessage(entries)); }

Frame ChatLineFrame(std::uint8_t seatBit, std::uint8_t list, std::uint8_t phrase, std::uint8_t addressee,
                    std::span<const std::uint8_t> gbkText) {
    return ToFrame(chat_line::Message{seatBit, list, phrase, addressee, gbkText});
}

Frame KeepAliveAnswerFrame(std::uint8_t seatBit) { return ToFrame(keep_alive::Message{seatBit}); }

}  // namespace tandrel::tableserver
