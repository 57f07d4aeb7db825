// The mixer of the sound thread: channels add up at their gains, a clip played once ends, a looping one wraps,
// and what is beyond full scale is clipped rather than wrapped round.
#include "platform/qt/sound_mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace tandrel {
namespace {

std::shared_ptr<const Clip> ClipOf(std::vector<std::int16_t> samples) {
    return std::make_shared<const Clip>(Clip{std::move(samples)});
}

// The buffer starts at 123 so that a zero in the result shows that Mix wrote silence there, not
// that it left the sample alone.
std::vector<std::int16_t> Mixed(SoundMixer& mixer, std::size_t count) {
    std::vector<std::int16_t> out(count, 123);
    mixer.Mix(out);
    return out;
}

TEST(SoundMixerTest, NothingPlayingMixesSilence) {
    SoundMixer mixer;
    std::vector<std::int16_t> out(8, 123);
    EXPECT_FALSE(mixer.Mix(out));
    EXPECT_EQ(out, std::vector<std::int16_t>(8, 0));
    mixer.Play(kEffectChannel, false);
    EXPECT_FALSE(mixer.Playing()) << "an empty channel has nothing to play";
}

TEST(SoundMixerTest, AClipPlayedOnceEndsAndALoopingOneWraps) {
    SoundMixer mixer;
    mixer.Hold(kEffectChannel, ClipOf({1, 2, 3}));
    mixer.Play(kEffectChannel, false);
    EXPECT_EQ(Mixed(mixer, 5), (std::vector<std::int16_t>{1, 2, 3, 0, 0}));
    EXPECT_FALSE(mixer.Playing());
    // The clip has run to its end, so this also checks that Play begins again from the first
    // sample.
    mixer.Play(kEffectChannel, true);
    EXPECT_EQ(Mixed(mixer, 7), (std::vector<std::int16_t>{1, 2, 3, 1, 2, 3, 1}));
    // Seven samples of a three-sample loop leave the position at the second sample. Without the
    // rewind the next two would be 2 and 3; the channel also has to keep playing without another
    // Play.
    mixer.Rewind(kEffectChannel);
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<std::int16_t>{1, 2}));
    mixer.Stop(kEffectChannel);
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<std::int16_t>{0, 0}));
    mixer.Play(kEffectChannel, false);
    // The two samples mixed after the rewind left the position at the third, and the silent mix
    // while stopped must not move it.
    EXPECT_EQ(Mixed(mixer, 1), (std::vector<std::int16_t>{3})) << "a stopped clip goes on where it stopped";
}

TEST(SoundMixerTest, ChannelsAddUpAtTheirGainsAndClipAtFullScale) {
    SoundMixer mixer;
    mixer.Hold(kEffectChannel, ClipOf({1000, 30000, -30000}));
    mixer.Hold(2, ClipOf({1000, 30000, -30000}));
    // -2000 is -20 dB, a gain of 0.1. The sums are 1000 + 100 = 1100, then 30000 + 3000 = 33000,
    // held at 32767, and -33000, held at -32768.
    mixer.SetVolume(2, -2000);
    mixer.Play(kEffectChannel, false);
    mixer.Play(2, false);
    EXPECT_EQ(Mixed(mixer, 3), (std::vector<std::int16_t>{1100, 32767, -32768}));
}

TEST(SoundMixerTest, ANewClipStopsTheChannelAtItsStartAndKeepsTheVolume) {
    SoundMixer mixer;
    mixer.SetVolume(1, -2000);
    mixer.Hold(1, ClipOf({1000, 1000}));
    mixer.Play(1, true);
    // Moves the position to the second sample, so a new clip that kept the old position would
    // begin with 600 instead of 500.
    Mixed(mixer, 1);
    mixer.Hold(1, ClipOf({5000, 6000}));
    EXPECT_FALSE(mixer.Playing());
    mixer.Play(1, false);
    // 500 and 600 are a tenth of the new clip, so the volume set before either clip was held still
    // applies. The closing 0 shows that the earlier looping did not carry over.
    EXPECT_EQ(Mixed(mixer, 3), (std::vector<std::int16_t>{500, 600, 0}));
    mixer.Clear();
    // Play finds no clip after Clear, so the channel stays idle as if nothing had been held.
    mixer.Play(1, false);
    EXPECT_FALSE(mixer.Playing());
}

TEST(SoundMixerTest, ChannelsOffTheMixerAreIgnored) {
    SoundMixer mixer;
    // The nearest indexes outside the range on either side: one below the first channel and one
    // past the last.
    for (int channel : {-1, kMixerChannels}) {
        mixer.Hold(channel, ClipOf({1}));
        mixer.Play(channel, true);
        mixer.SetVolume(channel, 0);
        mixer.Stop(channel);
        mixer.Rewind(channel);
    }
    EXPECT_FALSE(mixer.Playing());
}

}  // namespace
}  // namespace tandrel
