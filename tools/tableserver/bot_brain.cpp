/*
 * Turns draws from the caller's random source into a bot's decisions and keeps no state of its
 * own, so the order of calls decides how a seed plays out.
 */
#include "tableserver/bot_brain.h"

#include <algorithm>

#include "tableserver/phrases.h"
#include "tableserver/timings.h"

namespace tandrel::tableserver {

std::int64_t ThinkingTimeMs(Random& random) { return random.Between(kThinkMinMs, kThinkMaxMs); }

bool WantsBanker(bool canCover, Random& random) { return canCover && random.Chance(50); }

std::int64_t ChooseBet(std::int64_t minBet, std::int64_t maxBet, Random& random) {
    // Also keeps a zero minimum away from the division below.
    if (maxBet <= minBet || minBet <= 0) return std::max<std::int64_t>(minBet, 0);
    // Whole steps only: 100 to 350 gives 2 steps, so the bet is 100, 200 or 300.
    const std::int64_t steps = (maxBet - minBet) / minBet;
    // The smaller of two draws: most bets stay near the bottom of the range.
    const std::int64_t step = std::min(random.Between(0, steps), random.Between(0, steps));
    return minBet + step * minBet;
}

std::optional<PhraseChoice> MaybeSpeak(int percent, Random& random) {
    if (!random.Chance(percent)) return std::nullopt;
    const int list = random.Chance(50) ? 1 : 2;
    const auto phrases = PhraseList(list);
    if (phrases.empty()) return std::nullopt;
    return PhraseChoice{list, 1 + static_cast<int>(random.Below(phrases.size()))};
}

}  // namespace tandrel::tableserver
