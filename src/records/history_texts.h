// How a stored round reads to the player, in the history window's list and in its CSV export: the hand value's
// name, the cards, the outcome.
#pragma once

#include <string>

#include "platform/ports/round_history.h"

namespace tandrel {

// 无牛, 牛一 .. 牛九, 牛牛, 银牛, 金牛, 炸弹; empty for an unseen or unknown value.
std::u16string HandValueName(std::int16_t value);
// The five cards by suit sign and rank ("♦A ♦2 ♦3 ♠K 大王"); empty when they were not seen.
std::u16string CardsText(const std::array<std::int32_t, kHistoryHandCards>& cards);
// 赢, 输 or 和.
std::u16string OutcomeText(HistoryOutcome outcome);
// A coin figure with its sign: "+200" for a gain, "-60" for a loss, "0".
std::u16string SignedNumberText(double value);
// The own seat's result in the list: "赢 +200", with "（庄）" after it for the banker.
std::u16string OwnResultText(const HistorySeat& own);
// The server and the location as one table name: "Room 1 (127.0.0.1:8001)".
std::u16string TableName(const HistoryRound& round);
// The position of the round's banker, or -1.
int BankerPosition(const HistoryRound& round);

}  // namespace tandrel
