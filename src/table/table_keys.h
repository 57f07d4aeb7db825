// The keys the table answers: Esc shows and hides the exit dialog, F1 hides the table and the lobby and lets the
// client answer for the player, and Alt then C opens the chat history.
#pragma once

#include "chat/chat_history.h"
#include "view/table_context.h"

namespace tandrel {

// Windows virtual-key codes.
inline constexpr int kEscapeKey = 27;
inline constexpr int kHideKey = 112;  // F1

// Shows the exit dialog, with its warning line only when the player would leave a round, or hides it.
void ToggleExitDialog(TableContext& c);

// A key pressed on the table.
void TableKeyDown(TableContext& c, int key);

// The hide key's work, also done by F1 in the chat box: every window over the table closes, the table and the
// lobby go down, and the countdowns answer at once from now on.
void HideTable(TableContext& c);

}  // namespace tandrel
