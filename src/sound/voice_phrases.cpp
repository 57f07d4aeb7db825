/*
 * Plays a phrase on its position's own channel, ending early when the file does not load.
 */
#include "sound/voice_phrases.h"

namespace tandrel {

void PlayVoicePhrase(Sound& sound, const std::string& file, int position) {
    if (position < 0 || position >= kVoiceChannels) return;
    // Position 0 gets kEffectChannel + 1 and position 3 kEffectChannel + 4, so no voice takes the
    // effect channel.
    const int channel = kEffectChannel + 1 + position;
    sound.Stop(channel);
    if (!sound.Load(channel, file)) return;
    sound.Play(channel, false);
    sound.SetVolume(channel, kVoiceVolume);
}

}  // namespace tandrel
