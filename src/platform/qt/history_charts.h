// What the history window asks of its charts: three pages of its tabs, given new figures whenever the filter changes.
// Qt Charts draws them in a module of its own beside the program (history_charts/), which the program loads the first
// time a history window is built: linked into the program, Qt Charts and the OpenGL libraries it brings would stay
// resident at every seated table, which opens the window only when the player asks for it. Only figures the program
// has already worked out cross into the module, as standard library types: the module holds no code of the core.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/history_summary.h"

class QTabWidget;

namespace tandrel {

// One bar of the session chart: what its axis says of the session, and the session's own net.
struct ChartedSession {
    std::string Label;
    double Net = 0;
};

// The hand values' names for the hand chart's axis, by value.
using HandValueNames = std::array<std::u16string, kHandValues>;

class HistoryCharts {
public:
    virtual ~HistoryCharts() = default;
    // The own coins after each round, oldest first.
    virtual void ShowCoins(const std::vector<double>& coins) = 0;
    // The sessions to chart, oldest first.
    virtual void ShowSessions(const std::vector<ChartedSession>& sessions) = 0;
    // How often each hand value came, against the share of hands the rules give it.
    virtual void ShowHandValues(const std::array<int, kHandValues>& counts,
                                const std::array<double, kHandValues>& odds) = 0;
};

// The module's one entry point, found by this name: adds the three chart pages to `pages`, which owns them, and
// returns the charts on them, the caller's to delete; they may be given figures while the pages live.
inline constexpr char kMakeHistoryChartsSymbol[] = "TandrelMakeHistoryCharts";
using MakeHistoryChartsFunction = HistoryCharts* (*)(QTabWidget& pages, const HandValueNames& names);

// The module's file name, in the program's folder.
inline constexpr char kHistoryChartsModuleFile[] = "tandrel-charts.so";

}  // namespace tandrel
