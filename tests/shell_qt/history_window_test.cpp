// The history window as the player meets it: the rounds newest first, the day and table chosen with real clicks,
// the list exported through the export button, the window without its charts module, and the table's F8 opening it
// over the stored file as a tool window of the table. Every page is rendered for a person to look at.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "platform/qt/qt_round_history.h"
#include "platform/qt/shell.h"
#include "platform/sqlite/history_rows.h"
#include "platform/sqlite/sqlite_round_history.h"
#include "records/history_csv.h"
#include "records/history_summary.h"
#include "shell_qt/history_window_fixture.h"
#include "table/round_fixture.h"

namespace tandrel {
namespace {

QString Cell(HistoryWindow& window, int row, int column) {
    QAbstractItemModel& model = *window.List().model();
    return model.data(model.index(row, column)).toString();
}

// Opens the combo box's list with a click and clicks the entry.
void ChooseWithClicks(QComboBox& box, const QString& entry) {
    QTest::mouseClick(&box, Qt::LeftButton);
    QAbstractItemView& list = *box.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.window()));
    const int row = box.findText(entry);
    ASSERT_GE(row, 0) << entry.toStdString();
    const QRect place = list.visualRect(box.model()->index(row, 0));
    // The popup ignores a release that comes at once unless the mouse went some way first, as a hand does.
    QTest::mouseMove(list.viewport(), place.center() + QPoint(0, 30));
    QTest::mouseMove(list.viewport(), place.center());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
    QApplication::processEvents();
}

class HistoryWindowTest : public ::testing::Test {
protected:
    HistoryWindowTest() {
        window.resize(900, 600);
        window.ShowRounds(MadeUpRounds(600));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    HistoryWindow window{"/nonexistent/history.sqlite", BuiltCharts(), nullptr};
};

TEST_F(HistoryWindowTest, ListsTheRoundsNewestFirstAndRendersEveryPage) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("牌局历史"));
    EXPECT_EQ(window.List().model()->rowCount(), 600);
    EXPECT_EQ(Cell(window, 0, 0), QStringLiteral("2027-01-04 16:29:00"));
    EXPECT_EQ(Cell(window, 599, 0), QStringLiteral("2027-01-02 08:00:00"));
    EXPECT_EQ(window.DayChoice().count(), 4);
    EXPECT_EQ(window.TableChoice().count(), 3);
    EXPECT_TRUE(window.Totals().text().contains(QStringLiteral("局数")));
    RenderEveryPage(window, QStringLiteral("ratio1"));
}

TEST_F(HistoryWindowTest, ChoosingADayAndATableWithClicksNarrowsTheListAndTheTotals) {
    ChooseWithClicks(window.DayChoice(), QStringLiteral("2027-01-03"));
    const int ofTheDay = window.List().model()->rowCount();
    EXPECT_EQ(ofTheDay, 200);
    for (int row = 0; row < ofTheDay; row += 37) EXPECT_TRUE(Cell(window, row, 0).startsWith("2027-01-03"));

    ChooseWithClicks(window.TableChoice(), QStringLiteral("二号桌 (127.0.0.1:8001)"));
    EXPECT_EQ(window.List().model()->rowCount(), 100);
    EXPECT_EQ(Cell(window, 0, 1), QStringLiteral("二号桌 (127.0.0.1:8001)"));
    EXPECT_TRUE(window.Totals().text().contains(QStringLiteral("<b>100</b>")));
    window.Pages().setCurrentIndex(3);
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(RenderPath(QStringLiteral("history-sessions-filtered-ratio1.png"))));

    ChooseWithClicks(window.DayChoice(), QStringLiteral("全部"));
    ChooseWithClicks(window.TableChoice(), QStringLiteral("全部"));
    EXPECT_EQ(window.List().model()->rowCount(), 600);
}

