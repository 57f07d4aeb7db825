// The hand rules of Niu Niu over the five own cards in hand order. HandValue scores the cards the player raised:
// it is the number the show-hand frame carries. AnalyseHand looks at the whole hand for the best thing it can
// form (a bomb, five tens and court cards, or the best bull), which the hint raises and the show checks the raised
// cards against. Jokers and any other wild card stand for whatever card helps most. Both are pure functions.
#pragma once

#include <array>
#include <cstdint>

namespace tandrel {

inline constexpr int kHandCards = 5;
using HandCodes = std::array<std::int32_t, kHandCards>;
// One flag per card of the hand, in hand order.
using CardFlags = std::array<bool, kHandCards>;

// The ten ways to choose the bull's three cards, in the order the bull search tries them: the order decides which
// of two equal bulls the hint shows.
inline constexpr std::array<std::array<int, 3>, 10> kBullTriples{{
    {0, 1, 2},
    {0, 1, 3},
    {0, 1, 4},
    {0, 2, 3},
    {0, 2, 4},
    {0, 3, 4},
    {1, 2, 3},
    {1, 2, 4},
    {1, 3, 4},
    {2, 3, 4},
}};

// HandType: 0 no bull, 1..9 bull one to nine, then these. Also the hand-type picture 900 + value.
inline constexpr std::int16_t kNoBull = 0;
inline constexpr std::int16_t kBullBull = 10;
inline constexpr std::int16_t kSilverBull = 11;
inline constexpr std::int16_t kGoldBull = 12;
inline constexpr std::int16_t kBomb = 13;

// HandCategory: what the whole hand can form.
inline constexpr std::int16_t kNothingFormed = 0;
inline constexpr std::int16_t kBullFormed = 1;  // a bull, or five tens and court cards
inline constexpr std::int16_t kBombFormed = 2;

// The value 0..13 of the raised cards; how many are raised follows from the flags.
// - Three raised: a bull when one of them is wild or their values sum to a multiple of 10; it scores the sum of
//   the other two modulo 10, or 10 (bull-bull) when that is 0 or one of the two is wild. No bull scores 0.
// - Four raised: a bomb (13) when every natural card among them is of one rank 1..13, wild cards filling in.
// - Five raised: when every card is wild, a ten or a court card: gold bull (12) with no natural ten, silver bull
//   (11) with exactly one, bull-bull (10) with more.
// - Any other pick, or a pick that fails its rule, scores 0.
std::int16_t HandValue(const HandCodes& codes, const CardFlags& picked);

struct HandAnalysis {
    // 0 nothing, 1 a bull or five tens and court cards, 2 a bomb. The round's category is raised to this, never
    // lowered.
    std::int16_t HandCategory = kNothingFormed;
    // Card indexes 0..4 of the best bull, ascending, or -1 each. Only a bull sets them: a bomb or five tens and
    // court cards leave them at -1.
    std::array<std::int16_t, 3> HintCards{-1, -1, -1};
    // The cards the hint raises: the bomb's four, all five tens and court cards, the bull's three, or none.
    CardFlags Raise{};
};

// Looks for, in this order, and stops at the first found:
// 1. A bomb: the lowest rank 1..13 whose cards together with the wild cards make four or more. The hint raises,
//    in hand order, the first four cards that are wild or of that rank.
// 2. Five tens and court cards (wild cards filling in): the hint raises all five.
// 3. The best bull over the triples (0,1,2), (0,1,3), (0,1,4), (0,2,3), (0,2,4), (0,3,4), (1,2,3), (1,2,4),
//    (1,3,4), (2,3,4), scored as HandValue scores three raised cards. A higher score replaces the hint and an
//    equal score keeps the earlier triple, except that a bull-bull made by a wild card among the other two
//    replaces any earlier bull-bull.
HandAnalysis AnalyseHand(const HandCodes& codes);

}  // namespace tandrel
