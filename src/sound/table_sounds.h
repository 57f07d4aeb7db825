// The sounds of the table's events: which file each plays, under which switch, and how. Each plays once at full
// volume on the effect channel, cutting off whatever played there, the background music included.
#pragma once

#include "platform/ports/sound.h"
#include "state/sound_files.h"
#include "state/sound_switches.h"
#include "state/table_sounds.h"
#include "view/resource_paths.h"

namespace tandrel {

enum class SoundSwitch { System, Function };

SoundSwitch SwitchOf(TableSound sound);

void InitSoundFiles(SoundFiles& files, const ResourcePaths& paths);

// Plays the sound when its switch is on. The deal's click opens the device again first, so a device that went
// away since the last deal switches the function sounds off at the first card.
void PlayTableSound(TableSounds& sounds, TableSound which);

}  // namespace tandrel
