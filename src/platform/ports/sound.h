// Sound output: channel 0 carries effects and music, channels 1 to 4 carry voice phrases, one per seat. The
// channels mix, so a voice sounds over an effect; a new file on a channel cuts off what it played before.
// Failures come back as false and are never shown to the player. No call waits for the sound device.
#pragma once

#include <string>

namespace tandrel {

inline constexpr int kEffectChannel = 0;
inline constexpr int kVoiceChannels = 4;

class Sound {
public:
    virtual ~Sound() = default;
    // Makes sure the default output device is open; false when there is none or it has failed. Asking again while
    // it is open changes nothing.
    virtual bool OpenDevice() = 0;
    // The channel drops what it held and takes the file, at the volume it was last given. On failure (a missing
    // or unreadable file, no device, no such channel) it holds nothing.
    virtual bool Load(int channel, const std::string& wavPath) = 0;
    virtual bool Play(int channel, bool looping) = 0;
    // Stop, Rewind and SetVolume succeed without doing anything on a channel that holds nothing; on one that holds
    // a sound they fail when the device has failed since it was loaded.
    virtual bool Stop(int channel) = 0;
    // Back to the start; a playing sound goes on from there.
    virtual bool Rewind(int channel) = 0;
    // Attenuation in hundredths of a decibel: 0 is full volume, -10000 silence.
    virtual bool SetVolume(int channel, int hundredthsOfDecibel) = 0;
};

}  // namespace tandrel
