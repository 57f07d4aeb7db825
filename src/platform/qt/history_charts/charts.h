// The history window's three charts, drawn by Qt Charts from the figures the program worked out: the own coins over
// the rounds, the net of the latest sessions, and how often each hand value came against how often the rules make it
// come. Each chart's series and axes are made once and given new figures when the filter changes.
#pragma once

#include <array>
#include <vector>

#include "platform/qt/history_charts.h"

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QLineSeries;
class QValueAxis;

namespace tandrel {

// A coins line of more rounds than this is drawn from the lowest and highest value of each stretch of rounds, which
// looks the same at any window width and draws at once.
inline constexpr std::size_t kMostCoinPoints = 4000;

class CoinsChart {
public:
    explicit CoinsChart(QChart& chart);
    void Show(const std::vector<double>& coins);

private:
    QLineSeries* line_;
    QValueAxis* rounds_;
    QValueAxis* coins_;
};

class SessionChart {
public:
    explicit SessionChart(QChart& chart);
    void Show(const std::vector<ChartedSession>& sessions);

private:
    QChart& chart_;
    QBarSet* net_;
    QBarCategoryAxis* started_;
    QValueAxis* coins_;
};

class HandValueChart {
public:
    HandValueChart(QChart& chart, const HandValueNames& names);
    void Show(const std::array<int, kHandValues>& counts, const std::array<double, kHandValues>& odds);

private:
    QChart& chart_;
    QBarSet* came_;
    QBarSet* expected_;
    QValueAxis* share_;
};

}  // namespace tandrel
