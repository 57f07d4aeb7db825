// The mouse on the rows of list boxes: a press reports the entry drawn under it, so the core selects that row
// before the list's click or double click acts on it, as with a list box of the window system; a list with more
// rows than it shows scrolls with the wheel and its scroll bar.
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "launch/frame_dispatch.h"
#include "platform/qt/form_surface.h"
#include "platform/qt/form_window.h"
#include "platform/qt/item_painter.h"
#include "platform/qt/shell.h"
#include "recording_sink.h"
#include "records/board_windows.h"
#include "records/boards.h"
#include "records/settled_table_fixture.h"

namespace tandrel {
namespace {

const QColor kSelectionBack(0, 120, 215);

void SendMouse(QWidget& surface, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, surface.mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&surface, &event);
}

int LineHeight(const Item& list) { return QFontMetrics(QtFontOf(list.font)).height(); }

// Towards the right end of a line of the list, clear of its text and of a scroll bar: `line` counts from the top
// line shown, and fractions of a line reach into it. Lines begin inside the list's frame, two pixels down.
QPointF OnLine(const Item& list, double line) {
    return {list.left + list.width - 24, list.top + 2 + line * LineHeight(list)};
}

void TurnWheel(QWidget& surface, QPointF at, int angle) {
    QWheelEvent event(at, surface.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&surface, &event);
}

// The history board over a client, on screen through the shell.
class BoardRowClickTest : public SettledTableFixture {
protected:
    BoardRowClickTest() {
        LoadHistoryBoard(client->view).Show();
        shell.Sync();
    }

    void FillBoard(int rounds) {
        for (int r = 1; r <= rounds; ++r) {
            Board().AddEntry(Rounds(), NumberOf(r));
            for (int p = 0; p < kPositions; ++p) Board().AddEntry(Grade(p), NumberOf(10 * r + p));
        }
        shell.Sync();
    }
    Item& List(int list) { return list == kRoundNumberList ? Rounds() : Grade(list); }

    FormSurface& Surface() { return shell.WindowOf("Hero")->Surface(); }
    void ClickAt(QPointF at) {
        SendMouse(Surface(), QEvent::MouseButtonPress, at);
        SendMouse(Surface(), QEvent::MouseButtonRelease, at);
    }
    void DoubleClickAt(QPointF at) {
        ClickAt(at);
        SendMouse(Surface(), QEvent::MouseButtonDblClick, at);
        SendMouse(Surface(), QEvent::MouseButtonRelease, at);
    }

    void ExpectTopAcrossBoard(int top) {
        for (int list = kRoundNumberList; list < kPositions; ++list) {
            EXPECT_EQ(List(list).topIndex, top) << "list " << list;
        }
    }
    void ExpectRowAcrossBoard(int row, int top) {
        for (int list = kRoundNumberList; list < kPositions; ++list) {
            EXPECT_EQ(List(list).selected, row) << "list " << list;
            EXPECT_EQ(List(list).topIndex, top) << "list " << list;
        }
    }

