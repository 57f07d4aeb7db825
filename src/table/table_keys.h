// The keys the table answers: Esc shows and hides the exit dialog, F1 hides the table and the lobby and lets the
// client answer for the player, and Alt then C opens the chat history.
#pragma once

#include "chat/chat_history.h"
#include "chat/chat_input.h"

namespace tandrel {

struct ActionButtonState;
struct LaunchParameters;
class ProgramHost;
struct SoundSettingsState;
struct TableState;
struct TableView;

// Windows virtual-key code.
inline constexpr int kEscapeKey = 27;

// Shows the exit dialog, with its warning line only when the player would leave a round, or hides it.
void ToggleExitDialog(TableView& view, TableState& table, const LaunchParameters& launch);

// A key pressed on the table.
void TableKeyDown(ProgramHost& host, TableView& view, TableState& table, ActionButtonState& buttons,
                  SoundSettingsState& soundSettings, const LaunchParameters& launch, int key);
// The table's keys that the chat box answers too, after its own: Esc, and Alt then C. Every other key (F1 as well,
// which is the box's own hide key there) breaks the sequence.
void SharedTableKeyDown(TableView& view, TableState& table, ActionButtonState& buttons, const LaunchParameters& launch,
                        int key);

// The table's hide key: every window over the table closes, the sound dialog unloads, the table and the lobby go
// down, and the countdowns answer at once from now on.
void HideTable(ProgramHost& host, TableView& view, TableState& table, SoundSettingsState& soundSettings);

}  // namespace tandrel
