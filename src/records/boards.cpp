/*
 * Carries out what the player does with the history board, the result window and the player card.
 * The board's lists are separate controls, so the click and scroll handlers copy the selection and
 * top row across them to keep one round on one line. The board and the card are dressed first,
 * then filled or positioned, and shown last. Visibility of the forms is the state that counts: it
 * decides whether the toggle opens or closes, and whether another card may appear.
 */
#include "records/boards.h"

#include <cmath>
#include <string>

#include "platform/ports/desktop.h"
#include "records/board_windows.h"
#include "records/record_file.h"
#include "state/table_state.h"
#include "text/gbk.h"
#include "text/number_text.h"
#include "view/dialogs.h"
#include "view/form.h"
#include "view/table_controls.h"
#include "view/table_view.h"

namespace tandrel {

namespace {

// Loops start at kRoundNumberList, which is -1, and stop before this number, so they visit Num and
// then Grade 0 to 3.
constexpr int kBoardLists = 4;
// Where the card stands over the table picture, as parts of its height.
constexpr double kOtherCardTop = 0.11;
constexpr double kOwnCardTop = 0.42;
// Applies when ScaleX is below 1: on a table 6000 twips high the card starts 1800 down instead of
// 2520.
constexpr double kOwnCardTopSmallTable = 0.3;

// Any number but -1 goes straight in as an index, so list must be -1 or 0 to 3.
Item& BoardList(HistoryBoardControls& board, int list) {
    return list == kRoundNumberList ? board.Num : board.Grade[list];
}

}  // namespace

void ToggleHistoryBoard(TableView& view) {
    if (view.ui.Hero.form.visible) {
        CloseHistoryBoard(view);
        return;
    }
    Form& board = LoadHistoryBoard(view);
    // Opened on the newest rounds: each list's last row at the top, which shows the last page.
    HistoryBoardControls& hero = view.ui.Hero;
    for (int list = kRoundNumberList; list < kBoardLists; ++list) {
        Item& rows = BoardList(hero, list);
        // Thirty entries give index 29; an empty list gives -1.
        board.SetTopIndex(rows, static_cast<int>(rows.entries.size()) - 1);
    }
    board.minimized = false;
    CentreOnMainWindow(view.MainForm, board);
    board.Show();
}

void CloseHistoryBoard(TableView& view) { view.ui.Hero.form.Hide(); }

void HistoryRowClick(TableView& view, int list, int row) {
    // Rows are clicked on the shown board, which is dressed already.
    Form& board = view.ui.Hero.form;
    Item& clicked = BoardList(view.ui.Hero, list);
    // A row outside the clicked list leaves every list as it was.
    if (row < 0 || row >= static_cast<int>(clicked.entries.size())) return;
    board.SetSelected(clicked, row);
    for (int other = kRoundNumberList; other < kBoardLists; ++other) {
        if (other == list) continue;
        Item& follower = BoardList(view.ui.Hero, other);
        const int rows = static_cast<int>(follower.entries.size());
        // A list with too few entries keeps its selection, yet still scrolls along below.
        if (row < rows) board.SetSelected(follower, row);
        board.SetTopIndex(follower, clicked.topIndex);
    }
}

void HistoryListsScroll(TableView& view, int top) {
    HistoryBoardControls& hero = view.ui.Hero;
    // The scrolled list is set too, since the caller does not say which one it was.
    for (int list = kRoundNumberList; list < kBoardLists; ++list) hero.form.SetTopIndex(BoardList(hero, list), top);
}

void HistoryRowDoubleClick(TableView& view, GbkCodec& gbk, Desktop& desktop, int row) {
    // Rows count from 0 and rounds from 1, so row 4 asks for round 5.
    ShowRoundRecord(view, gbk, desktop, row + 1);
    LoadResultWindow(view).Show();
}

void ShowPlayerInfo(TableView& view, TableState& table, int position) {
    // Must come before the lookup, because position indexes Players directly.
    if (position < 0 || position >= kPositions) return;
    const PlayerInfo& player = table.Players[position];
    // The mouse moves over faces all the time: touch nothing unless a card is to be shown.
    if (view.ui.Information.form.visible || player.NickName.empty()) return;
    Form& card = LoadInformationCard(view);

    // The table picture's place and size in twips.
    const Form& main = view.MainForm;
    const double tableLeft = main.SurfaceLeftTwips();
    const double tableTop = main.SurfaceTopTwips();
    const double tableWidth = main.SurfacePixelWidth() * kTwipsPerPixel;
    const double tableHeight = main.SurfacePixelHeight() * kTwipsPerPixel;
    double left = tableLeft;
    double top = tableTop + (view.ScaleX < 1 ? kOwnCardTopSmallTable : kOwnCardTop) * tableHeight;
    if (position > 0) {
        // Positions 1, 2 and 3 start at no, one and two thirds of the table's width: at 9000 twips
        // that is 0, 3000 and 6000 from its left edge.
        left = tableLeft + std::round((position - 1) * tableWidth) / 3;
        top = tableTop + kOtherCardTop * tableHeight;
    }
    // The card's own width and height are handed back, so this only moves it.
    card.Place(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), card.width, card.height);

    // Entry n is the text beside caption n. A Gender of 0 reads as female, any other number as
    // male.
    const std::u16string values[kInformationRows] = {player.NickName,
                                                     player.Gender != 0 ? u"男" : u"女",
                                                     player.Location,
                                                     NumberText(player.Score),
                                                     NumberText(player.Credit),
                                                     NumberText(player.Logins),
                                                     NumberText(player.Disconnects),
                                                     NumberText(player.Wins),
                                                     NumberText(player.Losses)};
    for (int row = 0; row < kInformationRows; ++row) card.SetCaption(view.ui.Information.Inf[row], values[row]);
    card.Show();
}

}  // namespace tandrel
