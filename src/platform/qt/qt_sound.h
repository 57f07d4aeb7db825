// The sound port on Qt Multimedia. The window thread only posts commands to the sound thread (qt_sound_output.h)
// and answers from what it knows at once: the channel number, whether the file is there, whether a channel holds
// something, and the device's state as the sound thread last left it. Nothing here waits for the device; the
// destructor gives the sound thread a moment to let the device go, and no more.
//
// Qt's sound library connects to the sound server once per process: a program started without a server stays
// silent even when one appears later, while a server lost and restarted is found again after a few seconds. A
// server that goes away just while a device is being opened can leave that opening waiting for ever; a device
// still not open after a few seconds therefore counts as failed.
#pragma once

#include <array>
#include <chrono>
#include <memory>

#include "platform/ports/sound.h"
#include "platform/qt/qt_sound_output.h"

namespace tandrel {

class QtSound : public Sound {
public:
    // Asks the sound thread to open the default output.
    QtSound();
    ~QtSound() override;
    QtSound(const QtSound&) = delete;
    QtSound& operator=(const QtSound&) = delete;

    // While the device is still being opened, the answer is yes; a failed device is asked to open again.
    bool OpenDevice() override;
    bool Load(int channel, const std::string& wavPath) override;
    bool Play(int channel, bool looping) override;
    bool Stop(int channel) override;
    bool Rewind(int channel) override;
    bool SetVolume(int channel, int hundredthsOfDecibel) override;

    DeviceState Device() const;
    // How many files the sound thread has decoded: each file once, however often it plays.
    int DecodedFiles() const { return status_->decodedFiles; }
    // Whether the device is pulling sound now: from a sound played until a moment of silence after it.
    bool Streaming() const { return status_->streaming; }

private:
    template <typename Command>
    void Post(Command command);
    // Whether a call on a channel that holds a sound can reach the device.
    bool Reaches(int channel) const;

    // Shared with the output, which may outlive this object on a sound thread that never came back.
    std::shared_ptr<SoundStatus> status_;
    SoundOutput* output_;
    std::chrono::steady_clock::time_point created_;
    std::array<bool, kMixerChannels> held_{};
};

}  // namespace tandrel
