// Brute force over many seeded random hands: the pick AnalyseHand makes is worth what HandValue gives those cards
// and no other pick beats it, and a wild card scores as the best natural card it could stand for. Hands come from
// a real deck and from codes as an unchecked server might send them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cards.h"
#include "rules/card_code.h"
#include "rules/hand_rules.h"

namespace tandrel {
namespace {

constexpr std::uint32_t kSeed = 0x5EED2024;
constexpr int kDeckHands = 20000;
constexpr int kOddHands = 20000;
constexpr int kAllPicks = 1 << kHandCards;

using Triple = std::array<std::int16_t, 3>;
constexpr Triple kNoTriple{-1, -1, -1};

CardFlags FlagsOf(int mask) {
    CardFlags flags{};
    for (int i = 0; i < kHandCards; ++i) flags[i] = (mask >> i & 1) != 0;
    return flags;
}

std::string Describe(const HandCodes& codes) {
    std::ostringstream text;
    text << "hand" << std::hex;
    for (std::int32_t code : codes) text << " 0x" << static_cast<std::uint32_t>(code);
    return text.str();
}

// Fifty-two cards and two jokers, each with its own id. Draws use the raw generator so that a seed gives the same
// hands with every standard library.
std::vector<std::int32_t> Deck() {
    std::vector<std::int32_t> deck;
    for (int suit : {kDiamonds, kClubs, kHearts, kSpades}) {
        for (int rank = kAce; rank <= kKing; ++rank) deck.push_back(CodeOf(rank, suit, static_cast<int>(deck.size())));
    }
    deck.push_back(CodeOf(kBlackJoker, kDiamonds, 52));
    deck.push_back(CodeOf(kRedJoker, kDiamonds, 53));
    return deck;
}

HandCodes DealFrom(std::vector<std::int32_t>& deck, std::mt19937& rng) {
    HandCodes codes{};
    for (int i = 0; i < kHandCards; ++i) {
        const auto pick = i + static_cast<int>(rng() % (deck.size() - i));
        std::swap(deck[i], deck[pick]);
        codes[i] = deck[i];
    }
    return codes;
}

// Mostly ranks 0..18 (the cards of no rank, the naturals, the jokers and the back), sometimes anything up to 255;
// any suit nibble, unread bits and id.
std::int32_t OddCode(std::mt19937& rng) {
    const std::uint32_t rank = rng() % 8 != 0 ? rng() % 19 : rng() % 256;
    const std::uint32_t noise = rng() & 0xFFFF00F0u;
    return static_cast<std::int32_t>(noise | rank << 8 | (rng() & 0x0F));
}

HandCodes OddHand(std::mt19937& rng) {
    HandCodes codes{};
    for (std::int32_t& code : codes) code = OddCode(rng);
    return codes;
}

std::vector<Triple> TriplesInSearchOrder() {
    std::vector<Triple> triples;
    for (std::int16_t i = 0; i < kHandCards; ++i) {
        for (std::int16_t j = i + 1; j < kHandCards; ++j) {
            for (std::int16_t k = j + 1; k < kHandCards; ++k) triples.push_back({i, j, k});
        }
    }
    return triples;
}

CardFlags FlagsOf(const Triple& triple) { return Pick({triple[0], triple[1], triple[2]}); }

bool LeavesAWildCardDown(const HandCodes& codes, const Triple& triple) {
    for (int i = 0; i < kHandCards; ++i) {
        if (std::find(triple.begin(), triple.end(), i) == triple.end() && IsWildCard(codes[i])) return true;
    }
    return false;
}

// The triple the hint should show, from the values of all ten: the best score, the earliest in search order among
// equals, except that the last bull-bull leaving a wild card down wins over every other bull-bull.
Triple ExpectedHint(const HandCodes& codes, int best) {
    Triple expected = kNoTriple;
    for (const Triple& triple : TriplesInSearchOrder()) {
        if (HandValue(codes, FlagsOf(triple)) != best) continue;
        if (expected == kNoTriple || LeavesAWildCardDown(codes, triple)) expected = triple;
    }
    return expected;
}

void ExpectAnalysisAgreesWithHandValue(const HandCodes& codes) {
    int bestThree = 0;
    bool bombOfFour = false;
    for (int mask = 0; mask < kAllPicks; ++mask) {
        const int value = HandValue(codes, FlagsOf(mask));
        if (std::popcount(static_cast<unsigned>(mask)) == 3) bestThree = std::max(bestThree, value);
        if (std::popcount(static_cast<unsigned>(mask)) == 4 && value == kBomb) bombOfFour = true;
    }
    const int five = HandValue(codes, FlagsOf(kAllPicks - 1));
    const HandAnalysis analysis = AnalyseHand(codes);
    const auto raised = std::count(analysis.Raise.begin(), analysis.Raise.end(), true);

    if (bombOfFour) {
        EXPECT_EQ(analysis.HandCategory, kBombFormed);
        EXPECT_EQ(raised, 4);
        EXPECT_EQ(HandValue(codes, analysis.Raise), kBomb);
        EXPECT_EQ(analysis.HintCards, kNoTriple);
    } else if (five >= kBullBull) {
        EXPECT_EQ(analysis.HandCategory, kBullFormed);
        EXPECT_EQ(raised, 5);
        EXPECT_EQ(analysis.HintCards, kNoTriple);
    } else if (bestThree > 0) {
        EXPECT_EQ(analysis.HandCategory, kBullFormed);
        EXPECT_EQ(raised, 3);
        EXPECT_EQ(analysis.HintCards, ExpectedHint(codes, bestThree));
        EXPECT_EQ(analysis.Raise, FlagsOf(analysis.HintCards));
        EXPECT_EQ(HandValue(codes, analysis.Raise), bestThree);
    } else {
        EXPECT_EQ(analysis.HandCategory, kNothingFormed);
        EXPECT_EQ(raised, 0);
        EXPECT_EQ(analysis.HintCards, kNoTriple);
    }
}

int WildCount(const HandCodes& codes) {
    return static_cast<int>(std::count_if(codes.begin(), codes.end(), IsWildCard));
}

// Every way of putting natural cards in the places of the wild cards.
std::vector<HandCodes> StandIns(const HandCodes& codes) {
    std::vector<HandCodes> hands{codes};
    for (int i = 0; i < kHandCards; ++i) {
        if (!IsWildCard(codes[i])) continue;
        std::vector<HandCodes> next;
        for (const HandCodes& hand : hands) {
            for (int rank = kAce; rank <= kKing; ++rank) {
                HandCodes standIn = hand;
                standIn[i] = CodeOf(rank, kSpades);
                next.push_back(standIn);
            }
        }
        hands = std::move(next);
    }
    return hands;
}

void ExpectWildCardsScoreAsTheirBestStandIn(const HandCodes& codes) {
    const std::vector<HandCodes> standIns = StandIns(codes);
    for (int mask = 0; mask < kAllPicks; ++mask) {
        const CardFlags picked = FlagsOf(mask);
        int best = 0;
        for (const HandCodes& hand : standIns) best = std::max<int>(best, HandValue(hand, picked));
        EXPECT_EQ(HandValue(codes, picked), best) << "pick " << mask;
    }
}

TEST(HandRulesPropertyTest, DealtHands) {
    std::mt19937 rng(kSeed);
    std::vector<std::int32_t> deck = Deck();
    int withJoker = 0;
    for (int n = 0; n < kDeckHands && !HasFailure(); ++n) {
        const HandCodes codes = DealFrom(deck, rng);
        SCOPED_TRACE(Describe(codes));
        ExpectAnalysisAgreesWithHandValue(codes);
        if (WildCount(codes) > 0) {
            ++withJoker;
            ExpectWildCardsScoreAsTheirBestStandIn(codes);
        }
    }
    EXPECT_GT(withJoker, kDeckHands / 20);
}

TEST(HandRulesPropertyTest, UncheckedCodes) {
    std::mt19937 rng(kSeed);
    for (int n = 0; n < kOddHands && !HasFailure(); ++n) {
        const HandCodes codes = OddHand(rng);
        SCOPED_TRACE(Describe(codes));
        ExpectAnalysisAgreesWithHandValue(codes);
        if (WildCount(codes) <= 2) ExpectWildCardsScoreAsTheirBestStandIn(codes);
    }
}

}  // namespace
}  // namespace tandrel
