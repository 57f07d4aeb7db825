// The background music loops for as long as the table stays quiet: it must be long enough not to weary, steady
// and moderate in level, and join its end to its beginning without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "sound/sound_tree.h"
#include "sound/wav_file.h"

namespace tandrel {
namespace {

class SoundMusicTest : public SoundTreeTest {
protected:
    void SetUp() override {
        SoundTreeTest::SetUp();
        std::string error;
        auto read = ReadWav(paths.SoundPaths[kMusicSound], error);
        ASSERT_TRUE(read) << paths.SoundPaths[kMusicSound] << ": " << error;
        wav = std::move(*read);
        ASSERT_EQ(wav.channels, 1);
        ASSERT_FALSE(wav.samples.empty());
    }

    std::span<const std::int16_t> All() const { return wav.samples; }

    WavFile wav;
};

TEST_F(SoundMusicTest, RunsHalfAMinuteToAMinute) {
    EXPECT_TRUE(wav.sampleRate == 22050 || wav.sampleRate == 44100) << wav.sampleRate;
    EXPECT_GE(wav.Seconds(), 30.0);
    EXPECT_LE(wav.Seconds(), 60.0);
}

TEST_F(SoundMusicTest, PlaysAtAModerateLevelWithoutClipping) {
    EXPECT_LE(PeakDb(All()), -3.0);
    EXPECT_GE(PeakDb(All()), -12.0);
    EXPECT_EQ(ClippedSamples(All()), 0);
    EXPECT_GE(RmsDb(All()), -30.0);
    EXPECT_LE(RmsDb(All()), -15.0);
}

TEST_F(SoundMusicTest, StaysSteadyWithNoGapsOrBursts) {
    const double overall = RmsDb(All());
    const auto window = static_cast<std::size_t>(2 * wav.sampleRate);
    for (std::size_t start = 0; start + window <= wav.samples.size(); start += window) {
        const double level = RmsDb(All().subspan(start, window));
        EXPECT_NEAR(level, overall, 8.0) << "at " << start / wav.sampleRate << " s";
    }
}

TEST_F(SoundMusicTest, EndRunsOnIntoTheBeginning) {
    // The step from the last sample to the first is no larger than the steps inside the music are almost always.
    std::vector<int> steps;
    for (std::size_t i = 1; i < wav.samples.size(); ++i) {
        steps.push_back(std::abs(wav.samples[i] - wav.samples[i - 1]));
    }
    const auto percentile = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
    std::ranges::nth_element(steps, percentile);
    EXPECT_LE(std::abs(wav.samples.front() - wav.samples.back()), *percentile);
    // Nor does the loop fall silent between its end and its beginning.
    const auto edge = static_cast<std::size_t>(wav.sampleRate / 20);
    EXPECT_GE(RmsDb(All().last(edge)), RmsDb(All()) - 15);
    EXPECT_GE(RmsDb(All().first(edge)), RmsDb(All()) - 15);
}

}  // namespace
}  // namespace tandrel
