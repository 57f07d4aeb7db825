// The first layout step of start-up: the faces, the action buttons, the name plates, the location, the phrase
// buttons and the ready marks, placed for each screen position (0 own at the bottom, 1 left, 2 top, 3 right).
#pragma once

namespace tandrel {

struct TableState;
struct TableView;

// Runs once, after the picture-id tables are filled and before the window is shown.
void BuildSeatControls(TableView& view, TableState& table);

}  // namespace tandrel
