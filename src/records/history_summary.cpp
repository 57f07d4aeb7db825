/*
 * Condenses stored rounds into lists and chart figures without changing them. FilterNewestFirst
 * yields a list of pointers, from which the totals, coin curve, session nets and value counts are
 * worked out; where time order matters, the list is walked backwards. HandValueOdds takes no
 * rounds: it enumerates hands by kind through AddHands and weighs each by the number of ways to
 * draw it.
 */
#include "records/history_summary.h"

#include <algorithm>
#include <set>

#include "records/history_texts.h"
#include "rules/card_code.h"
#include "rules/hand_rules.h"

namespace tandrel {

namespace {

constexpr std::size_t kDayLength = 10;

// The deck by what matters to a hand's value: thirteen ranks of four cards each, and the two jokers, which are
// wild alike.
constexpr int kKinds = 14;
constexpr int kJokerKind = 13;

int CopiesOf(int kind) { return kind == kJokerKind ? 2 : 4; }

// Kind 0 becomes rank 1, so its code is 1 << 8 | 1 = 257. The low byte is the same for every kind,
// and both jokers share the red one's code.
std::int32_t CodeOf(int kind) { return ((kind == kJokerKind ? kRedJoker : kind + 1) << 8) | 1; }

double Choose(int n, int k) {
    // Each division comes out whole, as the partial results are binomial coefficients themselves:
    // Choose(4, 2) goes 1, 4, 6.
    double result = 1;
    for (int i = 0; i < k; ++i) result = result * (n - i) / (i + 1);
    return result;
}

std::int16_t BestValue(const HandCodes& codes) {
    const HandAnalysis analysis = AnalyseHand(codes);
    return HandValue(codes, analysis.Raise);
}

// Every way to take five cards by kind, each counted as often as the deck allows it.
void AddHands(std::array<double, kHandValues>& weights, std::array<int, kKinds>& taken, int kind, int left) {
    // This test must precede the one for the last kind: a hand completed by a joker arrives with
    // kind 14 and nothing left, and still has to be counted.
    if (left == 0) {
        HandCodes codes{};
        double weight = 1;
        std::size_t at = 0;
        for (int k = 0; k < kKinds; ++k) {
            // Two of one rank and three of another weigh 6 * 4 = 24 hands; a kind not taken
            // contributes a factor of 1.
            weight *= Choose(CopiesOf(k), taken[static_cast<std::size_t>(k)]);
            for (int n = 0; n < taken[static_cast<std::size_t>(k)]; ++n) codes[at++] = CodeOf(k);
        }
        weights[static_cast<std::size_t>(BestValue(codes))] += weight;
        return;
    }
    if (kind == kKinds) return;
    // Counting down to 0 leaves this kind's entry clear for the next turn of an earlier kind. The
    // branch that values a hand reads all entries, so a leftover count would spoil it.
    for (int n = std::min(left, CopiesOf(kind)); n >= 0; --n) {
        taken[static_cast<std::size_t>(kind)] = n;
        AddHands(weights, taken, kind + 1, left - n);
    }
    taken[static_cast<std::size_t>(kind)] = 0;
}

bool Passes(const HistoryRound& round, const HistoryFilter& filter) {
    if (!filter.Day.empty() && DayOf(round) != filter.Day) return false;
    return filter.Table.empty() || TableName(round) == filter.Table;
}

}  // namespace

std::string DayOf(const HistoryRound& round) { return round.LocalTime.substr(0, kDayLength); }

std::string SessionLabel(const SessionNet& session) {
    // "YYYY-MM-DD HH:MM:SS": the month comes after the year and its dash, the minutes end 11 characters on.
    constexpr std::size_t kMonthAt = 5;
    constexpr std::size_t kLabelLength = 11;
    // The label needs 5 + 11 = 16 characters; substr would throw if the text were shorter than 5
    // and cut the label short below 16.
    if (session.Started.size() < kMonthAt + kLabelLength) return session.Started;
    return session.Started.substr(kMonthAt, kLabelLength);
}

std::vector<const HistoryRound*> FilterNewestFirst(const std::vector<HistoryRound>& rounds,
                                                   const HistoryFilter& filter) {
    std::vector<const HistoryRound*> passed;
    passed.reserve(rounds.size());
    for (auto round = rounds.rbegin(); round != rounds.rend(); ++round) {
        // The pointers lead into the caller's vector, which must outlive the list and not be
        // changed meanwhile.
        if (Passes(*round, filter)) passed.push_back(&*round);
    }
    return passed;
}

std::vector<std::string> DaysOf(const std::vector<HistoryRound>& rounds) {
    std::set<std::string, std::greater<>> days;
    for (const HistoryRound& round : rounds) days.insert(DayOf(round));
    return {days.begin(), days.end()};
}

std::vector<std::u16string> TablesOf(const std::vector<HistoryRound>& rounds) {
    std::set<std::u16string> tables;
    for (const HistoryRound& round : rounds) tables.insert(TableName(round));
    return {tables.begin(), tables.end()};
}

HistoryTotals TotalsOf(const std::vector<const HistoryRound*>& rounds) {
    HistoryTotals totals;
    for (const HistoryRound* round : rounds) {
        const HistorySeat& own = round->Seats[0];
        ++totals.Rounds;
        if (own.Outcome == HistoryOutcome::Won) ++totals.Won;
        if (own.Outcome == HistoryOutcome::Lost) ++totals.Lost;
        totals.Net += own.Net;
        if (own.Banker) {
            ++totals.BankerRounds;
            totals.BankerNet += own.Net;
        }
    }
    return totals;
}

std::vector<double> CoinsOverRounds(const std::vector<const HistoryRound*>& newestFirst) {
    std::vector<double> coins;
    coins.reserve(newestFirst.size());
    for (auto round = newestFirst.rbegin(); round != newestFirst.rend(); ++round) coins.push_back((*round)->CoinsAfter);
    return coins;
}

std::vector<SessionNet> NetPerSession(const std::vector<const HistoryRound*>& newestFirst) {
    std::vector<SessionNet> sessions;
    for (auto round = newestFirst.rbegin(); round != newestFirst.rend(); ++round) {
        const HistoryRound& r = **round;
        // A session is a run of neighbouring rounds with one number: 7, 7, 8 gives two entries, of
        // 2 rounds and 1. Started comes from the oldest round in the list, which a filter may have
        // shortened.
        if (sessions.empty() || sessions.back().Session != r.Session)
            sessions.push_back({r.Session, r.LocalTime, 0, 0});
        ++sessions.back().Rounds;
        sessions.back().Net += r.Seats[0].Net;
    }
    return sessions;
}

std::array<int, kHandValues> HandValueCounts(const std::vector<const HistoryRound*>& rounds) {
    std::array<int, kHandValues> counts{};
    for (const HistoryRound* round : rounds) {
        for (const HistorySeat& seat : round->Seats) {
            // A value outside the range is not counted, so the counts may add up to less than the
            // seats.
            if (seat.HandValue >= 0 && seat.HandValue < kHandValues) ++counts[static_cast<std::size_t>(seat.HandValue)];
        }
    }
    return counts;
}

const std::array<double, kHandValues>& HandValueOdds() {
    static const std::array<double, kHandValues> odds = [] {
        std::array<double, kHandValues> weights{};
        std::array<int, kKinds> taken{};
        AddHands(weights, taken, 0, kHandCards);
        // Choose(54, 5) is 3162510, the sum of all the weights, so dividing by it turns them into
        // shares.
        const double hands = Choose(52 + 2, kHandCards);
        for (double& w : weights) w /= hands;
        return weights;
    }();
    return odds;
}

std::vector<SessionNet> LatestSessions(const std::vector<SessionNet>& oldestFirst) {
    // With 35 sessions the copy starts at index 5; with fewer than 30 it takes all.
    const std::size_t shown = std::min(oldestFirst.size(), kChartedSessions);
    return {oldestFirst.end() - static_cast<std::ptrdiff_t>(shown), oldestFirst.end()};
}

}  // namespace tandrel
