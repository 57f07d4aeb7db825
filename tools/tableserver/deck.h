// The 54 cards and the deal. A card code is 32 bits: the suit as one bit in the low nibble of byte 0 (1 diamonds,
// 2 clubs, 4 hearts, 8 spades), the rank in byte 1 (1 ace .. 13 king, 16 and 17 the jokers, which carry the
// diamonds bit) and the card's id in byte 3, 1..54, by which a player names the card when it shows its hand.
#pragma once

#include <array>
#include <cstdint>

#include "rules/hand_rules.h"
#include "tableserver/random_source.h"

namespace tandrel::tableserver {

inline constexpr int kDeckSize = 54;
inline constexpr int kSeats = 4;
using Deck = std::array<std::int32_t, kDeckSize>;
using Hands = std::array<HandCodes, kSeats>;

std::int32_t MakeCardCode(int suitBit, int rank, int id);
// In id order: the suits from diamonds to spades, each ace to king, then the black and the red joker.
Deck FreshDeck();
// Fisher-Yates on the given source: the same seed gives the same order.
void Shuffle(Deck& deck, Random& random);
// Five cards a seat from the top of the deck, seat 0 first.
Hands DealHands(const Deck& deck);

}  // namespace tandrel::tableserver
