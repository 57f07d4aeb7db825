// The one effect channel: each sound cuts off the one before it, a file that does not load plays nothing, and a
// device that fails switches the function sounds off without a word.
#include "sound/effect_playback.h"

#include <gtest/gtest.h>

#include <optional>

#include "sound/sound_calls.h"

namespace tandrel {
namespace {

using Op = FakeSound::Op;

// The switches are never turned on here: the tests rely on a new SoundSwitches having them on.
class SoundEffectChannelTest : public ::testing::Test {
protected:
    FakeSound sound;
    SoundSwitches switches;
};

TEST_F(SoundEffectChannelTest, ASecondSoundStopsTheFirstAtOnceAndTakesTheChannel) {
    PlayEffect(sound, switches, "/s/music.wav", true);
    PlayEffect(sound, switches, "/s/click.wav", false);
    // PlayEffect stops the channel before it loads, even when nothing has played yet, so both
    // calls leave the same three operations.
    EXPECT_EQ(Ops(sound), (std::vector<Op>{Op::Stop, Op::Load, Op::Play, Op::Stop, Op::Load, Op::Play}));
    EXPECT_EQ(sound.ChannelState(kEffectChannel).path, "/s/click.wav");
    EXPECT_TRUE(sound.ChannelState(kEffectChannel).playing);
    EXPECT_FALSE(sound.ChannelState(kEffectChannel).looping);
    EXPECT_TRUE(switches.FunctionSoundOn);
}

TEST_F(SoundEffectChannelTest, AFileThatDoesNotLoadIsSilentAfterStoppingWhatPlayedAndSwitchesNothing) {
    sound.SetUnreadable("/s/missing.wav");
    PlayEffect(sound, switches, "/s/music.wav", true);
    PlayEffect(sound, switches, "/s/missing.wav", false);
    // This call marks the end of the record: with SetVolume last and Load just before it, no Play
    // can have followed the failed load.
    SetEffectVolume(sound, switches, kFullEffectVolume);
    EXPECT_FALSE(sound.ChannelState(kEffectChannel).playing);
    EXPECT_TRUE(sound.ChannelState(kEffectChannel).path.empty());
    EXPECT_EQ(sound.Calls().back().op, Op::SetVolume) << "no play after the failed load";
    EXPECT_EQ(sound.Calls()[sound.Calls().size() - 2].op, Op::Load);
    EXPECT_TRUE(switches.FunctionSoundOn);
    EXPECT_TRUE(switches.SystemSoundOn);
}

TEST_F(SoundEffectChannelTest, ADeviceThatFailsWhileASoundPlaysSwitchesOnlyTheFunctionSoundsOff) {
    struct Case {
        const char* what;
        void (*call)(Sound&, SoundSwitches&);
    };
    // Lambdas without captures convert to plain function pointers, which gives calls with
    // different arguments one signature.
    const Case cases[] = {
        {"play", [](Sound& s, SoundSwitches& w) { PlayEffect(s, w, "/s/click.wav", false); }},
        {"stop", [](Sound& s, SoundSwitches& w) { StopEffect(s, w); }},
        {"volume", [](Sound& s, SoundSwitches& w) { SetEffectVolume(s, w, kFullEffectVolume); }},
        {"open", [](Sound& s, SoundSwitches& w) { InitSound(s, w); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSound failing;
        SoundSwitches on;
        // The music is loaded while the device still works. On an empty channel a failing stop or
        // volume call would go unnoticed and leave the switch on, as the next test shows.
        PlayEffect(failing, on, "/s/music.wav", true);
        failing.SetFailing(true);
        failing.ClearCalls();
        c.call(failing, on);
        EXPECT_FALSE(on.FunctionSoundOn);
        EXPECT_TRUE(on.SystemSoundOn);
        EXPECT_TRUE(on.MusicOn);
        EXPECT_EQ(CountOf(EffectFiles(failing), "click.wav"), 0) << "a failing stop loads nothing";
    }
}

// With nothing loaded, the failing device is not taken as a failure, so the function sounds stay
// on.
TEST_F(SoundEffectChannelTest, StopAndVolumeOnAnEmptyChannelDoNothingEvenOnAFailedDevice) {
    sound.SetFailing(true);
    StopEffect(sound, switches);
    SetEffectVolume(sound, switches, kFullEffectVolume);
    EXPECT_TRUE(switches.FunctionSoundOn);
}

TEST_F(SoundEffectChannelTest, VolumeLevelsCountDownFromFullVolumeInHundredthsOfADecibel) {
    // The attenuation is the level minus 3000, so 1500 gives -1500 and 3000 gives 0, full volume.
    // Both ends of 0..3000 are accepted; -1 and 3001 lie just outside and must not reach the
    // device at all.
    const std::pair<int, std::optional<int>> cases[] = {
        {3000, 0}, {0, -3000}, {1500, -1500}, {-1, std::nullopt}, {3001, std::nullopt}};
    for (const auto& [level, attenuation] : cases) {
        sound.ClearCalls();
        SetEffectVolume(sound, switches, level);
        // This asks whether a value is present, not whether it is nonzero, so the expected
        // attenuation of 0 is checked too.
        if (attenuation) {
            ASSERT_EQ(sound.Calls().size(), 1u) << level;
            EXPECT_EQ(sound.Calls()[0].volume, *attenuation) << level;
        } else {
            EXPECT_TRUE(sound.Calls().empty()) << level;
        }
    }
}

TEST_F(SoundEffectChannelTest, StopPutsTheChannelBackToItsStart) {
    PlayEffect(sound, switches, "/s/music.wav", true);
    sound.ClearCalls();
    StopEffect(sound, switches);
    // Unlike the stop inside PlayEffect, which is followed by a load, StopEffect also rewinds the
    // channel.
    EXPECT_EQ(Ops(sound), (std::vector<Op>{Op::Stop, Op::Rewind}));
    EXPECT_FALSE(sound.ChannelState(kEffectChannel).playing);
}

// The first call shows that opening a working device leaves the switch as it is; the second, on
// the same objects, shows that a failure alone turns it off.
TEST_F(SoundEffectChannelTest, OpeningTheDeviceSwitchesTheFunctionSoundsOffOnlyWhenThereIsNone) {
    InitSound(sound, switches);
    EXPECT_TRUE(switches.FunctionSoundOn);
    sound.SetFailing(true);
    InitSound(sound, switches);
    EXPECT_FALSE(switches.FunctionSoundOn);
    EXPECT_TRUE(switches.SystemSoundOn);
}

}  // namespace
}  // namespace tandrel
