/*
 * Scores a hand by trying a fixed list of raises, and ranks two scored hands against each other.
 * JudgeHand passes each raise to HandValue and keeps the best type along with the cards reordered
 * so that the raised ones lead. CompareHands works on two such results, while ShowsDealtCards
 * compares ids alone and needs no judging first.
 */
#include "tableserver/hand_judge.h"

#include <algorithm>
#include <vector>

#include "rules/card_code.h"

namespace tandrel::tableserver {

namespace {

// Every pick worth trying: the bull's triples in the hint's order, the five fours (leaving out the last card first),
// then all five.
std::vector<CardFlags> PicksWorthTrying() {
    std::vector<CardFlags> picks;
    for (const auto& three : kBullTriples) {
        CardFlags flags{};
        for (int i : three) flags[static_cast<std::size_t>(i)] = true;
        picks.push_back(flags);
    }
    // The test runs before the decrement, so the unsigned index takes the values 4 down to 0 and
    // never wraps inside the body.
    for (std::size_t left = kHandCards; left-- > 0;) {
        CardFlags flags{true, true, true, true, true};
        flags[left] = false;
        picks.push_back(flags);
    }
    picks.push_back(CardFlags{true, true, true, true, true});
    return picks;
}

// Two passes, raised then unraised, keep hand order within each group: a b c d e with b, d and e
// raised becomes b d e a c.
HandCodes RaisedFirst(const HandCodes& dealt, const CardFlags& raised) {
    HandCodes shown{};
    std::size_t at = 0;
    for (bool wanted : {true, false}) {
        for (std::size_t i = 0; i < dealt.size(); ++i) {
            if (raised[i] == wanted) shown[at++] = dealt[i];
        }
    }
    return shown;
}

// Rank first, then the suit bit: a total order on the 54 distinct cards.
int CardStrength(std::int32_t code) { return CardRank(code) * 16 + CardSuitBit(code); }

int HighestCard(const HandCodes& hand) {
    int highest = 0;
    for (std::int32_t code : hand) highest = std::max(highest, CardStrength(code));
    return highest;
}

}  // namespace

JudgedHand JudgeHand(const HandCodes& dealt) {
    JudgedHand best{kNoBull, dealt};
    static const std::vector<CardFlags> picks = PicksWorthTrying();
    for (const CardFlags& raised : picks) {
        const std::int16_t value = HandValue(dealt, raised);
        // Only a strictly higher value replaces the best, so the order of the picks decides ties.
        // When no pick beats kNoBull, the dealt order stands.
        if (value > best.type) best = {value, RaisedFirst(dealt, raised)};
    }
    return best;
}

bool ShowsDealtCards(const HandCodes& dealt, std::span<const std::uint8_t, kHandCards> ids) {
    std::array<std::uint8_t, kHandCards> want{};
    std::array<std::uint8_t, kHandCards> got{};
    for (std::size_t i = 0; i < want.size(); ++i) {
        want[i] = CardId(dealt[i]);
        got[i] = ids[i];
    }
    // Sorting both sides makes the order irrelevant but still counts repeats, so one id sent twice
    // cannot stand in for two different cards.
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    return want == got;
}

int CompareHands(const JudgedHand& a, const JudgedHand& b) {
    if (a.type != b.type) return a.type > b.type ? 1 : -1;
    const int highA = HighestCard(a.shown);
    const int highB = HighestCard(b.shown);
    if (highA != highB) return highA > highB ? 1 : -1;
    return 0;
}

}  // namespace tandrel::tableserver
