#include "tableserver/hand_judge.h"

#include <algorithm>

#include "rules/card_code.h"

namespace tandrel::tableserver {

namespace {

// Every pick worth trying: the ten triples in the hint's order, the five fours, then all five.
constexpr std::array<std::array<int, 5>, 16> kPicks{{
    {1, 1, 1, 0, 0},
    {1, 1, 0, 1, 0},
    {1, 1, 0, 0, 1},
    {1, 0, 1, 1, 0},
    {1, 0, 1, 0, 1},
    {1, 0, 0, 1, 1},
    {0, 1, 1, 1, 0},
    {0, 1, 1, 0, 1},
    {0, 1, 0, 1, 1},
    {0, 0, 1, 1, 1},
    {1, 1, 1, 1, 0},
    {1, 1, 1, 0, 1},
    {1, 1, 0, 1, 1},
    {1, 0, 1, 1, 1},
    {0, 1, 1, 1, 1},
    {1, 1, 1, 1, 1},
}};

CardFlags FlagsOf(const std::array<int, 5>& pick) {
    CardFlags flags{};
    for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = pick[i] != 0;
    return flags;
}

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
    for (const auto& pick : kPicks) {
        const CardFlags raised = FlagsOf(pick);
        const std::int16_t value = HandValue(dealt, raised);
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
