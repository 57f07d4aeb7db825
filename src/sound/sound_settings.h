// The sound settings dialog VosSet: a small window near the lower right corner of the table with a toggle for the
// background music, the system sounds and the function sounds, and a table-colour button that changes nothing. A
// toggle takes effect at once; OK keeps the changes, Cancel undoes every toggle since the dialog was last closed
// by OK or Cancel, even toggles made before it was hidden some other way.
#pragma once

#include <string_view>

#include "state/sound_settings_state.h"
#include "state/sound_switches.h"
#include "state/table_sounds.h"
#include "view/form.h"
#include "view/table_controls.h"

namespace tandrel {

inline constexpr int kMusicRow = 0;
inline constexpr int kSystemSoundRow = 1;
inline constexpr int kFunctionSoundRow = 2;
inline constexpr int kTableColourRow = 3;
inline constexpr int kOkButton = 0;
inline constexpr int kCancelButton = 1;

// Button pictures: a switch's button offers the opposite of its state.
inline constexpr int kSwitchOffPicture = 174;  // 关闭, while the switch is on
inline constexpr int kSwitchOnPicture = 175;   // 开启, while it is off
inline constexpr int kBlueTablePicture = 176;
inline constexpr int kGreenTablePicture = 177;
inline constexpr int kOkPicture = 170;
inline constexpr int kCancelPicture = 172;

// The settings button: hides a visible dialog, else shows it near the main window's lower right corner, building
// it first when it is not loaded. The table-colour button reads the own player's first voice tag.
void ToggleSoundSettings(SoundSettingsControls& dialog, const Form& main, SoundSettingsState& state,
                         const SoundSwitches& switches, std::u16string_view ownVoiceTagA);
// A click on the toggle (Command2) of row `row`.
void SoundSettingsToggleClick(SoundSettingsControls& dialog, SoundSettingsState& state, TableSounds& sounds, int row);
// A click on OK or Cancel (Command1, kOkButton or kCancelButton).
void SoundSettingsButtonClick(SoundSettingsControls& dialog, SoundSettingsState& state, TableSounds& sounds,
                              int button);
// The dialog goes away entirely; its toggles are forgotten.
void UnloadSoundSettings(Form& dialog, SoundSettingsState& state);

}  // namespace tandrel
