#include "platform/fake/fake_sound.h"

namespace tandrel {

bool FakeSound::Load(int channel, const std::string& wavPath) {
    Call& call = Record(channel, Op::Load, true);
    call.path = wavPath;
    if (!call.result) {
        return false;
    }
    Channel& state = At(channel);
    state.path = wavPath;
    state.playing = false;
    state.looping = false;
    return true;
}

bool FakeSound::Play(int channel, bool looping) {
    Call& call = Record(channel, Op::Play, true);
    call.looping = looping;
    if (!call.result) {
        return false;
    }
    At(channel).playing = true;
    At(channel).looping = looping;
    return true;
}

void FakeSound::Stop(int channel) {
    if (Record(channel, Op::Stop, false).result) {
        At(channel).playing = false;
    }
}

void FakeSound::Rewind(int channel) { Record(channel, Op::Rewind, false); }

bool FakeSound::SetVolume(int channel, int hundredthsOfDecibel) {
    Call& call = Record(channel, Op::SetVolume, true);
    call.volume = hundredthsOfDecibel;
    if (!call.result) {
        return false;
    }
    At(channel).volume = hundredthsOfDecibel;
    return true;
}

FakeSound::Call& FakeSound::Record(int channel, Op op, bool canFail) {
    Call& call = calls_.emplace_back();
    call.channel = channel;
    call.op = op;
    call.result = channel >= 0 && channel <= kVoiceChannels && !(canFail && failing_);
    return call;
}

}  // namespace tandrel
