// The channels of the sound port mixed into one stream: the effect channel and the four voice channels, each
// holding a clip with its place, whether it plays and loops, and its volume. Plain C++: it runs on the sound
// thread, which owns it alone.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/ports/sound.h"
#include "platform/qt/wav_clip.h"

namespace tandrel {

inline constexpr int kMixerChannels = kVoiceChannels + 1;

// The linear gain of an attenuation in hundredths of a decibel, clamped to 0 (full) .. -10000 (silence).
float LinearVolumeOf(int hundredthsOfDecibel);

class SoundMixer {
public:
    // The channel holds the clip (or nothing), stopped at its start; the volume stays.
    void Hold(int channel, std::shared_ptr<const Clip> clip);
    void Play(int channel, bool looping);
    void Stop(int channel);
    void Rewind(int channel);
    void SetVolume(int channel, int hundredthsOfDecibel);
    // Every channel stops and lets go of its clip.
    void Clear();

    // Adds up the next samples of every playing channel; a clip played once stops at its end. False when no
    // channel played, and `out` is silence.
    bool Mix(std::span<std::int16_t> out);
    bool Playing() const;

private:
    struct Channel {
        std::shared_ptr<const Clip> clip;
        std::size_t position = 0;
        bool playing = false;
        bool looping = false;
        float gain = 1;
    };

    std::array<Channel, kMixerChannels> channels_;
};

}  // namespace tandrel
