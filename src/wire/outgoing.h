// The frames the client sends, each written by its message's writer on a frame of zeros (the layouts are in the
// catalogue: banker_messages.h, bet_messages.h ...). Queued frames get the kept pair from QueueFrame, so the
// builders leave it alone.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "wire/frame.h"

namespace tandrel {

// Banker choice: 0 declines, 1 calls the banker.
Frame BankerChoiceFrame(std::uint8_t ownSeat, std::uint8_t choice);
// Bet: the amount, rounded to a 32-bit integer, in the bet's 64-bit field. Rounding goes to the nearest whole
// coin, halves to the even one. A bet is never negative and never above 2^31-1 coins, so an amount outside that
// range (or not a number) is clamped into it: below 0 and NaN give 0, above gives 2^31-1.
Frame BetFrame(std::uint8_t ownSeat, double amount);
// Show hand: the raised cards' ids first, then the others, both in hand order.
Frame ShowHandFrame(std::uint8_t ownSeat, std::uint8_t handValue, std::span<const std::uint8_t, 5> cardIds,
                    std::span<const bool, 5> raised);
Frame ReadyFrame(std::uint8_t ownSeat);
Frame LeaveFrame(std::uint8_t ownSeat);
// Chat: list 0 for typed text, 1 or 2 for a phrase list; phrase counted from 1; addressee 0 for everybody.
// The text itself is written by QueueFrame from ChatOutText.
Frame ChatFrame(std::uint8_t ownSeat, std::uint8_t list, std::uint8_t phrase, std::uint8_t addressee);
Frame KeepAliveFrame(std::uint8_t ownSeat);
// Turns the persistent login frame into a re-login carrying the kept pair and the round tag; everything else in
// it stays.
void MakeRelogin(Frame& loginFrame, const std::array<std::uint8_t, 2>& keptPair, std::uint32_t roundTag);

}  // namespace tandrel
