// The buttons' hover pictures. A picture is not told when the mouse leaves it, so every button shows its hover
// picture from the first move over it until the mouse crosses the table (or, for the command buttons, the bottom
// bar) again. Moving over the table and the top bar also closes the player card, and a press on the table closes
// the windows that float over it.
#pragma once

namespace tandrel {

struct ActionButtonState;
struct TableState;
struct TableView;

// AnNiu MouseMove, i = 0..8.
void ActionButtonHover(TableView& view, TableState& table, ActionButtonState& buttons, int index);
// sendcoin MouseMove and MouseDown; a disabled bet button keeps its picture.
void BetButtonHover(TableView& view, ActionButtonState& buttons);
void BetButtonPress(TableView& view, ActionButtonState& buttons);
// imgword1 (0) and imgword2 (1) MouseMove.
void PhraseButtonHover(TableView& view, ActionButtonState& buttons, int index);
// Moves over the table surface, the bottom bar and the top bar.
void TableSurfaceMouseMove(TableView& view, TableState& table, ActionButtonState& buttons);
void BottomBarMouseMove(TableView& view, TableState& table, ActionButtonState& buttons);
void TopBarMouseMove(TableView& view);
// A press of any button on the table surface.
void TableSurfaceMouseDown(TableView& view);

}  // namespace tandrel
