// Which file each event of the table plays, from which folder, under which switch, and how: once, on the effect
// channel, at full volume.
#include "sound/table_sounds.h"

#include <gtest/gtest.h>

#include <ostream>

#include "sound/sound_calls.h"

namespace tandrel {
namespace {

using Op = FakeSound::Op;

// One expected sound: the event, its name in test output, the exact file and the switch that may
// silence it.
struct Row {
    TableSound sound;
    const char* name;
    // Compared as plain text, so the ".." has to stay in the path unresolved.
    const char* path;  // under the program folder /p/qorv
    SoundSwitch soundSwitch;
};

// NoBullShown and BankerDeclined share sys080.wav but obey different switches, so the switch
// cannot be derived from the file.
const Row kRows[] = {
    {TableSound::CardDealt, "CardDealt", "/p/qorv/../common/pk/sys010.wav", SoundSwitch::Function},
    {TableSound::CountdownTick, "CountdownTick", "/p/qorv/../common/music/tishi.wav", SoundSwitch::Function},
    {TableSound::CardRaised, "CardRaised", "/p/qorv/../common/pk/sys020.wav", SoundSwitch::System},
    {TableSound::CardLowered, "CardLowered", "/p/qorv/../common/pk/sys030.wav", SoundSwitch::System},
    {TableSound::NoBullShown, "NoBullShown", "/p/qorv/../common/pk/sys080.wav", SoundSwitch::System},
    {TableSound::BankerDeclined, "BankerDeclined", "/p/qorv/../common/pk/sys080.wav", SoundSwitch::Function},
    {TableSound::HintAsked, "HintAsked", "/p/qorv/../common/pk/sys110.wav", SoundSwitch::Function},
    {TableSound::HandShown, "HandShown", "/p/qorv/../common/pk/sys070.wav", SoundSwitch::Function},
    {TableSound::BetPlaced, "BetPlaced", "/p/qorv/../common/qorv/showmoney.wav", SoundSwitch::System},
    {TableSound::RoundWon, "RoundWon", "/p/qorv/../common/qorv/win.wav", SoundSwitch::System},
    {TableSound::RoundLost, "RoundLost", "/p/qorv/../common/qorv/lost.wav", SoundSwitch::System},
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// Runs each test once per row, with a fresh fake sound and a file table built from the same
// program folder that the expected paths use.
class SoundTableTest : public ::testing::TestWithParam<Row> {
protected:
    SoundTableTest() {
        ResourcePaths paths;
        InitResourcePaths(paths, "/p/qorv");
        InitSoundFiles(files, paths);
    }

    // Returns a reference, so a test can switch off the right flag of whichever TableSounds it
    // passes in.
    bool& OwnSwitch(SoundSwitches& switches) {
        return GetParam().soundSwitch == SoundSwitch::System ? switches.SystemSoundOn : switches.FunctionSoundOn;
    }
    bool& OtherSwitch(SoundSwitches& switches) {
        return GetParam().soundSwitch == SoundSwitch::System ? switches.FunctionSoundOn : switches.SystemSoundOn;
    }

    FakeSound sound;
    SoundFiles files;
};

TEST_P(SoundTableTest, PlaysItsFileOnceOnTheEffectChannelAtFullVolume) {
    // The empty braces leave the switches at their defaults, under which every row is expected to
    // play.
    TableSounds sounds{sound, {}, files};
    PlayTableSound(sounds, GetParam().sound);
    std::vector<Op> expected{Op::Stop, Op::Load, Op::Play, Op::SetVolume};
    // The deal opens the device again and stops the channel before every click.
    if (GetParam().sound == TableSound::CardDealt)
        expected.insert(expected.begin(), {Op::OpenDevice, Op::Stop, Op::Rewind});
    // Fatal on a mismatch, because the indices below count back from the end and rely on this
    // exact order.
    ASSERT_EQ(Ops(sound), expected);
    for (const FakeSound::Call& call : sound.Calls()) EXPECT_EQ(call.channel, kEffectChannel);
    const auto& calls = sound.Calls();
    // The last three calls are Load, Play and SetVolume in both sequences: indices 1, 2 and 3 of
    // the usual four calls, or 4, 5 and 6 of the seven for a dealt card.
    EXPECT_EQ(calls[calls.size() - 3].path, GetParam().path);
    EXPECT_FALSE(calls[calls.size() - 2].looping);
    EXPECT_EQ(calls.back().volume, 0);
}

TEST_P(SoundTableTest, ItsOwnSwitchSilencesItAndTheOtherDoesNot) {
    TableSounds own{sound, {}, files};
    OwnSwitch(own.switches) = false;
    PlayTableSound(own, GetParam().sound);
    // No call at all may be made, so for the deal even opening the device has to wait until the
    // switch was checked.
    EXPECT_TRUE(sound.Calls().empty());

    // The fake is not cleared in between; the check above proved it empty, so the single file
    // found below comes from this second part.
    TableSounds other{sound, {}, files};
    OtherSwitch(other.switches) = false;
    // Music and effects share a channel, yet the music switch must not silence an effect.
    other.switches.MusicOn = false;
    PlayTableSound(other, GetParam().sound);
    EXPECT_EQ(EffectFiles(sound), std::vector<std::string>{FileNameOf(GetParam().path)});
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundTableTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

TEST(SoundFilesTest, EveryTableSoundHasAFileAndTheMusicIsTheFirstSoundPath) {
    ResourcePaths paths;
    InitResourcePaths(paths, "/p/qorv");
    SoundFiles files;
    InitSoundFiles(files, paths);
    EXPECT_EQ(files.Music, paths.SoundPaths[kMusicSound]);
    EXPECT_EQ(std::size(kRows), kTableSounds) << "every sound has a row above";
    // An entry that was never filled in would be an empty string and fail here.
    for (const std::string& file : files.TableSounds) EXPECT_TRUE(file.ends_with(".wav")) << file;
}

}  // namespace
}  // namespace tandrel
