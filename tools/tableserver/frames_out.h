// The frames the server writes, one builder per message type, each from a frame of zeros. Bytes 260-261 (the
// pair every client sends back) are stamped by whoever mails the frame, so the builders leave them alone.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "wire/frame.h"
#include "text/gbk.h"
#include "tableserver/deck.h"
#include "tableserver/hand_judge.h"
#include "tableserver/profiles.h"
#include "tableserver/result_layout.h"

namespace tandrel::tableserver {

inline constexpr std::uint8_t kLoginRefused = 0;
inline constexpr std::uint8_t kLoginAccepted = 1;
inline constexpr std::uint8_t kLoginNotStarted = 2;

inline constexpr std::uint8_t kAskBanker = 0;
inline constexpr std::uint8_t kNameBanker = 1;

// Type 18: the answer, the seconds the client's countdowns fall back to, and a web page (empty: none).
Frame LoginAnswerFrame(std::uint8_t answer, std::uint8_t countdownDefault, std::string_view webPage);
// Type 29.
Frame ReconnectAnswerFrame(bool accepted);
// Type 20: the player on `seatBit` as the receiver on `ownBit` sees it.
Frame SeatInfoFrame(GbkCodec& gbk, const Profile& player, std::uint8_t ownBit, std::uint8_t seatBit, bool ready);
// Type 23.
Frame PlayerReadyFrame(std::string_view account);
// Type 21: the others get ten seconds to continue.
Frame PlayerLeftFrame(std::string_view account);
// Type 16: the players on the seat bits in `mask` are out of coins.
Frame OutOfCoinsFrame(std::uint8_t mask);
// Type 22: the notice text, already GBK.
Frame ServerNoticeFrame(std::span<const std::uint8_t> gbkText);
// Type 3: asks `seatBit` to call the banker, or names it the banker; the round's tag rides along.
Frame BankerCallFrame(std::uint8_t seatBit, std::uint8_t step, std::uint32_t roundTag);
// Type 2: the receiver's bet limits; `ownBanker` when the receiver is the banker and does not bet.
Frame BettingOpenFrame(std::int64_t maxBet, std::int64_t minBet, bool ownBanker);
// Type 5.
Frame BetPlacedFrame(std::uint8_t seatBit, std::int64_t amount);
// Type 1: the receiver's own five cards.
Frame DealHandFrame(const HandCodes& cards);
// Type 7: the seat's cards in their shown order and the hand type.
Frame HandShownFrame(std::uint8_t seatBit, const JudgedHand& hand);
// Type 9: the four entries in the order given (see result_layout.h); coins are counted in 金币.
Frame RoundResultFrame(const std::array<ResultEntry, kSeats>& entries);
// Type 19: a chat line from `seatBit`; `list` 1 or 2 with `phrase` counted from 1 for a phrase, 0 and 0 for typed
// text; `addressee` a seat bit or 0; the text already GBK.
Frame ChatLineFrame(std::uint8_t seatBit, std::uint8_t list, std::uint8_t phrase, std::uint8_t addressee,
                    std::span<const std::uint8_t> gbkText);
// Type 24: the answer to a keep-alive.
Frame KeepAliveAnswerFrame(std::uint8_t seatBit);

}  // namespace tandrel::tableserver
