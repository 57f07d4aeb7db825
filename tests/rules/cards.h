// Building card codes and picks for the rules tests.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "rules/card_code.h"
#include "rules/hand_rules.h"

namespace tandrel {

inline constexpr int kDiamonds = 1;
inline constexpr int kClubs = 2;
inline constexpr int kHearts = 4;
inline constexpr int kSpades = 8;

constexpr std::int32_t CodeOf(int rank, int suitBit = kDiamonds, int id = 0) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(suitBit) | static_cast<std::uint32_t>(rank) << 8 |
                                     static_cast<std::uint32_t>(id) << 24);
}

inline constexpr std::int32_t kJoker = CodeOf(kBlackJoker);
inline constexpr std::int32_t kRed = CodeOf(kRedJoker);

// The indexes of the raised cards.
inline CardFlags Pick(std::initializer_list<int> indexes) {
    CardFlags flags{};
    for (int i : indexes) flags[i] = true;
    return flags;
}

// A hand of diamonds of the given ranks; 16 and 17 are the jokers.
inline HandCodes HandOf(int a, int b, int c, int d, int e) {
    return {CodeOf(a), CodeOf(b), CodeOf(c), CodeOf(d), CodeOf(e)};
}

}  // namespace tandrel
