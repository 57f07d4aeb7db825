// The keys the table answers: Esc shows and hides the exit dialog, F1 hides the table and the lobby and lets the
// client answer for the player, and Alt then C opens the chat history.
#pragma once

#include "chat/chat_history.h"

namespace tandrel {

struct ActionButtonState;
struct LaunchParameters;
class ProgramHost;
struct SoundSettingsState;
struct TableState;
struct TableView;

// Windows virtual-key codes.
inline constexpr int kEscapeKey = 27;
inline constexpr int kHideKey = 112;  // F1

// Shows the exit dialog, with its warning line only when the player would leave a round, or hides it.
void ToggleExitDialog(TableView& view, TableState& table, const LaunchParameters& launch);

// A key pressed on the table.
void TableKeyDown(ProgramHost& host, TableView& view, TableState& table, ActionButtonState& buttons,
                  SoundSettingsState& soundSettings, const LaunchParameters& launch, int key);

// The hide key's work, also done by F1 in the chat box: every window over the table closes, the table and the
// lobby go down, and the countdowns answer at once from now on.
void HideTable(ProgramHost& host, TableView& view, TableState& table, SoundSettingsState& soundSettings);

}  // namespace tandrel
