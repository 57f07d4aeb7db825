// The history window's three charts, drawn by Qt Charts from the summary's figures: the own coins over the rounds,
// the net of the latest sessions, and how often each hand value came against how often the rules make it come.
#pragma once

#include <array>
#include <vector>

#include "records/history_summary.h"

class QChart;

namespace tandrel {

// The latest sessions the session chart shows; older ones are in the list and the totals.
inline constexpr std::size_t kChartedSessions = 30;
// A coins line of more rounds than this is drawn from the lowest and highest value of each stretch of rounds, which
// looks the same at any window width and draws at once.
inline constexpr std::size_t kMostCoinPoints = 4000;

void DrawCoinsChart(QChart& chart, const std::vector<double>& coins);
void DrawSessionChart(QChart& chart, const std::vector<SessionNet>& sessions);
void DrawHandValueChart(QChart& chart, const std::array<int, kHandValues>& counts,
                        const std::array<double, kHandValues>& odds);

}  // namespace tandrel
