// Settling a round (the RoundResult message): each seat's result goes into the result window, the history board
// and the session totals; coins, wins, losses and level captions change; the table waits for the next round with
// the continue button and its countdown; and the round is written to the record file and handed to the round history.
#pragma once

#include <string>
#include <string_view>

#include "wire/round_result_message.h"

namespace tandrel {

class Desktop;
class GbkCodec;
class RoundHistory;
struct LaunchParameters;
struct TableSounds;
struct TableState;
struct TableView;

// The handler of RoundResult. Every step that fails is skipped and the next one runs: a half-settled round
// would leave coins and boards disagreeing, so the table is never abandoned from here.
void SettleRound(TableView& view, TableState& table, TableSounds& sounds, const LaunchParameters& launch, GbkCodec& gbk,
                 Desktop& desktop, RoundHistory& history, const round_result::Message& message);

// `text` followed by blanks up to `length` characters; unchanged when it is that long already.
std::u16string PadRight(std::u16string_view text, std::size_t length);

}  // namespace tandrel
