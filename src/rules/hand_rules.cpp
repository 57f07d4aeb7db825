/*
 * Scores raised cards and searches a whole hand, both on top of the card-code readers. HandValue
 * counts the raised cards and passes them to the scorer for three, four or five. AnalyseHand runs
 * up to three searches in a fixed order, each of which writes to the analysis just when it
 * succeeds, so a failed one leaves the defaults for the next. ScoreBull serves both sides, which
 * keeps the hint and the score of the raised cards in step.
 */
#include "rules/hand_rules.h"

#include "rules/card_code.h"

namespace tandrel {

namespace {

constexpr int kBombCards = 4;

struct BullScore {
    int points = 0;  // 0 no bull, 1..9, 10 bull-bull
    bool wildInOthers = false;
};

// With 3, 7 and a jack as the three, the sum is 3 + 7 + 20 = 30, so there is a bull; a four and a
// nine left over give 13 % 10 = 3 points.
BullScore ScoreBull(const HandCodes& codes, const std::array<int, 3>& three, const std::array<int, 2>& others) {
    bool wildInThree = false;
    int sum = 0;
    for (int i : three) {
        wildInThree = wildInThree || IsWildCard(codes[i]);
        sum += CardValue(codes[i]);
    }
    // A wild card counts 0 in the sum, so its presence has to waive the test: it can stand for
    // whatever the sum lacks.
    if (!wildInThree && sum % 10 != 0) return {};
    BullScore score;
    score.wildInOthers = IsWildCard(codes[others[0]]) || IsWildCard(codes[others[1]]);
    const int rest = (CardValue(codes[others[0]]) + CardValue(codes[others[1]])) % 10;
    score.points = score.wildInOthers || rest == 0 ? kBullBull : rest;
    return score;
}

std::array<int, 2> OthersOf(const std::array<int, 3>& three) {
    std::array<int, 2> others{};
    int n = 0;
    for (int i = 0; i < kHandCards; ++i) {
        if (i != three[0] && i != three[1] && i != three[2]) others[n++] = i;
    }
    return others;
}

// Needs exactly three flags set, as HandValue makes sure: the two arrays have room for three and
// two indexes and are filled without a check.
std::int16_t ValueOfThree(const HandCodes& codes, const CardFlags& picked) {
    std::array<int, 3> three{};
    std::array<int, 2> others{};
    int p = 0;
    int o = 0;
    for (int i = 0; i < kHandCards; ++i) {
        if (picked[i]) {
            three[p++] = i;
        } else {
            others[o++] = i;
        }
    }
    return static_cast<std::int16_t>(ScoreBull(codes, three, others).points);
}

std::int16_t ValueOfFour(const HandCodes& codes, const CardFlags& picked) {
    int rank = 0;
    for (int i = 0; i < kHandCards; ++i) {
        if (!picked[i] || IsWildCard(codes[i])) continue;
        if (!HasNaturalRank(codes[i])) return kNoBull;
        // Natural ranks start at 1, so 0 means that no natural card has been met yet. Four wild
        // cards leave it at 0 and still make a bomb.
        if (rank == 0) rank = CardRank(codes[i]);
        if (CardRank(codes[i]) != rank) return kNoBull;
    }
    return kBomb;
}

bool IsTenOrCourt(std::int32_t code) { return IsWildCard(code) || CardValue(code) >= 10; }

std::int16_t ValueOfFive(const HandCodes& codes) {
    int tens = 0;
    for (std::int32_t code : codes) {
        if (!IsTenOrCourt(code)) return kNoBull;
        // Wild cards pass the test above but have ranks of 16 and more, so they do not count as
        // tens: ten, jack, queen, king and a joker make one ten, a silver bull.
        if (CardRank(code) == kTen) ++tens;
    }
    if (tens == 0) return kGoldBull;
    return tens == 1 ? kSilverBull : kBullBull;
}

bool FindBomb(const HandCodes& codes, HandAnalysis& analysis) {
    std::array<int, kKing + 1> rankCount{};
    int wild = 0;
    for (std::int32_t code : codes) {
        if (IsWildCard(code)) {
            ++wild;
        } else if (HasNaturalRank(code)) {
            ++rankCount[CardRank(code)];
        }
    }
    for (int rank = kAce; rank <= kKing; ++rank) {
        // Three sevens and a joker give 3 + 1 = 4 at rank 7. Four wild cards already reach 4 at
        // the ace, even with no ace in the hand.
        if (rankCount[rank] + wild < kBombCards) continue;
        analysis.HandCategory = kBombFormed;
        int raised = 0;
        // Stops at four raised cards, so when all five match, the last one stays down.
        for (int i = 0; i < kHandCards && raised < kBombCards; ++i) {
            if (IsWildCard(codes[i]) || CardRank(codes[i]) == rank) {
                analysis.Raise[i] = true;
                ++raised;
            }
        }
        return true;
    }
    return false;
}

bool FindFiveTensAndCourts(const HandCodes& codes, HandAnalysis& analysis) {
    for (std::int32_t code : codes) {
        if (!IsTenOrCourt(code)) return false;
    }
    analysis.HandCategory = kBullFormed;
    analysis.Raise.fill(true);
    return true;
}

void FindBestBull(const HandCodes& codes, HandAnalysis& analysis) {
    int bestPoints = 0;
    const std::array<int, 3>* best = nullptr;
    for (const std::array<int, 3>& three : kBullTriples) {
        const BullScore score = ScoreBull(codes, three, OthersOf(three));
        if (score.points == 0) continue;
        // A wild card among the other two means a score of 10, so taking this triple on that
        // ground alone cannot lower bestPoints.
        if (score.points > bestPoints || score.wildInOthers) {
            bestPoints = score.points;
            // The pointer outlives the loop because it refers to an element of the constant table,
            // not to a copy.
            best = &three;
        }
    }
    if (best == nullptr) return;
    analysis.HandCategory = kBullFormed;
    for (int k = 0; k < 3; ++k) {
        analysis.HintCards[k] = static_cast<std::int16_t>((*best)[k]);
        analysis.Raise[(*best)[k]] = true;
    }
}

}  // namespace

std::int16_t HandValue(const HandCodes& codes, const CardFlags& picked) {
    int count = 0;
    for (bool p : picked) count += p ? 1 : 0;
    switch (count) {
        case 3:
            return ValueOfThree(codes, picked);
        case 4:
            return ValueOfFour(codes, picked);
        case 5:
            return ValueOfFive(codes);
        default:
            return kNoBull;
    }
}

HandAnalysis AnalyseHand(const HandCodes& codes) {
    HandAnalysis analysis;
    // The bomb has to be tried first: four kings and a queen would also pass the search for five
    // tens and court cards, and would then be reported as a mere bull.
    if (FindBomb(codes, analysis)) return analysis;
    if (FindFiveTensAndCourts(codes, analysis)) return analysis;
    FindBestBull(codes, analysis);
    return analysis;
}

}  // namespace tandrel
