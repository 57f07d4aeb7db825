// Card codes for the server tests: rank and suit as the deck makes them, ids counted so no two cards share one.
#pragma once

#include "rules/card_code.h"
#include "tableserver/deck.h"

namespace tandrel::tableserver {

inline constexpr int D = 1;  // diamonds
inline constexpr int C = 2;  // clubs
inline constexpr int H = 4;  // hearts
inline constexpr int S = 8;  // spades
inline constexpr int J = kJack;
inline constexpr int Q = kQueen;
inline constexpr int K = kKing;
inline constexpr int X = kBlackJoker;
inline constexpr int R = kRedJoker;

struct CardFace {
    int rank;
    int suit = D;
};

// Five cards with ids first, first + 1, ...
inline HandCodes Hand(CardFace a, CardFace b, CardFace c, CardFace d, CardFace e, int first = 1) {
    const CardFace faces[] = {a, b, c, d, e};
    HandCodes hand{};
    for (int i = 0; i < kHandCards; ++i) hand[i] = MakeCardCode(faces[i].suit, faces[i].rank, first + i);
    return hand;
}

}  // namespace tandrel::tableserver
