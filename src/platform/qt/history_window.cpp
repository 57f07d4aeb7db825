/*
 * Shows the recorded rounds as a list, as totals and as charts, narrowed by a day and a table, and
 * exports what is shown as CSV. Reload reads the rounds and hands them to ShowRounds, which stores
 * them, refills the two filter boxes and calls Refilter. Refilter works out shown_, the selection
 * that the list, totals, charts and export all share; changing either box runs it again. The
 * selection is made of pointers to the stored rounds, so whenever those are replaced it has to be
 * worked out again before anything reads it.
 */
#include "platform/qt/history_window.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/history_list_model.h"
#include "platform/sqlite/history_rows.h"
#include "records/history_csv.h"
#include "records/history_summary.h"
#include "records/history_texts.h"
#include "text/number_text.h"

namespace tandrel {

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 600;

QString Number(double value) { return QString::fromStdU16String(NumberText(value)); }

QString Signed(double value) { return QString::fromStdU16String(SignedNumberText(value)); }

// Turns the sessions into the plain type the charts module takes, with the label already worked
// out on this side.
std::vector<ChartedSession> Charted(const std::vector<SessionNet>& sessions) {
    std::vector<ChartedSession> charted;
    for (const SessionNet& session : sessions) charted.push_back({SessionLabel(session), session.Net});
    return charted;
}

// A name's index is its hand value, the order in which the hand chart lays out its bars.
HandValueNames AllHandValueNames() {
    HandValueNames names;
    for (std::size_t v = 0; v < names.size(); ++v) names[v] = HandValueName(static_cast<std::int16_t>(v));
    return names;
}

// In the charts' place when their module cannot be loaded, with the loader's reason for whoever mends it.
QLabel* NoChartsPage(const QString& fault) {
    auto* page = new QLabel(QStringLiteral("图表无法显示：图表模块无法载入。\n\n") + fault);
    // Plain text, so that the loader's message is shown as it came and not read as markup.
    page->setTextFormat(Qt::PlainText);
    page->setWordWrap(true);
    page->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    page->setMargin(24);
    return page;
}

// The totals as a small table of rich text that holds no server text.
QString TotalsText(const HistoryTotals& t) {
    // Each arg call below fills %1 and %2 in one pass and returns a new string, so the same
    // template serves every row.
    const QString row =
        QStringLiteral("<tr><td style='padding:6px 24px 6px 0'>%1</td><td align='right'><b>%2</b></td></tr>");
    return QStringLiteral("<table style='font-size:16pt'>") + row.arg(QStringLiteral("局数"), Number(t.Rounds)) +
           row.arg(QStringLiteral("赢"), Number(t.Won)) + row.arg(QStringLiteral("输"), Number(t.Lost)) +
           row.arg(QStringLiteral("净得金币"), Signed(t.Net)) +
           row.arg(QStringLiteral("坐庄局数"), Number(t.BankerRounds)) +
           row.arg(QStringLiteral("坐庄净得"), Signed(t.BankerNet)) + QStringLiteral("</table>");
}

}  // namespace

// With an owner this is a tool window of it, without one an ordinary window. The widgets are built
// first and the signals connected last, so nothing filters during construction; the window stays
// empty until Reload or ShowRounds is called.
HistoryWindow::HistoryWindow(std::string path, HistoryChartsModule& charts, QWidget* owner)
    : QWidget(owner, owner != nullptr ? Qt::Tool : Qt::Window), path_(std::move(path)) {
    setWindowTitle(QStringLiteral("牌局历史"));
    resize(kWidth, kHeight);
    // Export gets its path through this call. Cancelling the dialog gives an empty path, which
    // ends the export.
    askExportPath_ = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("导出牌局"), QStringLiteral("tandrel-history.csv"),
                                            QStringLiteral("CSV (*.csv)"));
    };

    auto* layout = new QVBoxLayout(this);
    auto* filters = new QHBoxLayout;
    day_ = new QComboBox;
    table_ = new QComboBox;
    table_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    export_ = new QPushButton(QStringLiteral("导出 CSV"));
    filters->addWidget(new QLabel(QStringLiteral("日期")));
    filters->addWidget(day_);
    filters->addSpacing(12);
    filters->addWidget(new QLabel(QStringLiteral("桌子")));
    filters->addWidget(table_);
    filters->addStretch();
    filters->addWidget(export_);
    layout->addLayout(filters);

    pages_ = new QTabWidget;
    list_ = new QTableView;
    // setModel does not take the model over, so the list is made its parent and deletes it.
    model_ = new HistoryListModel(list_);
    list_->setModel(model_);
    list_->verticalHeader()->hide();
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setWordWrap(false);
    // Fixed widths: measuring a hundred thousand rows to size the columns would take longer than reading them.
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // In the order of HistoryListModel::Column. The last width gives way to setStretchLastSection,
    // which lets the coins column fill what is left.
    const int widths[HistoryListModel::kColumns] = {150, 220, 170, 60, 60, 110, 80};
    for (int c = 0; c < HistoryListModel::kColumns; ++c) list_->setColumnWidth(c, widths[c]);
    list_->horizontalHeader()->setStretchLastSection(true);
    pages_->addTab(list_, QStringLiteral("牌局"));

    totals_ = new QLabel;
    // TotalsText returns an HTML table, which plain text would show as tags.
    totals_->setTextFormat(Qt::RichText);
    totals_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    totals_->setMargin(24);
    pages_->addTab(totals_, QStringLiteral("合计"));
    // Added after the list and the totals, so the charts' tabs come behind theirs. When the module
    // fails, charts_ stays null for the life of the window, and a single page with the reason
    // takes their place.
    charts_ = charts.AddPages(*pages_, AllHandValueNames());
    if (charts_ == nullptr) pages_->addTab(NoChartsPage(charts.Fault()), QStringLiteral("图表"));
    layout->addWidget(pages_);

    note_ = new QLabel;
    // The note can hold a file path or an error message, neither of which should be read as
    // markup.
    note_->setTextFormat(Qt::PlainText);
    layout->addWidget(note_);

    connect(day_, &QComboBox::currentIndexChanged, this, [this] { Refilter(); });
    connect(table_, &QComboBox::currentIndexChanged, this, [this] { Refilter(); });
    connect(export_, &QPushButton::clicked, this, [this] { Export(); });
}

