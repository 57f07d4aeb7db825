/*
 * Works out each call's result from the channel number, the failing switch and what the channel
 * holds, logs the call whether or not it succeeds, then updates the channel. A failed call leaves
 * the channel as it was, except a Load on a valid channel, which empties it.
 */
#include "platform/fake/fake_sound.h"

namespace tandrel {

bool FakeSound::OpenDevice() { return Record(0, Op::OpenDevice, !failing_).result; }

bool FakeSound::Load(int channel, const std::string& wavPath) {
    const bool loads = IsChannel(channel) && !failing_ && !unreadable_.contains(wavPath);
    Record(channel, Op::Load, loads).path = wavPath;
    // Channels run from 0 to 4, so a load on 5 is logged but must return here: At does not check
    // its index.
    if (!IsChannel(channel)) return false;
    Channel& state = At(channel);
    state.path = loads ? wavPath : std::string();
    state.playing = false;
    state.looping = false;
    return loads;
}

bool FakeSound::Play(int channel, bool looping) {
    // The channel test comes first because ChannelState throws on a bad index.
    const bool plays = IsChannel(channel) && !failing_ && !ChannelState(channel).path.empty();
    Record(channel, Op::Play, plays).looping = looping;
    if (plays) {
        At(channel).playing = true;
        At(channel).looping = looping;
    }
    return plays;
}

bool FakeSound::Stop(int channel) {
    const bool works = Works(channel);
    Record(channel, Op::Stop, works);
    if (works) At(channel).playing = false;
    return works;
}

bool FakeSound::Rewind(int channel) { return Record(channel, Op::Rewind, Works(channel)).result; }

bool FakeSound::SetVolume(int channel, int hundredthsOfDecibel) {
    const bool works = Works(channel);
    Record(channel, Op::SetVolume, works).volume = hundredthsOfDecibel;
    if (works) At(channel).volume = hundredthsOfDecibel;
    return works;
}

// The caller fills in its own field through the reference, which holds only until the next Record
// or ClearCalls.
FakeSound::Call& FakeSound::Record(int channel, Op op, bool result) {
    Call& call = calls_.emplace_back();
    call.channel = channel;
    call.op = op;
    call.result = result;
    return call;
}

}  // namespace tandrel
