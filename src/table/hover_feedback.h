// The buttons' hover pictures. A picture is not told when the mouse leaves it, so every button shows its hover
// picture from the first move over it until the mouse crosses the table (or, for the command buttons, the bottom
// bar) again. Moving over the table and the top bar also closes the player card, and a press on the table closes
// the windows that float over it.
#pragma once

#include "view/table_context.h"

namespace tandrel {

// AnNiu MouseMove, i = 0..8.
void ActionButtonHover(TableContext& c, int index);
// sendcoin MouseMove and MouseDown; a disabled bet button keeps its picture.
void BetButtonHover(TableContext& c);
void BetButtonPress(TableContext& c);
// imgword1 (0) and imgword2 (1) MouseMove.
void PhraseButtonHover(TableContext& c, int index);
// Moves over the table surface, the bottom bar and the top bar.
void TableSurfaceMouseMove(TableContext& c);
void BottomBarMouseMove(TableContext& c);
void TopBarMouseMove(TableContext& c);
// A press of any button on the table surface.
void TableSurfaceMouseDown(TableContext& c);

}  // namespace tandrel
