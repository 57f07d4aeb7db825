/*
 * Loads the charts module on the first AddPages call and keeps the entry point it found, or the
 * loader's error, for later calls.
 */
#include "platform/qt/history_charts_module.h"

#include <QDir>
#include <QLibrary>
#include <utility>

namespace tandrel {

HistoryChartsModule::HistoryChartsModule(QString path) : path_(std::move(path)) {}

std::unique_ptr<HistoryCharts> HistoryChartsModule::AddPages(QTabWidget& pages, const HandValueNames& names) {
    if (!tried_) {
        tried_ = true;
        // Destroying a QLibrary does not unload its file, so make_ stays callable after this
        // block.
        QLibrary module(path_);
        make_ = reinterpret_cast<MakeHistoryChartsFunction>(module.resolve(kMakeHistoryChartsSymbol));
        if (make_ == nullptr) fault_ = module.errorString();
    }
    return std::unique_ptr<HistoryCharts>(make_ != nullptr ? make_(pages, names) : nullptr);
}

QString HistoryChartsModulePath(const QString& programFolder) {
    return QDir(programFolder).filePath(QString::fromLatin1(kHistoryChartsModuleFile));
}

}  // namespace tandrel
