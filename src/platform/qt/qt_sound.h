// The sound port on Qt: one QSoundEffect per channel. Every failure (bad channel, missing file, no audio
// device) is an answer of false; nothing is thrown or shown.
#pragma once

#include <array>
#include <memory>

#include "platform/ports/sound.h"

class QSoundEffect;

namespace tandrel {

// The linear gain of an attenuation in hundredths of a decibel, clamped to 0 (full) .. -10000 (silence).
float LinearVolumeOf(int hundredthsOfDecibel);

class QtSound : public Sound {
public:
    QtSound();
    ~QtSound() override;
    QtSound(const QtSound&) = delete;
    QtSound& operator=(const QtSound&) = delete;

    bool Load(int channel, const std::string& wavPath) override;
    bool Play(int channel, bool looping) override;
    void Stop(int channel) override;
    // A playing sound starts again from the beginning; a stopped one starts there anyway on its next Play.
    void Rewind(int channel) override;
    bool SetVolume(int channel, int hundredthsOfDecibel) override;

private:
    // The channel's effect once something was loaded on it, else null.
    QSoundEffect* Loaded(int channel) const;

    std::array<std::unique_ptr<QSoundEffect>, kVoiceChannels + 1> effects_;
};

}  // namespace tandrel
