// What the round showed of each seat that the table's own records do not keep to its end: the banker, every
// bet and every shown hand value. The round history takes it when the round is settled; a new round clears it.
#pragma once

#include <array>
#include <cstdint>

namespace tandrel {

struct RoundSeen {
    // Screen position of the named banker, or -1.
    std::int16_t Banker = -1;
    std::array<double, 4> Bets{};
    // Hand values as shown, -1 for a hand not shown.
    std::array<std::int16_t, 4> HandValues{-1, -1, -1, -1};
    // The own five cards were dealt this round.
    bool OwnDealt = false;
};

}  // namespace tandrel
