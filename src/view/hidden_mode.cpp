/*
 * Marks the table hidden, then minimises its window and the lobby.
 */
#include "view/hidden_mode.h"

#include "state/program_host.h"
#include "state/table_state.h"
#include "view/table_view.h"

namespace tandrel {

void EnterHiddenMode(ProgramHost& host, TableView& view, TableState& table) {
    table.HiddenMode = true;
    table.CountdownDefault = 0;
    view.MainForm.minimized = true;
    // Setting the field alone does not advance the model's revision.
    view.MainForm.Touch();
    host.MinimiseLobby();
}

}  // namespace tandrel