    Shell shell{client->model, *client};
};

TEST_F(BoardRowClickTest, APressOnTheThirdLineOfAGradeListSelectsThatRowAcrossTheBoard) {
    FillBoard(12);
    const QPointF third = OnLine(Grade(2), 2.5);
    ClickAt(third);
    ExpectRowAcrossBoard(2, 0);

    // The row the mouse pressed is the row painted as selected, in the pressed list and in those that followed.
    const QImage board = shell.RenderForm("Hero");
    for (int list = kRoundNumberList; list < kPositions; ++list) {
        const QPointF spot = OnLine(List(list), 2.5);
        EXPECT_EQ(board.pixelColor(spot.toPoint()), kSelectionBack) << "list " << list;
        EXPECT_NE(board.pixelColor(OnLine(List(list), 1.5).toPoint()), kSelectionBack) << "list " << list;
    }
}

TEST_F(BoardRowClickTest, TheRowUnderTheMouseCountsFromTheTopLineShown) {
    FillBoard(40);
    const struct {
        int list;
        int top;
        double line;
        int row;
    } cases[] = {{1, 5, 2.5, 7}, {kRoundNumberList, 3, 0.1, 3}, {3, 0, 0.9, 0}, {0, 9, 2.95, 11}};
    for (const auto& c : cases) {
        List(c.list).topIndex = c.top;
        shell.Sync();
        ClickAt(OnLine(List(c.list), c.line));
        ExpectRowAcrossBoard(c.row, c.top);
    }
}

// Sixty rounds do not fit: the board opens on the newest, and the wheel and the scroll bar of any list move all
// of them alike, so a row still reads across the board.
TEST_F(BoardRowClickTest, ABoardOfManyRoundsOpensOnTheNewestAndScrollsAllItsListsAlike) {
    constexpr int kRounds = 60;
    FillBoard(kRounds);
    CloseHistoryBoard(client->view);
    ToggleHistoryBoard(client->view);
    shell.Sync();
    const ListRows rows = ListRowsOf(Grade(1));
    ASSERT_LT(2 * rows.shown + 3, kRounds);
    const int lastPage = kRounds - rows.shown;
    EXPECT_EQ(rows.first, lastPage);
    for (int list = kRoundNumberList; list < kPositions; ++list) {
        EXPECT_EQ(ListEntryAt(List(list), OnLine(List(list), rows.shown - 0.5)), kRounds - 1) << "list " << list;
    }
    const QImage opened = shell.RenderForm("Hero");
    ASSERT_TRUE(opened.save(QStringLiteral("history-board-many-rounds.png")));
    EXPECT_EQ(opened.pixelColor(rows.thumb.center()), QColor(160, 160, 160)) << "the thumb at the bar's foot";
    EXPECT_EQ(rows.thumb.bottom(), rows.bar.bottom());

    TurnWheel(Surface(), OnLine(Grade(1), 1), 120);
    shell.Sync();
    ExpectTopAcrossBoard(lastPage - 3);

    // A press on the bar above the thumb pages up; it selects no row.
    ClickAt(QPointF(rows.bar.center().x(), rows.bar.top() + 2));
    shell.Sync();
    ExpectRowAcrossBoard(-1, lastPage - 3 - rows.shown);

    // The thumb dragged to the bar's top shows the first rounds.
    const ListRows paged = ListRowsOf(Rounds());
    const QPointF grip = paged.thumb.center();
    SendMouse(Surface(), QEvent::MouseButtonPress, grip);
    SendMouse(Surface(), QEvent::MouseMove, grip - QPointF(0, paged.bar.height()));
    SendMouse(Surface(), QEvent::MouseButtonRelease, grip - QPointF(0, paged.bar.height()));
    shell.Sync();
    ExpectRowAcrossBoard(-1, 0);

    // Scrolled, a click on a row still picks the row drawn under the mouse.
    TurnWheel(Surface(), OnLine(Rounds(), 1), -240);
    shell.Sync();
    ClickAt(OnLine(Grade(3), 2.5));
    ExpectRowAcrossBoard(8, 6);
    ASSERT_TRUE(shell.RenderForm("Hero").save(QStringLiteral("history-board-scrolled.png")));
}

TEST_F(BoardRowClickTest, APressBelowTheLastRowOrOnTheFrameSelectsNothing) {
    FillBoard(3);
    const Item& grade = Grade(1);
    for (const QPointF at : {OnLine(grade, 3.5), OnLine(grade, 10), QPointF(grade.left + 20, grade.top + 0.5),
                             QPointF(grade.left + 0.5, OnLine(grade, 0.5).y())}) {
        ClickAt(at);
        ExpectRowAcrossBoard(-1, 0);
    }
}

TEST_F(BoardRowClickTest, ADoubleClickedRowShowsThatRoundsResult) {
    SeatPlayers({u"甲", u"乙", u"丙", u"丁"});
    DispatchFrame(*client, ResultFrame(1, {{{kOwnSeatBit, 1, 30, 0}, {4, 0, 30, 0}, {8, 2, 0, 0}, {1, 2, 0, 0}}}));
    DispatchFrame(*client, ResultFrame(1, {{{kOwnSeatBit, 0, 80, 0}, {4, 1, 80, 0}, {8, 2, 0, 0}, {1, 2, 0, 0}}}));
    Result().Hide();
    shell.Sync();

    DoubleClickAt(OnLine(Rounds(), 1.5));
    EXPECT_TRUE(Result().visible);
    EXPECT_EQ(Sf(4).caption, u"-80");
    ExpectRowAcrossBoard(1, 0);
}

// The entry a press reports, on a form of its own.
class ListEntryReportTest : public ::testing::Test {
protected:
    ListEntryReportTest() {
        form.Place(0, 0, 300 * kTwipsPerPixel, 200 * kTwipsPerPixel);
        for (Item* list : {&tall, &strip}) {
            for (const char16_t* line : {u"一", u"二", u"三"}) form.AddEntry(*list, line);
        }
        form.Move(tall, 10, 10, 120, 150);
        form.Move(strip, 150, 10, 120, LineHeight(strip) + 2);
        form.Show();
        shell.Sync();
    }

    FormSurface& Surface() { return shell.WindowOf("lists")->Surface(); }

    ItemModel model;
    Form& form = model.AddForm("lists");
    Item& tall = form.Add("tall", ItemKind::List);
    Item& strip = form.Add("strip", ItemKind::List);
    RecordingSink sink;
    Shell shell{model, sink};
};

TEST_F(ListEntryReportTest, PressesReportTheEntryUnderTheMouseAndOtherEventsNone) {
    const QPointF second = OnLine(tall, 1.5);
    SendMouse(Surface(), QEvent::MouseButtonPress, second);
    SendMouse(Surface(), QEvent::MouseButtonRelease, second);
    SendMouse(Surface(), QEvent::MouseButtonDblClick, second);
    SendMouse(Surface(), QEvent::MouseButtonRelease, second);
    ASSERT_EQ(sink.Lines(),
              (std::vector<std::string>{"tall:Down", "tall:Up", "tall:Click", "tall:DoubleClick", "tall:Up"}));
    const int expected[] = {1, -1, -1, 1, -1};
    for (std::size_t i = 0; i < sink.events.size(); ++i) EXPECT_EQ(sink.events[i].entry, expected[i]) << i;
}

TEST_F(ListEntryReportTest, AOneLineStripReportsNoEntry) {
    SendMouse(Surface(), QEvent::MouseButtonPress, {strip.left + 10, strip.top + strip.height / 2});
    ASSERT_EQ(sink.Lines(), (std::vector<std::string>{"strip:Down"}));
    EXPECT_EQ(sink.events[0].entry, -1);
}

}  // namespace
}  // namespace tandrel
