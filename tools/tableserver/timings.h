// Every wait of the table, in milliseconds. A player's turn lasts longer on the server than the client's own
// countdown (20 s banker call, 25 s bet, 25 s show after the 6 s deal, 20 s continue) by a margin, so a client
// that answers when its countdown runs out is always heard before the server answers for it.
#pragma once

#include <cstdint>

namespace tandrel::tableserver {

inline constexpr std::int64_t kTurnMarginMs = 8000;
inline constexpr std::int64_t kDealAnimationMs = 6000;
inline constexpr std::int64_t kBankerCallWaitMs = 20000 + kTurnMarginMs;
inline constexpr std::int64_t kBetWaitMs = 25000 + kTurnMarginMs;
inline constexpr std::int64_t kShowWaitMs = kDealAnimationMs + 25000 + kTurnMarginMs;
inline constexpr std::int64_t kReadyWaitMs = 20000 + kTurnMarginMs;

// A bot, or the server for a player who left, thinks this long before it acts.
inline constexpr std::int64_t kThinkMinMs = 500;
inline constexpr std::int64_t kThinkMaxMs = 3000;
// A bot looks at the result this long before it gets ready: once every other seat is ready, the clients clear
// the table, result window included.
inline constexpr std::int64_t kBotReadyPauseMs = 6000;

// Pauses that let the clients show one step before the next: the ready marks before the deal of the banker call,
// the last shown hand before the result.
inline constexpr std::int64_t kRoundStartPauseMs = 1000;
inline constexpr std::int64_t kResultPauseMs = 1500;

// A connection that has not logged in by then is closed.
inline constexpr std::int64_t kLoginWaitMs = 30000;

}  // namespace tandrel::tableserver
