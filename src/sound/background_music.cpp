#include "sound/background_music.h"

#include "sound/effect_playback.h"
#include "sound/table_sounds.h"
#include "view/resource_paths.h"

namespace tandrel {

void StartSound(TableSounds& sounds, const ResourcePaths& paths) {
    InitSoundFiles(sounds.files, paths);
    if (!sounds.switches.FunctionSoundOn) return;
    InitSound(sounds.port, sounds.switches);
    StopEffect(sounds.port, sounds.switches);
    PlayBackgroundMusic(sounds);
}

void PlayBackgroundMusic(TableSounds& sounds) {
    PlayEffect(sounds.port, sounds.switches, sounds.files.Music, true);
    SetEffectVolume(sounds.port, sounds.switches, kFullEffectVolume);
}

void ShutDownSound(TableSounds& sounds) {
    // The music plays while its switch is on, the table sounds while theirs is: both on the one channel.
    if (sounds.switches.MusicOn || sounds.switches.FunctionSoundOn) StopEffect(sounds.port, sounds.switches);
}

}  // namespace tandrel
