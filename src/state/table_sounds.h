// The table's sounds: the sound port, the switches of the sound settings and the file every table sound plays.
// Whatever plays a table sound takes these three together.
#pragma once

#include "platform/ports/sound.h"
#include "state/sound_files.h"
#include "state/sound_switches.h"

namespace tandrel {

struct TableSounds {
    Sound& port;
    SoundSwitches switches;
    SoundFiles files;
};

}  // namespace tandrel
