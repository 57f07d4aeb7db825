// Who pays whom at the end of a round. Every other seat plays against the banker: the better hand wins the bet
// times the multiplier of the winning hand. Nobody loses more coins than it holds: a player's loss stops at its
// coins, and a banker who cannot pay every winner in full pays them all the same share of what it has.
#pragma once

#include <array>
#include <cstdint>

#include "tableserver/deck.h"
#include "tableserver/hand_judge.h"
#include "tableserver/payouts.h"

namespace tandrel::tableserver {

struct Stake {
    std::int64_t coins = 0;
    std::int64_t bet = 0;  // the banker's is not read
    JudgedHand hand;
};

struct Outcome {
    // The change of the seat's coins: positive won, negative lost.
    std::int64_t net = 0;
};

std::array<Outcome, kSeats> Settle(int banker, const std::array<Stake, kSeats>& stakes, const PayoutTable& payouts);

}  // namespace tandrel::tableserver
