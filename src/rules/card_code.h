// What a 32-bit card code from the game server means: the suit as one bit in the low nibble of byte 0, the rank in
// byte 1 and the card's id in byte 3; the value a card adds to a sum; and the face code that picks its picture.
//
// Codes arrive unchecked, so every reader here takes any 32 bits:
// - a suit nibble with no bit set reads as diamonds (index 0), one with several bits as the suit of its highest
//   bit, the way a one-bit seat mask is read;
// - a rank of 16 or more is wild (the jokers are 16 and 17, a face-down card is 18);
// - a natural rank outside 1..13 (0, 14 or 15) is a card of no rank: it is worth 0 in a sum, never helps a bomb
//   and is neither a ten nor a court card.
#pragma once

#include <cstdint>

namespace tandrel {

inline constexpr int kAce = 1;
inline constexpr int kTwo = 2;
inline constexpr int kTen = 10;
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;
inline constexpr int kBlackJoker = 16;
inline constexpr int kRedJoker = 17;
inline constexpr int kCardBack = 18;

// Suit bits: 1 diamonds, 2 clubs, 4 hearts, 8 spades. Jokers always come with bit 1.
std::uint8_t CardSuitBit(std::int32_t code);
// 0 diamonds, 1 clubs, 2 hearts, 3 spades.
int CardSuitIndex(std::int32_t code);
// Byte 1 as it came: 0..255.
int CardRank(std::int32_t code);
// Identifies the card to the server, which sends it below 128; handed back as it came.
std::uint8_t CardId(std::int32_t code);
bool IsWildCard(std::int32_t code);
// A natural card of rank 1..13, the only cards that can make up a bomb.
bool HasNaturalRank(std::int32_t code);

// The value for sums: ace to nine their rank, ten 10, jack 20, queen 30, king 40. A wild card or a card of no rank
// counts 0. Every value of 10 and above is 0 modulo 10, and no two ranks share a value.
int CardValue(std::int32_t code);

// The picture's face code 16 x suit index + rank, with the ace as 14 and the two as 15: 3..15 diamonds, 19..31
// clubs, 35..47 hearts, 51..63 spades; the jokers (suit bit 1) are 16 and 17, the back 18. Any other code yields
// whatever the formula gives (at most 48 + 255), for the picture guard to refuse.
int FaceCode(std::int32_t code);

}  // namespace tandrel
