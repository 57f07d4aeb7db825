// What a bot decides, and how long it takes. Every choice comes from the server's seeded source, so a seed
// replays the bots too.
#pragma once

#include <cstdint>
#include <optional>

#include "tableserver/random_source.h"

namespace tandrel::tableserver {

// 0.5 to 3 seconds, like a person at the table.
std::int64_t ThinkingTimeMs(Random& random);

// A bot that could cover the table as banker calls half the time; one that could not never calls.
bool WantsBanker(bool canCover, Random& random);

// A bet from `minBet` up to `maxBet`, in steps of `minBet`, the small ones likelier.
std::int64_t ChooseBet(std::int64_t minBet, std::int64_t maxBet, Random& random);

struct PhraseChoice {
    int list = 1;    // 1 or 2
    int number = 1;  // counted from 1
};

// Now and then (`percent` of the time) a phrase from one of the two lists.
std::optional<PhraseChoice> MaybeSpeak(int percent, Random& random);

}  // namespace tandrel::tableserver
