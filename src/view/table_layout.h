// The second layout step of start-up: the clock, the choice buttons, the card items, the message lines, the chat
// line, the brand corner, the hand-type badges, the bet controls and the seat-change banner.
#pragma once

#include "platform/ports/web_pane.h"

namespace tandrel {

struct TableView;

// Runs once, after the window is shown.
void BuildTableControls(TableView& view);

// Where the first browser pane lies: over the brand picture, inside its one-pixel edge, in whole pixels of the
// table surface.
PixelRect FirstBrowserPanePlace(const TableView& view);

// Stacks the bet controls, hidden, on the surface's centre line above the choice buttons: button, slider, amount
// box. Done once by the layout and again at every table reset, so the controls never drift between rounds.
void StackBetControls(TableView& view);

}  // namespace tandrel