TEST_F(HistoryWindowTest, TheExportButtonWritesTheListAsItIsFilteredAsCsv) {
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::filesystem::path file = std::filesystem::path(scratch.path().toStdString()) / "export.csv";
    window.SetExportPathAsker([&file] { return QString::fromStdString(file.string()); });
    ChooseWithClicks(window.DayChoice(), QStringLiteral("2027-01-02"));
    QTest::mouseClick(&window.ExportButton(), Qt::LeftButton);

    QFile written(QString::fromStdString(file.string()));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray csv = written.readAll();
    const std::vector<HistoryRound> rounds = MadeUpRounds(600);
    EXPECT_EQ(csv.toStdString(), HistoryCsv(FilterNewestFirst(rounds, {"2027-01-02", u""})));
    EXPECT_EQ(csv.count("\r\n"), 201);
    EXPECT_TRUE(window.Note().text().startsWith(QStringLiteral("已导出 200 局")));
    std::filesystem::remove(file);

    // No file chosen: nothing is written.
    window.SetExportPathAsker([] { return QString(); });
    QTest::mouseClick(&window.ExportButton(), Qt::LeftButton);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(HistoryWindowTest, ServerTextShowsAsPlainText) {
    std::vector<HistoryRound> rounds = MadeUpRounds(3);
    rounds[2].Location = u"<b>bold</b>";
    window.ShowRounds(rounds);
    EXPECT_EQ(Cell(window, 0, 1), QStringLiteral("<b>bold</b> (127.0.0.1:8001)"));
    EXPECT_EQ(window.Note().textFormat(), Qt::PlainText);
}

// A program folder without the charts module: the window is whole but for its charts, and one page in their place
// says that they cannot be shown and why, where three pages would stay blank.
TEST(HistoryWindowWithoutCharts, ListsFiltersTotalsAndExportsWithOnePageSayingTheChartsCannotBeShown) {
    HistoryChartsModule missing(QStringLiteral("/nonexistent/tandrel-charts.so"));
    HistoryWindow window("/nonexistent/history.sqlite", missing, nullptr);
    window.resize(900, 600);
    window.ShowRounds(MadeUpRounds(600));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTabWidget& pages = window.Pages();
    ASSERT_EQ(pages.count(), 3);
    EXPECT_EQ(pages.tabText(0), QStringLiteral("牌局"));
    EXPECT_EQ(pages.tabText(1), QStringLiteral("合计"));
    EXPECT_EQ(pages.tabText(2), QStringLiteral("图表"));
    const auto* page = qobject_cast<const QLabel*>(pages.widget(2));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->textFormat(), Qt::PlainText);
    EXPECT_TRUE(page->text().startsWith(QStringLiteral("图表无法显示"))) << page->text().toStdString();
    EXPECT_TRUE(page->text().contains(QStringLiteral("/nonexistent/tandrel-charts.so"))) << page->text().toStdString();

    ChooseWithClicks(window.DayChoice(), QStringLiteral("2027-01-03"));
    EXPECT_EQ(window.List().model()->rowCount(), 200);
    EXPECT_TRUE(window.Totals().text().contains(QStringLiteral("<b>200</b>")));
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString file = scratch.filePath(QStringLiteral("export.csv"));
    window.SetExportPathAsker([&file] { return file; });
    QTest::mouseClick(&window.ExportButton(), Qt::LeftButton);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().count("\r\n"), 201);

    // The page is reached as the player reaches it, with a click on its tab.
    QTabBar& tabs = *pages.tabBar();
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(2).center());
    EXPECT_EQ(pages.currentIndex(), 2);
    EXPECT_TRUE(window.grab().save(RenderPath(QStringLiteral("history-no-charts-ratio1.png"))));

    // Another window of the same program does not try the module again, and says the same.
    HistoryWindow again("/nonexistent/history.sqlite", missing, nullptr);
    ASSERT_EQ(again.Pages().count(), 3);
    EXPECT_EQ(qobject_cast<const QLabel*>(again.Pages().widget(2))->text(), page->text());
}

// The program's round history: a round stored through the port shows when the table's F8 asks for the window,
// which is a tool window of the table.
TEST(QtRoundHistoryTest, TheWindowOpensOverTheStoredFileAsAToolWindowOfTheTable) {
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::filesystem::path folder = std::filesystem::path(scratch.path().toStdString()) / "state";
    QWidget table;
    table.show();
    {
        QtRoundHistory history(folder.string(), BuiltCharts(), [&table] { return &table; });
        HistoryRound round = MadeUpRounds(1)[0];
        round.PlayedAt = 0;
        history.Port().Store(round);
        history.Flush();
        history.Port().ShowHistory();
        HistoryWindow* window = history.Window();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->parentWidget(), &table);
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));
        ASSERT_EQ(window->List().model()->rowCount(), 1);
        EXPECT_EQ(Cell(*window, 0, 1), QStringLiteral("Room \"1\" (127.0.0.1:8001)"));
    }
}

// The writer's news come through the event loop, on the core's thread.
TEST(QtRoundHistoryTest, ASetAsideFileIsToldOnTheEventLoop) {
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::filesystem::path folder = scratch.path().toStdString();
    {
        QFile damaged(QString::fromStdString(sqlite::HistoryFilePath(folder.string())));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(8192, 'x'));
    }
    struct Heard final : RoundHistoryEvents {
        void OnHistorySetAside(const std::string& name) override {
            names.push_back(name);
            onMainThread = QThread::currentThread() == QApplication::instance()->thread();
        }
        void OnHistoryUnavailable() override {}
        std::vector<std::string> names;
        bool onMainThread = false;
    } heard;
    {
        QtRoundHistory history(folder.string(), BuiltCharts(), [] { return nullptr; });
        history.Port().SetEvents(&heard);
        history.Port().Store(MadeUpRounds(1)[0]);
        history.Flush();
        EXPECT_TRUE(heard.names.empty()) << "told only from the event loop";
        QApplication::processEvents();
        ASSERT_EQ(heard.names.size(), 1u);
        EXPECT_TRUE(heard.onMainThread);
    }
    EXPECT_EQ(sqlite::ReadHistoryRounds(sqlite::HistoryFilePath(folder.string())).rounds.size(), 1u);
}

// A history file set aside shows as one line in the table's message strip, the table going on.
TEST(HistoryMessageStrip, ASetAsideFileIsOneLineAtTheFootOfTheTable) {
    RoundTable table;
    Shell shell(table.client->model, *table.client);
    table.fake.history.RaiseSetAside("history.sqlite.damaged-20270104-120000");
    shell.Sync();
    const QString path = RenderPath(QStringLiteral("history-set-aside-line.png"));
    ASSERT_TRUE(shell.RenderFormToPng("MainForm", path)) << path.toStdString();
    EXPECT_FALSE(table.client->Ended());
    EXPECT_TRUE(table.client->view.ui.main.Sysmsg[0].visible);
}

}  // namespace
}  // namespace tandrel
