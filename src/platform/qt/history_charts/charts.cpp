/*
 * Builds each chart once and afterwards only changes its figures. The constructors make the
 * series, bar sets and axes and give them to the chart, which owns them; the pointers kept here
 * are for later updates and are good only while that chart lives. Each Show replaces the values
 * and sets the value axes anew through SetRange, while colours, axis titles and attachments stay
 * as built.
 */
#include "platform/qt/history_charts/charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QPointF>
#include <QValueAxis>
#include <algorithm>

namespace tandrel {

namespace {

// Leaves the range unset, as each Show gives it through SetRange.
QValueAxis* AddValueAxis(QChart& chart, Qt::Alignment side, const QString& title) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QStringLiteral("%.10g"));
    chart.addAxis(axis, side);
    return axis;
}

// A range without height is opened by one: 500 to 500 becomes 500 to 501. applyNiceNumbers rounds
// the range it finds, so it has to come last.
void SetRange(QValueAxis& axis, double low, double high) {
    if (high <= low) high = low + 1;
    axis.setRange(low, high);
    axis.applyNiceNumbers();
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
    // Two points at most from each stretch keep the total within the limit: 10000 rounds make 2000
    // stretches of five, and so up to 4000 points.
    const std::size_t stretches = kMostCoinPoints / 2;
    points.reserve(static_cast<qsizetype>(kMostCoinPoints));
    for (std::size_t s = 0; s < stretches; ++s) {
        const auto from = coins.begin() + static_cast<std::ptrdiff_t>(s * n / stretches);
        const auto to = coins.begin() + static_cast<std::ptrdiff_t>((s + 1) * n / stretches);
        // Returns the first of the lowest and the last of the highest, so a stretch of equal
        // values still gives its first and last round and the line spans it.
        const auto [low, high] = std::minmax_element(from, to);
        const std::size_t first = static_cast<std::size_t>(std::min(low, high) - coins.begin());
        const std::size_t second = static_cast<std::size_t>(std::max(low, high) - coins.begin());
        points.append(QPointF(static_cast<double>(first + 1), coins[first]));
        if (second != first) points.append(QPointF(static_cast<double>(second + 1), coins[second]));
    }
    return points;
}

// Empties and refills the same bar set, so its colour, label and place in the series last from one
// Show to the next.
void Replace(QBarSet& set, const QList<qreal>& values) {
    set.remove(0, set.count());
    set.append(values);
}

}  // namespace

// The title holds no figure, so it is set once and the chart itself need not be kept for Show.
CoinsChart::CoinsChart(QChart& chart) : line_(new QLineSeries) {
    chart.setTitle(QStringLiteral("每局之后的金币"));
    chart.legend()->setVisible(false);
    // The line and both axes have to be in the chart before attachAxis can join them.
    chart.addSeries(line_);
    rounds_ = AddValueAxis(chart, Qt::AlignBottom, QStringLiteral("局"));
    coins_ = AddValueAxis(chart, Qt::AlignLeft, QStringLiteral("金币"));
    line_->attachAxis(rounds_);
    line_->attachAxis(coins_);
}

void CoinsChart::Show(const std::vector<double>& coins) {
    line_->replace(CoinPoints(coins));
    SetRange(*rounds_, 1, std::max<double>(2, static_cast<double>(coins.size())));
    // An empty list has no lowest or highest to read, so it gets a plain 0 to 1 and leaves before
    // minmax_element.
    if (coins.empty()) {
        SetRange(*coins_, 0, 1);
        return;
    }
    const auto [least, most] = std::minmax_element(coins.begin(), coins.end());
    SetRange(*coins_, *least, *most);
}

// The bar set belongs to its series and the series to the chart. The chart is remembered because
// the title carries the number of sessions, which changes with each Show.
SessionChart::SessionChart(QChart& chart)
    : chart_(chart), net_(new QBarSet(QStringLiteral("输赢"))), started_(new QBarCategoryAxis) {
    chart.legend()->setVisible(false);
    net_->setColor(QColor(0xc0, 0x60, 0x30));
    auto* bars = new QBarSeries;
    bars->append(net_);
    chart.addSeries(bars);
    started_->setLabelsAngle(-60);
    chart.addAxis(started_, Qt::AlignBottom);
    bars->attachAxis(started_);
    coins_ = AddValueAxis(chart, Qt::AlignLeft, QStringLiteral("金币"));
    bars->attachAxis(coins_);
}

// Draws every session it is given; picking the latest is up to the caller. Nets of 40 and -15 ask
// for a range of -15 to 40, and with nets all on one side the range still starts or ends at zero.
void SessionChart::Show(const std::vector<ChartedSession>& sessions) {
    chart_.setTitle(QStringLiteral("最近 %1 次上桌的输赢").arg(sessions.size()));
    QList<qreal> nets;
    QStringList names;
    double low = 0;
    double high = 0;
    for (const ChartedSession& session : sessions) {
        nets.append(session.Net);
        low = std::min(low, session.Net);
        high = std::max(high, session.Net);
        names.append(QString::fromStdString(session.Label));
    }
    Replace(*net_, nets);
    started_->setCategories(names);
    SetRange(*coins_, low, high);
}

// The names go on the axis once, in order of value, so Show must fill both sets in that order too
// for index v to stand over names[v].
HandValueChart::HandValueChart(QChart& chart, const HandValueNames& names)
    : chart_(chart), came_(new QBarSet(QStringLiteral("实际 %"))), expected_(new QBarSet(QStringLiteral("规则 %"))) {
    came_->setColor(QColor(0x30, 0x70, 0xb0));
    expected_->setColor(QColor(0xc8, 0xc8, 0xc8));
    auto* bars = new QBarSeries;
    bars->append(came_);
    bars->append(expected_);
    chart.addSeries(bars);
    auto* values = new QBarCategoryAxis;
    for (const std::u16string& name : names) values->append(QString::fromStdU16String(name));
    chart.addAxis(values, Qt::AlignBottom);
    bars->attachAxis(values);
    share_ = AddValueAxis(chart, Qt::AlignLeft, QStringLiteral("%"));
    bars->attachAxis(share_);
    chart.legend()->setVisible(true);
    chart.legend()->setAlignment(Qt::AlignTop);
}

void HandValueChart::Show(const std::array<int, kHandValues>& counts, const std::array<double, kHandValues>& odds) {
    int seen = 0;
    for (int count : counts) seen += count;
    chart_.setTitle(QStringLiteral("牌型出现的次数（共 %1 手）与规则下的机会").arg(seen));
    QList<qreal> shares;
    QList<qreal> chances;
    double high = 1;
    // Of 40 hands, 10 of one value make a share of 25, and odds of 0.3 make a chance of 30, so the
    // scale must reach 30. It never ends below 1, even with no hands seen.
    for (std::size_t v = 0; v < counts.size(); ++v) {
        shares.append(seen == 0 ? 0 : 100.0 * counts[v] / seen);
        chances.append(100.0 * odds[v]);
        high = std::max({high, shares.back(), chances.back()});
    }
    Replace(*came_, shares);
    Replace(*expected_, chances);
    SetRange(*share_, 0, high);
}

}  // namespace tandrel
