// The table's hidden mode, which its hide key starts from the table and from the chat box alike: the table and the
// lobby go down to the task bar and the turn countdowns answer at once until the table is shown again.
#pragma once

namespace tandrel {

class ProgramHost;
struct TableState;
struct TableView;

// After the caller has hidden the windows over the table that its key hides.
void EnterHiddenMode(ProgramHost& host, TableView& view, TableState& table);

}  // namespace tandrel
