// Judging hands on the server. The server never takes a player's word for its hand: it checks that the cards a
// player shows are the cards dealt to it and works out the hand's value itself, the best the five cards can make.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "rules/hand_rules.h"

namespace tandrel::tableserver {

struct JudgedHand {
    // 0 no bull, 1..9 bull one to nine, 10 bull-bull, 11 silver bull, 12 gold bull, 13 bomb.
    std::int16_t type = kNoBull;
    // The cards as the table shows them: those that make the hand first (the bull's three, the bomb's four, all
    // five), each group in hand order.
    HandCodes shown{};
};

// The best value over every way to raise three, four or five cards; of equal values the first found stands, the
// triples coming first in the order of the hint search.
JudgedHand JudgeHand(const HandCodes& dealt);

// True when the five ids are exactly the ids of the dealt cards, in any order.
bool ShowsDealtCards(const HandCodes& dealt, std::span<const std::uint8_t, kHandCards> ids);

// Above 0 when `a` beats `b`, below 0 when `b` beats `a`, 0 for hands that cannot be told apart. The higher hand
// type wins; equal types go to the hand with the highest card, by rank (jokers above kings, the ace lowest) and
// then by suit (spades, hearts, clubs, diamonds).
int CompareHands(const JudgedHand& a, const JudgedHand& b);

}  // namespace tandrel::tableserver
