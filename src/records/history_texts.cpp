/*
 * Turns the values of a stored round into display text by table lookup and joining. CardsText
 * builds a hand from CardText, and OwnResultText joins the outcome, the signed net and a banker
 * mark. Hand values and ranks outside their tables give an empty string or a question mark. The
 * filter in history_summary.cpp compares the text of TableName, so its format serves as a key too.
 */
#include "records/history_texts.h"

#include <array>

#include "records/history_summary.h"
#include "rules/card_code.h"
#include "text/number_text.h"

namespace tandrel {

namespace {

constexpr std::array<const char16_t*, kHandValues> kHandValueNames = {
    u"无牛", u"牛一", u"牛二", u"牛三", u"牛四", u"牛五", u"牛六",
    u"牛七", u"牛八", u"牛九", u"牛牛", u"银牛", u"金牛", u"炸弹",
};
constexpr std::array<const char16_t*, 4> kSuitSigns = {u"♦", u"♣", u"♥", u"♠"};
constexpr std::array<const char16_t*, 14> kRankNames = {u"?", u"A", u"2", u"3",  u"4", u"5", u"6",
                                                        u"7", u"8", u"9", u"10", u"J", u"Q", u"K"};

std::u16string CardText(std::int32_t code) {
    const int rank = CardRank(code);
    if (rank == kBlackJoker) return u"小王";
    if (rank == kRedJoker) return u"大王";
    // Entry 0 of kRankNames is a placeholder, so that a rank is its own index: suit index 3 with
    // rank 12 gives ♠Q.
    const char16_t* name = rank >= 1 && rank <= kKing ? kRankNames[static_cast<std::size_t>(rank)] : u"?";
    return std::u16string(kSuitSigns[static_cast<std::size_t>(CardSuitIndex(code))]) + name;
}

}  // namespace

std::u16string HandValueName(std::int16_t value) {
    if (value < 0 || static_cast<std::size_t>(value) >= kHandValueNames.size()) return {};
    return kHandValueNames[static_cast<std::size_t>(value)];
}

std::u16string CardsText(const std::array<std::int32_t, kHistoryHandCards>& cards) {
    if (!CardsSeen(cards)) return {};
    std::u16string text;
    for (std::int32_t code : cards) {
        if (!text.empty()) text += u' ';
        text += CardText(code);
    }
    return text;
}

std::u16string OutcomeText(HistoryOutcome outcome) {
    switch (outcome) {
        case HistoryOutcome::Won:
            return u"赢";
        case HistoryOutcome::Lost:
            return u"输";
        case HistoryOutcome::Even:
            break;
    }
    return u"和";
}

// Only a gain gets its sign here; zero stays bare, and a loss is left to NumberText.
std::u16string SignedNumberText(double value) { return value > 0 ? u"+" + NumberText(value) : NumberText(value); }

std::u16string OwnResultText(const HistorySeat& own) {
    std::u16string text = OutcomeText(own.Outcome) + u" " + SignedNumberText(own.Net);
    if (own.Banker) text += u"（庄）";
    return text;
}

std::u16string TableName(const HistoryRound& round) {
    return round.Location + u" (" + round.Server + u":" + NumberText(round.Port) + u")";
}

int BankerPosition(const HistoryRound& round) {
    for (int p = 0; p < kHistorySeats; ++p) {
        if (round.Seats[static_cast<std::size_t>(p)].Banker) return p;
    }
    // No seat has this number, so a caller must test for it before indexing Seats.
    return -1;
}

}  // namespace tandrel
