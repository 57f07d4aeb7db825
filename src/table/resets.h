// Putting the table back into a known state between rounds, and tearing it down after the server expelled us.
#pragma once

namespace tandrel {

struct TableContext;

void ResetTable(TableContext& client);
void ClearHands(TableContext& client);
void ClearHandsAndRings(TableContext& client);
void DropTable(TableContext& client);

}  // namespace tandrel
