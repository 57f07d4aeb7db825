// Sound output: channel 0 carries effects and music, channels 1 to 4 carry voice phrases, one per seat.
// Failures come back as false and are never shown to the player.
#pragma once

#include <string>

namespace tandrel {

inline constexpr int kEffectChannel = 0;
inline constexpr int kVoiceChannels = 4;

class Sound {
public:
    virtual ~Sound() = default;
    virtual bool Load(int channel, const std::string& wavPath) = 0;
    virtual bool Play(int channel, bool looping) = 0;
    virtual void Stop(int channel) = 0;
    virtual void Rewind(int channel) = 0;
    // Attenuation in hundredths of a decibel: 0 is full volume, -10000 silence.
    virtual bool SetVolume(int channel, int hundredthsOfDecibel) = 0;
};

}  // namespace tandrel
