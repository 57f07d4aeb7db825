// Voice phrases play on a channel per screen position, mixed over the effect channel, 8 dB down; a new phrase of
// the same player cuts off the one before, and a phrase that cannot play switches nothing off.
#include <gtest/gtest.h>

#include "sound/effect_playback.h"
#include "sound/sound_calls.h"
#include "sound/voice_phrases.h"

namespace tandrel {
namespace {

using Op = FakeSound::Op;

TEST(SoundVoiceChannelTest, EachPositionSpeaksOnItsOwnChannelOverTheEffectChannel) {
    FakeSound sound;
    SoundSwitches switches;
    PlayEffect(sound, switches, "/s/music.wav", true);
    for (int position = 0; position < kVoiceChannels; ++position) {
        PlayVoicePhrase(sound, "/v/v" + std::to_string(position) + ".wav", position);
        const FakeSound::Channel& voice = sound.ChannelState(1 + position);
        EXPECT_EQ(voice.path, "/v/v" + std::to_string(position) + ".wav");
        EXPECT_TRUE(voice.playing);
        EXPECT_FALSE(voice.looping);
        EXPECT_EQ(voice.volume, -800);
    }
    EXPECT_TRUE(sound.ChannelState(kEffectChannel).playing) << "the music plays on";
}

TEST(SoundVoiceChannelTest, ANewPhraseOfThePlayerStopsTheOneBefore) {
    FakeSound sound;
    PlayVoicePhrase(sound, "/v/a.wav", 2);
    sound.ClearCalls();
    PlayVoicePhrase(sound, "/v/b.wav", 2);
    EXPECT_EQ(Ops(sound), (std::vector<Op>{Op::Stop, Op::Load, Op::Play, Op::SetVolume}));
    for (const FakeSound::Call& call : sound.Calls()) EXPECT_EQ(call.channel, 3);
}

TEST(SoundVoiceChannelTest, PositionsOffTheTableAndFilesThatDoNotLoadAreSilent) {
    FakeSound sound;
    PlayVoicePhrase(sound, "/v/a.wav", -1);
    PlayVoicePhrase(sound, "/v/a.wav", kVoiceChannels);
    EXPECT_TRUE(sound.Calls().empty());
    sound.SetUnreadable("/v/missing.wav");
    PlayVoicePhrase(sound, "/v/missing.wav", 1);
    EXPECT_EQ(Ops(sound), (std::vector<Op>{Op::Stop, Op::Load}));
}

}  // namespace
}  // namespace tandrel
