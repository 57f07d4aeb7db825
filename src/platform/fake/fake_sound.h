// Sound output that plays nothing: it records every call in order and keeps what each channel was last told.
// A test can make it fail, as a machine without sound would: Load, Play and SetVolume then return false.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ports/sound.h"

namespace tandrel {

class FakeSound final : public Sound {
  public:
    enum class Op { Load, Play, Stop, Rewind, SetVolume };
    struct Call {
        int channel = 0;
        Op op = Op::Load;
        std::string path;      // Load
        bool looping = false;  // Play
        int volume = 0;        // SetVolume
        bool result = true;
    };
    // A sound played once stays "playing" here: nothing ends on its own.
    struct Channel {
        std::string path;
        bool playing = false;
        bool looping = false;
        int volume = 0;
    };

    bool Load(int channel, const std::string& wavPath) override;
    bool Play(int channel, bool looping) override;
    void Stop(int channel) override;
    void Rewind(int channel) override;
    bool SetVolume(int channel, int hundredthsOfDecibel) override;

    void SetFailing(bool failing) { failing_ = failing; }
    const std::vector<Call>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    const Channel& ChannelState(int channel) const { return channels_.at(static_cast<std::size_t>(channel)); }

  private:
    // Records the call; its result says whether it may take effect: the channel exists and sound is not failing.
    Call& Record(int channel, Op op, bool canFail);
    Channel& At(int channel) { return channels_[static_cast<std::size_t>(channel)]; }

    bool failing_ = false;
    std::vector<Call> calls_;
    std::array<Channel, kVoiceChannels + 1> channels_;
};

}  // namespace tandrel
