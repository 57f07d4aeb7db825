// The frames the server writes, one builder per message type: each turns the table's values into its message of
// the catalogue and writes it on a frame of zeros. The kept pair is stamped by whoever mails the frame, so the
// builders leave it alone.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "tableserver/deck.h"
#include "tableserver/hand_judge.h"
#include "tableserver/profiles.h"
#include "tableserver/result_layout.h"
#include "text/gbk.h"
#include "wire/banker_messages.h"
#include "wire/frame.h"
#include "wire/session_messages.h"

namespace tandrel::tableserver {

// The answer (login_answer::kAccepted ...), the seconds the client's countdowns fall back to, and a web page
// (empty: none).
Frame LoginAnswerFrame(std::uint8_t answer, std::uint8_t countdownDefault, std::string_view webPage);
Frame ReconnectAnswerFrame(bool accepted);
// The player on `seatBit` as the receiver on `ownBit` sees it.
Frame SeatInfoFrame(GbkCodec& gbk, const Profile& player, std::uint8_t ownBit, std::uint8_t seatBit, bool ready);
Frame PlayerReadyFrame(std::string_view account);
// The others get the short wait to continue.
Frame PlayerLeftFrame(std::string_view account);
// The players on the seat bits in `mask` are out of coins.
Frame OutOfCoinsFrame(std::uint8_t mask);
// The notice text, already GBK.
Frame ServerNoticeFrame(std::span<const std::uint8_t> gbkText);
// Asks `seatBit` to call the banker (banker_call::kAsk), or names it the banker (kName); the round's tag rides
// along.
Frame BankerCallFrame(std::uint8_t seatBit, std::uint8_t step, std::uint32_t roundTag);
// The receiver's bet limits; `ownBanker` when the receiver is the banker and does not bet.
Frame BettingOpenFrame(std::int64_t maxBet, std::int64_t minBet, bool ownBanker);
Frame BetPlacedFrame(std::uint8_t seatBit, std::int64_t amount);
// The receiver's own five cards.
Frame DealHandFrame(const HandCodes& cards);
// Five card backs, for a watcher of a chair whose cards are not shown yet: the client draws a card of the back's
// rank face down.
Frame HiddenDealFrame();
// The seat's cards in their shown order and the hand type.
Frame HandShownFrame(std::uint8_t seatBit, const JudgedHand& hand);
// The four entries in the order given (see result_layout.h); coins are counted in 金币.
Frame RoundResultFrame(const std::array<ResultEntry, kSeats>& entries);
// A chat line from `seatBit`; `list` 1 or 2 with `phrase` counted from 1 for a phrase, 0 and 0 for typed
// text; `addressee` a seat bit or 0; the text already GBK.
Frame ChatLineFrame(std::uint8_t seatBit, std::uint8_t list, std::uint8_t phrase, std::uint8_t addressee,
                    std::span<const std::uint8_t> gbkText);
// The answer to a keep-alive.
Frame KeepAliveAnswerFrame(std::uint8_t seatBit);

}  // namespace tandrel::tableserver