// A failed read may still bring some rounds, and these are shown. The error is written after
// ShowRounds because that clears the note.
void HistoryWindow::Reload() {
    sqlite::ReadRounds read = sqlite::ReadHistoryRounds(path_);
    ShowRounds(std::move(read.rounds));
    if (!read.error.empty()) note_->setText(QStringLiteral("历史记录读取不全：") + QString::fromStdString(read.error));
}

// Between the first line and Refilter, shown_ and the list still point to the old rounds, so
// nothing in between may read them or let the window repaint.
void HistoryWindow::ShowRounds(std::vector<HistoryRound> rounds) {
    rounds_ = std::move(rounds);
    note_->clear();
    FillChoices();
    Refilter();
}

void HistoryWindow::FillChoices() {
    // Clearing, filling and choosing would each send currentIndexChanged and filter again, against
    // boxes only half filled. The blockers hold that back until this method returns, and
    // ShowRounds then filters once.
    const QSignalBlocker dayQuiet(day_);
    const QSignalBlocker tableQuiet(table_);
    // Remembered before the boxes are cleared, so that a reload keeps the player's choice.
    const QString day = day_->currentData().toString();
    const QString table = table_->currentData().toString();
    day_->clear();
    table_->clear();
    day_->addItem(QStringLiteral("全部"), QString());
    table_->addItem(QStringLiteral("全部"), QString());
    for (const std::string& d : DaysOf(rounds_)) day_->addItem(QString::fromStdString(d), QString::fromStdString(d));
    for (const std::u16string& t : TablesOf(rounds_)) {
        table_->addItem(QString::fromStdU16String(t), QString::fromStdU16String(t));
    }
    // findData gives -1 when the remembered day is no longer among the rounds; max turns that into
    // 0, the entry for all days. The table box works the same way.
    day_->setCurrentIndex(std::max(0, day_->findData(day)));
    table_->setCurrentIndex(std::max(0, table_->findData(table)));
}

// Filters by the data behind the chosen entries, not by their visible text, so the entry for
// everything passes an empty string. Without charts it stops once the list and totals are set. The
// odds take nothing from the selection and are the same under every filter.
void HistoryWindow::Refilter() {
    const HistoryFilter filter{day_->currentData().toString().toStdString(),
                               table_->currentData().toString().toStdU16String()};
    shown_ = FilterNewestFirst(rounds_, filter);
    model_->SetRounds(shown_);
    totals_->setText(TotalsText(TotalsOf(shown_)));
    if (charts_ == nullptr) return;
    charts_->ShowCoins(CoinsOverRounds(shown_));
    charts_->ShowSessions(Charted(LatestSessions(NetPerSession(shown_))));
    charts_->ShowHandValues(HandValueCounts(shown_), HandValueOdds());
}

// Writes the rounds now shown, not all that were read, and reports the outcome in the note.
void HistoryWindow::Export() {
    const QString path = askExportPath_();
    if (path.isEmpty()) return;
    const std::string csv = HistoryCsv(shown_);
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed export
    // leaves an earlier file of that name as it was.
    QSaveFile file(path);
    // The steps run in order and stop at the first failure: a write that takes fewer bytes than
    // the text has never reaches commit.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(csv.data(), static_cast<qint64>(csv.size())) == static_cast<qint64>(csv.size()) &&
                         file.commit();
    // The path is put in last, so a path that itself contains %1 or %2 is not filled in again.
    note_->setText(written ? QStringLiteral("已导出 %1 局到 %2").arg(shown_.size()).arg(path)
                           : QStringLiteral("无法写入 %1").arg(path));
}

}  // namespace tandrel
