// What the history window shows of the stored rounds, as pure functions over them: the filter by day and table,
// the totals, and the figures of its charts (the own coins over the rounds, the net of each session, how often each
// hand value came against how often the rules make it come).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ports/round_history.h"
#include "rules/hand_rules.h"

namespace tandrel {

inline constexpr int kHandValues = kBomb + 1;

struct HistoryFilter {
    // "YYYY-MM-DD", or empty for every day.
    std::string Day;
    // A table name as TableName gives it, or empty for every table.
    std::u16string Table;
};

// The day part of a round's local time.
std::string DayOf(const HistoryRound& round);

// The rounds that pass the filter, newest first; `rounds` is oldest first, as the store reads them.
std::vector<const HistoryRound*> FilterNewestFirst(const std::vector<HistoryRound>& rounds,
                                                   const HistoryFilter& filter);

// The filter's choices: every day (newest first) and every table (by name) that the rounds hold.
std::vector<std::string> DaysOf(const std::vector<HistoryRound>& rounds);
std::vector<std::u16string> TablesOf(const std::vector<HistoryRound>& rounds);

struct HistoryTotals {
    int Rounds = 0;
    int Won = 0;
    int Lost = 0;
    double Net = 0;
    int BankerRounds = 0;
    double BankerNet = 0;
    bool operator==(const HistoryTotals&) const = default;
};

// Over the own seat of each round; any order.
HistoryTotals TotalsOf(const std::vector<const HistoryRound*>& rounds);

// The own coins after each round, oldest first, from a newest-first list.
std::vector<double> CoinsOverRounds(const std::vector<const HistoryRound*>& newestFirst);

struct SessionNet {
    std::int64_t Session = 0;
    // The local time of the session's first round.
    std::string Started;
    int Rounds = 0;
    double Net = 0;
    bool operator==(const SessionNet&) const = default;
};

// "MM-DD HH:MM" of the session's first round, for a chart's axis; a time too short for that (a damaged row) as it is.
std::string SessionLabel(const SessionNet& session);

// The own net of each session, oldest first, from a newest-first list.
std::vector<SessionNet> NetPerSession(const std::vector<const HistoryRound*>& newestFirst);
// The latest sessions the session chart shows, oldest first; older ones are in the list and the totals.
inline constexpr std::size_t kChartedSessions = 30;
std::vector<SessionNet> LatestSessions(const std::vector<SessionNet>& oldestFirst);

// How often each hand value 0..13 was shown, over every seat of every round.
std::array<int, kHandValues> HandValueCounts(const std::vector<const HistoryRound*>& rounds);

// The share of five-card hands from the 54-card deck (two wild jokers) whose best formation, as the hint finds it,
// has each value 0..13; they add up to 1.
const std::array<double, kHandValues>& HandValueOdds();

}  // namespace tandrel
