// The history charts' module, loaded the first time a history window is built and kept until the program ends. A
// program whose player never opens the history window never loads it, nor Qt Charts.
#pragma once

#include <QString>
#include <memory>

#include "platform/qt/history_charts.h"

class QTabWidget;

namespace tandrel {

class HistoryChartsModule {
public:
    // `path`: the module's file; nothing is read before the first charts are asked for.
    explicit HistoryChartsModule(QString path);

    // The three chart pages added to `pages` and the charts drawn on them, or null, with no page added, when the
    // module cannot be loaded; one failed load is not retried.
    std::unique_ptr<HistoryCharts> AddPages(QTabWidget& pages, const HandValueNames& names);
    // Why the module could not be loaded; empty until a load failed.
    const QString& Fault() const { return fault_; }

private:
    QString path_;
    bool tried_ = false;
    MakeHistoryChartsFunction make_ = nullptr;
    QString fault_;
};

// Where the module lies beside the program in `programFolder`.
QString HistoryChartsModulePath(const QString& programFolder);

}  // namespace tandrel
