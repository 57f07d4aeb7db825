// The history window: the stored rounds newest first, a filter by day and table, the totals, three charts and the
// export of the list as CSV. A tool window of the table when the table opens it (F8), a window of its own for
// `tandrel --history`. It reads the history file each time it is shown; the table's writes go on meanwhile. The
// charts come from their module (history_charts.h); without it, one page in their place says that they cannot be
// shown, and the rest of the window is as ever.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ports/round_history.h"
#include "platform/qt/history_charts_module.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace tandrel {

class HistoryListModel;

class HistoryWindow final : public QWidget {
public:
    // `charts`: where the chart pages come from; `owner`: the table window it belongs to, or null.
    HistoryWindow(std::string path, HistoryChartsModule& charts, QWidget* owner);

    // Reads the history file again.
    void Reload();
    // Shows these rounds (oldest first) instead of the file's.
    void ShowRounds(std::vector<HistoryRound> rounds);
    // Where an export goes; by default the player picks a file. An empty answer exports nothing.
    void SetExportPathAsker(std::function<QString()> ask) { askExportPath_ = std::move(ask); }

    QComboBox& DayChoice() { return *day_; }
    QComboBox& TableChoice() { return *table_; }
    QPushButton& ExportButton() { return *export_; }
    QTabWidget& Pages() { return *pages_; }
    QTableView& List() { return *list_; }
    QLabel& Note() { return *note_; }
    QLabel& Totals() { return *totals_; }

private:
    void FillChoices();
    void Refilter();
    void Export();

    const std::string path_;
    std::vector<HistoryRound> rounds_;
    std::vector<const HistoryRound*> shown_;
    std::function<QString()> askExportPath_;

    QComboBox* day_ = nullptr;
    QComboBox* table_ = nullptr;
    QPushButton* export_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QTableView* list_ = nullptr;
    HistoryListModel* model_ = nullptr;
    QLabel* totals_ = nullptr;
    QLabel* note_ = nullptr;
    // Null without the module.
    std::unique_ptr<HistoryCharts> charts_;
};

}  // namespace tandrel
