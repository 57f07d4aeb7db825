// Every short sound the table plays lies where the client looks for it and is a clean, short, normalised
// 16-bit recording.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "sound/sound_tree.h"
#include "sound/wav_file.h"

namespace tandrel {
namespace {

enum class Folder { SoundPaths, Card, Game };

struct Effect {
    const char* what;
    Folder folder;
    int soundPath;     // entry of SoundPaths, for the sounds named there
    const char* file;  // name inside the card or game folder, for the others
};

const Effect kEffects[] = {
    {"CardPlayed", Folder::SoundPaths, kCardPlayedSound, ""},
    {"CardTaken", Folder::SoundPaths, kCardTakenSound, ""},
    {"Shuffle", Folder::SoundPaths, kShuffleSound, ""},
    {"Dice", Folder::SoundPaths, kDiceSound, ""},
    {"CountdownTick", Folder::SoundPaths, kTickSound, ""},
    {"CoinsMoved", Folder::SoundPaths, kCoinsMovedSound, ""},
    {"CardDealt", Folder::Card, 0, "sys010.wav"},
    {"CardRaised", Folder::Card, 0, "sys020.wav"},
    {"CardLowered", Folder::Card, 0, "sys030.wav"},
    {"HandShown", Folder::Card, 0, "sys070.wav"},
    {"NoBullOrDeclined", Folder::Card, 0, "sys080.wav"},
    {"Hint", Folder::Card, 0, "sys110.wav"},
    {"BetPlaced", Folder::Game, 0, "showmoney.wav"},
    {"RoundWon", Folder::Game, 0, "win.wav"},
    {"RoundLost", Folder::Game, 0, "lost.wav"},
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const Effect& effect, std::ostream* out) { *out << effect.what; }

std::string PathOf(const ResourcePaths& paths, const Effect& effect) {
    switch (effect.folder) {
        case Folder::SoundPaths:
            return paths.SoundPaths[effect.soundPath];
        case Folder::Card:
            return paths.CardSoundFolder + effect.file;
        case Folder::Game:
            return paths.GameSoundFolder + effect.file;
    }
    return {};
}

class SoundEffectTest : public SoundTreeTest, public ::testing::WithParamInterface<Effect> {};

TEST_P(SoundEffectTest, IsAShortCleanMonoRecording) {
    std::string error;
    const auto wav = ReadWav(PathOf(paths, GetParam()), error);
    ASSERT_TRUE(wav) << PathOf(paths, GetParam()) << ": " << error;
    EXPECT_EQ(wav->channels, 1);
    EXPECT_TRUE(wav->sampleRate == 22050 || wav->sampleRate == 44100) << wav->sampleRate;
    EXPECT_GE(wav->Seconds(), 0.04);
    EXPECT_LE(wav->Seconds(), 1.5);
}

TEST_P(SoundEffectTest, IsNormalisedWithoutClippingAndEndsInQuiet) {
    std::string error;
    const auto wav = ReadWav(PathOf(paths, GetParam()), error);
    ASSERT_TRUE(wav) << error;
    const std::span<const std::int16_t> all(wav->samples);
    const double peak = PeakDb(all);
    EXPECT_GE(peak, -3.0);
    EXPECT_LE(peak, -0.5);
    EXPECT_EQ(ClippedSamples(all), 0);
    // Sound all the way through rather than one spike in silence.
    EXPECT_GE(RmsDb(all), peak - 30);
    // The last 10 ms are far below the peak, so the end does not click.
    const auto tail = static_cast<std::size_t>(wav->sampleRate / 100);
    EXPECT_LE(RmsDb(all.last(tail)), peak - 30);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundEffectTest, ::testing::ValuesIn(kEffects),
                         [](const ::testing::TestParamInfo<Effect>& info) { return std::string(info.param.what); });

using SoundEffectSetTest = SoundTreeTest;

TEST_F(SoundEffectSetTest, EveryEventHasASoundOfItsOwn) {
    std::vector<std::vector<std::int16_t>> recordings;
    for (const Effect& effect : kEffects) {
        std::string error;
        const auto wav = ReadWav(PathOf(paths, effect), error);
        ASSERT_TRUE(wav) << effect.what << ": " << error;
        for (std::size_t i = 0; i < recordings.size(); ++i) {
            EXPECT_NE(recordings[i], wav->samples) << effect.what << " sounds the same as " << kEffects[i].what;
        }
        recordings.push_back(wav->samples);
    }
}

}  // namespace
}  // namespace tandrel
