// The history board Hero, the player-information card and the round result window suanfen: what the player does
// with them. Their look is in board_windows.h; what a settled round writes into them is the settlement's.
#pragma once

namespace tandrel {

class Desktop;
class GbkCodec;
struct TableState;
struct TableView;

// The list argument of HistoryRowClick for the round-number list Num; 0..3 name the Grade lists.
inline constexpr int kRoundNumberList = -1;

// The board's button on the table: hides the board, or shows it centred on the table window.
void ToggleHistoryBoard(TableView& view);
// The board's closing spots.
void CloseHistoryBoard(TableView& view);
// A click on row `row` of Num (kRoundNumberList) or of Grade(list): every list of the board selects that row and
// scrolls to the clicked list's top row, so one row reads across the board.
void HistoryRowClick(TableView& view, int list, int row);
// The player scrolled one list of the board to have row `top` at the top: all of them follow, so the board still
// reads across.
void HistoryListsScroll(TableView& view, int top);
// A double click on row `row` of any list of the board shows that round's result window again, where it stands.
void HistoryRowDoubleClick(TableView& view, GbkCodec& gbk, Desktop& desktop, int row);
// The mouse over the face at screen position `position`: the card of that player, unless a card is up already or
// the chair is empty.
void ShowPlayerInfo(TableView& view, TableState& table, int position);

}  // namespace tandrel
