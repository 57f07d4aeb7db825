/*
 * Draws the player's records into a QChart the caller passes in, as a coins line, bars of net per
 * session, or bars of the hand values seen beside their odds. Each drawing starts over: Clear
 * empties the chart, then the title, series and axes are built again from the figures given, so
 * nothing is kept here between calls. A series and an axis must both be in the chart before they
 * can be attached to each other, which fixes the order of steps in each function. The chart owns
 * the series and axes added to it.
 */
#include "platform/qt/history_charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QPointF>
#include <QValueAxis>
#include <algorithm>

#include "records/history_texts.h"

namespace tandrel {

namespace {

// removeAllSeries deletes the series, but removeAxis only hands an axis back, so each one is
// deleted here or it would leak. axes() returns a list of its own, so the loop may remove as it
// goes. A chart that wants its legend has to show it again after this call.
void Clear(QChart& chart) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    chart.legend()->setVisible(false);
}

QValueAxis* AddValueAxis(QChart& chart, Qt::Alignment side, const QString& title, double low, double high) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(low, high);
    // Works from the range already set and may widen it to round figures, so it has to come after
    // setRange.
    axis->applyNiceNumbers();
    // Ten significant digits keep a million as 1000000, where a plain %g would write 1e+06.
    axis->setLabelFormat(QStringLiteral("%.10g"));
    chart.addAxis(axis, side);
    return axis;
}

// Each stretch of rounds gives its lowest and its highest point, in the order they came.
QList<QPointF> CoinPoints(const std::vector<double>& coins) {
    QList<QPointF> points;
    const std::size_t n = coins.size();
    if (n <= kMostCoinPoints) {
        points.reserve(static_cast<qsizetype>(n));
        for (std::size_t i = 0; i < n; ++i) points.append(QPointF(static_cast<double>(i + 1), coins[i]));
        return points;
    }
    const std::size_t stretches = kMostCoinPoints / 2;
    points.reserve(static_cast<qsizetype>(kMostCoinPoints));
    // One stretch ends where the next begins, so no round is skipped or taken twice. With a limit
    // of 4000, 10000 rounds make 2000 stretches of five, and stretch 1 covers indexes 5 to 9,
    // drawn as rounds 6 to 10. There are more rounds than stretches here, so none is empty and
    // both iterators can be read.
    for (std::size_t s = 0; s < stretches; ++s) {
        const std::size_t from = s * n / stretches;
        const std::size_t to = (s + 1) * n / stretches;
        const auto [low, high] = std::minmax_element(coins.begin() + static_cast<std::ptrdiff_t>(from),
                                                     coins.begin() + static_cast<std::ptrdiff_t>(to));
        // The iterators are compared by position, not by value, so the earlier round is added
        // first and the line never runs backwards.
        const std::size_t first = static_cast<std::size_t>(std::min(low, high) - coins.begin());
        const std::size_t second = static_cast<std::size_t>(std::max(low, high) - coins.begin());
        points.append(QPointF(static_cast<double>(first + 1), coins[first]));
        if (second != first) points.append(QPointF(static_cast<double>(second + 1), coins[second]));
    }
    return points;
}

}  // namespace

void DrawCoinsChart(QChart& chart, const std::vector<double>& coins) {
    Clear(chart);
    chart.setTitle(QStringLiteral("每局之后的金币"));
    auto* line = new QLineSeries;
    line->replace(CoinPoints(coins));
    chart.addSeries(line);
    double low = 0;
    double high = 1;
    if (!coins.empty()) {
        const auto [least, most] = std::minmax_element(coins.begin(), coins.end());
        low = *least;
        // Coins that stay at 500 give 500 to 501, as a range of no height could not be drawn.
        high = std::max(*most, low + 1);
    }
    // With no round or just one, the axis still runs from 1 to 2.
    line->attachAxis(AddValueAxis(chart, Qt::AlignBottom, QStringLiteral("局"), 1,
                                  std::max<double>(2, static_cast<double>(coins.size()))));
    line->attachAxis(AddValueAxis(chart, Qt::AlignLeft, QStringLiteral("金币"), low, high));
}

void DrawSessionChart(QChart& chart, const std::vector<SessionNet>& sessions) {
    Clear(chart);
    // Capped at the number of sessions, so the unsigned subtraction that starts the loop cannot
    // wrap. With 50 sessions and a limit of 20, the loop takes indexes 30 to 49.
    const std::size_t shown = std::min(sessions.size(), kChartedSessions);
    chart.setTitle(QStringLiteral("最近 %1 次上桌的输赢").arg(shown));
    auto* set = new QBarSet(QStringLiteral("输赢"));
    set->setColor(QColor(0xc0, 0x60, 0x30));
    QStringList names;
    // Both ends start at zero so that zero stays on the axis: nets of 20 and 50 ask for 0 to 50.
    double low = 0;
    double high = 0;
    for (std::size_t i = sessions.size() - shown; i < sessions.size(); ++i) {
        const SessionNet& session = sessions[i];
        set->append(session.Net);
        low = std::min(low, session.Net);
        high = std::max(high, session.Net);
        // "MM-DD HH:MM" of the session's first round.
        names.append(QString::fromStdString(session.Started.substr(5, 11)));
    }
    auto* bars = new QBarSeries;
    bars->append(set);
    chart.addSeries(bars);
    auto* categories = new QBarCategoryAxis;
    categories->append(names);
    categories->setLabelsAngle(-60);
    chart.addAxis(categories, Qt::AlignBottom);
    bars->attachAxis(categories);
    // Happens when no session is drawn or every net is zero.
    if (high == low) high = low + 1;
    bars->attachAxis(AddValueAxis(chart, Qt::AlignLeft, QStringLiteral("金币"), low, high));
}

void DrawHandValueChart(QChart& chart, const std::array<int, kHandValues>& counts,
                        const std::array<double, kHandValues>& odds) {
    Clear(chart);
    int seen = 0;
    for (int count : counts) seen += count;
    chart.setTitle(QStringLiteral("牌型出现的次数（共 %1 手）与规则下的机会").arg(seen));
    auto* came = new QBarSet(QStringLiteral("实际 %"));
    auto* expected = new QBarSet(QStringLiteral("规则 %"));
    came->setColor(QColor(0x30, 0x70, 0xb0));
    expected->setColor(QColor(0xc8, 0xc8, 0xc8));
    QStringList names;
    double high = 1;
    for (int v = 0; v < kHandValues; ++v) {
        // 3 of 12 hands make 25. The 100.0 also turns the division into one of doubles, and no
        // hands at all give 0 instead of dividing by zero.
        const double share = seen == 0 ? 0 : 100.0 * counts[static_cast<std::size_t>(v)] / seen;
        const double chance = 100.0 * odds[static_cast<std::size_t>(v)];
        came->append(share);
        expected->append(chance);
        high = std::max({high, share, chance});
        names.append(QString::fromStdU16String(HandValueName(static_cast<std::int16_t>(v))));
    }
    auto* bars = new QBarSeries;
    bars->append(came);
    bars->append(expected);
    chart.addSeries(bars);
    auto* categories = new QBarCategoryAxis;
    categories->append(names);
    chart.addAxis(categories, Qt::AlignBottom);
    bars->attachAxis(categories);
    bars->attachAxis(AddValueAxis(chart, Qt::AlignLeft, QStringLiteral("%"), 0, high));
    // Clear hid the legend, but here two sets stand side by side and need telling apart.
    chart.legend()->setVisible(true);
    chart.legend()->setAlignment(Qt::AlignTop);
}

}  // namespace tandrel
