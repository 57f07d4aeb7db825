// The background music: a loop on the effect channel from start-up until the first table sound cuts it off. It
// does not come back by itself; switching it on in the sound settings starts it again.
#pragma once

#include "state/table_sounds.h"
#include "view/resource_paths.h"

namespace tandrel {

// Start-up: builds the sound files from the paths and, while the function sounds are on, opens the device and
// starts the music.
void StartSound(TableSounds& sounds, const ResourcePaths& paths);
// The music from its start, looping at full volume.
void PlayBackgroundMusic(TableSounds& sounds);
// The main window goes: whatever plays on the effect channel stops.
void ShutDownSound(TableSounds& sounds);

}  // namespace tandrel
