/*
 * Passes each request on to the sound port for one fixed channel, and turns a failed open, stop,
 * rewind or volume call into FunctionSoundOn = false.
 */
#include "sound/effect_playback.h"

namespace tandrel {

void InitSound(Sound& sound, SoundSwitches& switches) {
    if (!sound.OpenDevice()) switches.FunctionSoundOn = false;
}

void PlayEffect(Sound& sound, SoundSwitches& switches, const std::string& file, bool looping) {
    if (!sound.Stop(kEffectChannel)) {
        switches.FunctionSoundOn = false;
        return;
    }
    if (!sound.Load(kEffectChannel, file)) return;
    sound.Play(kEffectChannel, looping);
}

void StopEffect(Sound& sound, SoundSwitches& switches) {
    // A failed stop skips the rewind.
    if (!sound.Stop(kEffectChannel) || !sound.Rewind(kEffectChannel)) switches.FunctionSoundOn = false;
}

void SetEffectVolume(Sound& sound, SoundSwitches& switches, int level) {
    if (level < 0 || level > kFullEffectVolume) return;
    // The port gets the level as a distance below full: 3000 becomes 0, 2000 becomes -1000.
    if (!sound.SetVolume(kEffectChannel, level - kFullEffectVolume)) switches.FunctionSoundOn = false;
}

}  // namespace tandrel
