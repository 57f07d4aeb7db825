// The history window's chart pages, one chart view on each, and the charts module's one entry point.
#include <QChart>
#include <QChartView>
#include <QTabWidget>

#include "platform/qt/history_charts.h"
#include "platform/qt/history_charts/charts.h"

namespace tandrel {

namespace {

// The view takes over the chart and the tab widget takes over the view, so the reference is good
// for as long as the page is.
QChart& AddChartPage(QTabWidget& pages, const QString& name) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    pages.addTab(view, name);
    return *chart;
}

class ChartPages final : public HistoryCharts {
public:
    ChartPages(QTabWidget& pages, const HandValueNames& names)
        : coins_(AddChartPage(pages, QStringLiteral("金币"))),
          sessions_(AddChartPage(pages, QStringLiteral("每次输赢"))),
          hands_(AddChartPage(pages, QStringLiteral("牌型")), names) {}

    void ShowCoins(const std::vector<double>& coins) override { coins_.Show(coins); }
    void ShowSessions(const std::vector<ChartedSession>& sessions) override { sessions_.Show(sessions); }
    void ShowHandValues(const std::array<int, kHandValues>& counts,
                        const std::array<double, kHandValues>& odds) override {
        hands_.Show(counts, odds);
    }

private:
    // Members are built in the order they are declared, and building each one adds its page, so
    // this order is also the order of the tabs.
    CoinsChart coins_;
    SessionChart sessions_;
    HandValueChart hands_;
};

}  // namespace

}  // namespace tandrel

// C linkage keeps the name unmangled, so it can be looked up as kMakeHistoryChartsSymbol. The
// loader casts what it finds without a check, so the parameters and result must stay those of
// MakeHistoryChartsFunction.
extern "C" Q_DECL_EXPORT tandrel::HistoryCharts* TandrelMakeHistoryCharts(QTabWidget& pages,
                                                                          const tandrel::HandValueNames& names) {
    return new tandrel::ChartPages(pages, names);
}
