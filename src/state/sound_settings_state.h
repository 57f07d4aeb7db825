// What the sound settings dialog remembers while it is loaded: the toggles made since it was last closed by OK or
// Cancel, which Cancel undoes.
#pragma once

#include <array>

namespace tandrel {

// Music, system sounds, function sounds and the table colour.
inline constexpr int kSoundSettingRows = 4;

struct SoundSettingsState {
    // Per row: toggled an odd number of times since the dialog was last closed by OK or Cancel.
    std::array<bool, kSoundSettingRows> ToggledSinceOpen{};
    // Built since it was last unloaded; the next opening builds it again.
    bool Loaded = false;
};

}  // namespace tandrel
