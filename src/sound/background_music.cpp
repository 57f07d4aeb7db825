#include "sound/background_music.h"

#include "sound/effect_playback.h"
#include "view/resource_paths.h"

namespace tandrel {

void StartSound(Sound& sound, SoundSwitches& switches, SoundFiles& files, const ResourcePaths& paths) {
    InitSoundFiles(files, paths);
    if (!switches.FunctionSoundOn) return;
    InitSound(sound, switches);
    StopEffect(sound, switches);
    PlayBackgroundMusic(sound, switches, files);
}

void PlayBackgroundMusic(Sound& sound, SoundSwitches& switches, const SoundFiles& files) {
    PlayEffect(sound, switches, files.Music, true);
    SetEffectVolume(sound, switches, kFullEffectVolume);
}

void ShutDownSound(Sound& sound, SoundSwitches& switches) {
    // The music plays while its switch is on, the table sounds while theirs is: both on the one channel.
    if (switches.MusicOn || switches.FunctionSoundOn) StopEffect(sound, switches);
}

}  // namespace tandrel
