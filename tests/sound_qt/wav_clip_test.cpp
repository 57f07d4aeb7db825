// WAV files as the sound thread reads them: integer PCM of 8 or 16 bits at any rate and with any number of
// channels becomes one channel at the mix rate; anything else, or a file cut short, is refused.
#include "platform/qt/wav_clip.h"

#include <gtest/gtest.h>

#include "sound_analysis.h"
#include "test_wavs.h"

namespace tandrel {
namespace {

TEST(WavClipTest, ReadsIntegerPcmOfEitherWidthAnyRateAndChannelsAsOneChannelAtTheMixRate) {
    struct Case {
        int rate;
        int channels;
        int bits;
    };
    for (const Case& c : {Case{44100, 1, 16}, Case{22050, 1, 16}, Case{11025, 2, 8}, Case{48000, 2, 16}}) {
        SCOPED_TRACE(std::to_string(c.rate) + "/" + std::to_string(c.channels) + "/" + std::to_string(c.bits));
        const std::optional<Clip> clip = DecodeWav(ToneWav(
            {.hz = {500}, .seconds = 0.5, .level = 0.5, .rate = c.rate, .channels = c.channels, .bits = c.bits}));
        ASSERT_TRUE(clip);
        // The last input sample ends the clip, so up to one input sample's worth of output is not made.
        EXPECT_NEAR(static_cast<double>(clip->samples.size()), kMixRate / 2, kMixRate / c.rate + 1);
        EXPECT_NEAR(ToneLevelDb(clip->samples, kMixRate, 500), -6, 0.5);
    }
}

TEST(WavClipTest, RefusesWhatIsNotAWholePcmWaveFile) {
    std::vector<std::uint8_t> good = ToneWav({.seconds = 0.01});
    std::vector<std::vector<std::uint8_t>> bad;
    bad.emplace_back();
    bad.emplace_back(good.begin(), good.begin() + 30);  // cut inside the format chunk
    bad.push_back(good);
    bad.back()[8] = 'X';  // not WAVE
    bad.push_back(good);
    bad.back()[20] = 3;  // floating point
    bad.push_back(good);
    bad.back()[34] = 24;  // 24 bits
    bad.push_back(good);
    bad.back()[22] = 0;  // no channels
    bad.push_back(good);
    bad.back()[40] = 0xFF;  // data longer than the file
    bad.back()[43] = 0x7F;
    for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_FALSE(DecodeWav(bad[i])) << i;
    EXPECT_TRUE(DecodeWav(good));
}

}  // namespace
}  // namespace tandrel
