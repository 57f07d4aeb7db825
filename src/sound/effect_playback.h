// The one channel that plays the background music and every table sound: a new sound always cuts off the one
// before it. A sound device that fails while a sound is stopped, rewound or turned up switches the function
// sounds off instead of telling anybody; a file that does not load simply plays nothing.
#pragma once

#include <string>

#include "platform/ports/sound.h"
#include "state/sound_switches.h"

namespace tandrel {

// Every caller plays at this level: full volume.
inline constexpr int kFullEffectVolume = 3000;

// Opens the sound device; without one the function sounds go off.
void InitSound(Sound& sound, SoundSwitches& switches);
// Stops what the channel plays, then loads the file and plays it once or looping. A failing stop plays nothing.
void PlayEffect(Sound& sound, SoundSwitches& switches, const std::string& file, bool looping);
// Stops the channel and puts it back to the start; nothing happens while it holds no sound.
void StopEffect(Sound& sound, SoundSwitches& switches);
// Level 0..kFullEffectVolume, from 30 dB down to full volume; a level outside that range does nothing.
void SetEffectVolume(Sound& sound, SoundSwitches& switches, int level);

}  // namespace tandrel
