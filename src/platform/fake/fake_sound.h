// Sound output that plays nothing: it records every call in order and keeps what each channel was last told.
// A test can make the device fail, as a machine without sound or a device unplugged while playing would, and can
// name files that do not load.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/ports/sound.h"

namespace tandrel {

class FakeSound final : public Sound {
public:
    enum class Op { OpenDevice, Load, Play, Stop, Rewind, SetVolume };
    struct Call {
        int channel = 0;  // 0 for OpenDevice
        Op op = Op::Load;
        std::string path;      // Load
        bool looping = false;  // Play
        int volume = 0;        // SetVolume
        bool result = true;
    };
    // A sound played once stays "playing" here: nothing ends on its own.
    struct Channel {
        std::string path;  // empty while the channel holds nothing
        bool playing = false;
        bool looping = false;
        int volume = 0;
    };

    bool OpenDevice() override;
    bool Load(int channel, const std::string& wavPath) override;
    bool Play(int channel, bool looping) override;
    bool Stop(int channel) override;
    bool Rewind(int channel) override;
    bool SetVolume(int channel, int hundredthsOfDecibel) override;

    // A failing device refuses to open, load and play, and fails every call on a channel that holds a sound.
    void SetFailing(bool failing) { failing_ = failing; }
    // Loading this file fails as a missing or unreadable file would.
    void SetUnreadable(const std::string& wavPath) { unreadable_.insert(wavPath); }

    const std::vector<Call>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    const Channel& ChannelState(int channel) const { return channels_.at(static_cast<std::size_t>(channel)); }

private:
    static bool IsChannel(int channel) { return channel >= 0 && channel <= kVoiceChannels; }
    Call& Record(int channel, Op op, bool result);
    Channel& At(int channel) { return channels_[static_cast<std::size_t>(channel)]; }
    // Whether a call on a channel that may hold a sound goes through.
    bool Works(int channel) const { return IsChannel(channel) && !(failing_ && !ChannelState(channel).path.empty()); }

    bool failing_ = false;
    std::set<std::string> unreadable_;
    std::vector<Call> calls_;
    std::array<Channel, kVoiceChannels + 1> channels_;
};

}  // namespace tandrel
