// The sound port on Qt Multimedia, heard through a sound server of the test's own: what a channel plays, that a
// new sound cuts the one before, that voices mix over the effect channel, volumes in hundredths of a decibel, stop
// and rewind, and each file decoded once however often it plays.
#include <gtest/gtest.h>

#include <optional>
#include <span>

#include "platform/qt/qt_sound.h"
#include "recorded_device_fixture.h"
#include "sink_recording.h"
#include "sound_analysis.h"
#include "sound_server_environment.h"
#include "test_wavs.h"
#include "waiting.h"

namespace tandrel {
namespace {

constexpr int kVoice = kEffectChannel + 1;
constexpr double kAudible = -40;
constexpr double kQuiet = -60;

class QtSoundPlaybackTest : public RecordedDeviceTest {
protected:
    std::string Tone(const std::string& name, const ToneSpec& spec) { return WriteFile(folder, name, ToneWav(spec)); }

    // The recording from a moment of the test's clock, for so many seconds.
    std::vector<std::int16_t> Heard(SinkRecording::Clock::time_point from, double seconds) {
        const std::vector<std::int16_t> all = recording->Samples();
        const std::size_t start = std::min(recording->SampleAt(from), all.size());
        const std::size_t end = std::min(start + static_cast<std::size_t>(seconds * kRecordingRate), all.size());
        return {all.begin() + static_cast<std::ptrdiff_t>(start), all.begin() + static_cast<std::ptrdiff_t>(end)};
    }

    static SinkRecording::Clock::time_point Now() { return SinkRecording::Clock::now(); }
};

TEST_F(QtSoundPlaybackTest, AFilePlaysOnceAtItsLevelAndThenTheChannelIsQuiet) {
    const std::string wav = Tone("tone.wav", {.hz = {1000}, .seconds = 0.4, .level = 0.5});
    const auto start = Now();
    ASSERT_TRUE(sound.Load(kEffectChannel, wav));
    ASSERT_TRUE(sound.SetVolume(kEffectChannel, 0));
    ASSERT_TRUE(sound.Play(kEffectChannel, false));
    RunFor(1500);
    const std::vector<std::int16_t> heard = Heard(start, 1.5);
    const std::vector<std::size_t> onsets = Onsets(heard, kRecordingRate, kAudible);
    ASSERT_EQ(onsets.size(), 1u) << "played once";
    const std::span<const std::int16_t> all(heard);
    const std::size_t begin = onsets[0];
    // A sine at half of full scale is 6 dB down.
    EXPECT_NEAR(ToneLevelDb(all.subspan(begin + 2000, 8000), kRecordingRate, 1000), -6, 1.5);
    EXPECT_LT(LevelDb(all.subspan(begin + 20000, 8000)), kQuiet) << "quiet after its end";
}

TEST_F(QtSoundPlaybackTest, ANewSoundCutsTheOneBeforeAndThatOneDoesNotComeBack) {
    const std::string music = Tone("music.wav", {.hz = {440}, .seconds = 1.0});
    const std::string click = Tone("click.wav", {.hz = {2000}, .seconds = 0.1});
    const auto start = Now();
    sound.Load(kEffectChannel, music);
    sound.Play(kEffectChannel, true);
    RunFor(600);
    sound.Stop(kEffectChannel);
    sound.Load(kEffectChannel, click);
    sound.Play(kEffectChannel, false);
    RunFor(900);
    const std::vector<std::int16_t> heard = Heard(start, 1.5);
    const std::span<const std::int16_t> all(heard);
    EXPECT_GT(ToneLevelDb(all.subspan(kRecordingRate / 5, 8000), kRecordingRate, 440), kAudible) << "the loop played";
    // Well after the click: neither the loop nor the click.
    const std::span<const std::int16_t> after = all.subspan(kRecordingRate * 11 / 10, kRecordingRate / 5);
    EXPECT_LT(LevelDb(after), kQuiet);
}

TEST_F(QtSoundPlaybackTest, AVoiceSoundsOverTheEffectChannelWithoutCuttingIt) {
    const std::string music = Tone("music.wav", {.hz = {440}, .seconds = 1.0, .level = 0.3});
    const std::string voice = Tone("voice.wav", {.hz = {1300}, .seconds = 0.6, .level = 0.3, .rate = 22050});
    const auto start = Now();
    sound.Load(kEffectChannel, music);
    sound.Play(kEffectChannel, true);
    RunFor(300);
    const auto spoken = Now();
    sound.Load(kVoice + 2, voice);
    sound.Play(kVoice + 2, false);
    RunFor(1200);
    const std::vector<std::int16_t> during = Heard(spoken + std::chrono::milliseconds(200), 0.3);
    EXPECT_GT(ToneLevelDb(during, kRecordingRate, 440), kAudible);
    EXPECT_GT(ToneLevelDb(during, kRecordingRate, 1300), kAudible);
    const std::vector<std::int16_t> after = Heard(start + std::chrono::milliseconds(1300), 0.2);
    EXPECT_GT(ToneLevelDb(after, kRecordingRate, 440), kAudible) << "the music goes on";
    EXPECT_LT(ToneLevelDb(after, kRecordingRate, 1300), kQuiet);
}

TEST_F(QtSoundPlaybackTest, VolumeIsAnAttenuationInHundredthsOfADecibel) {
    const std::string wav = Tone("tone.wav", {.hz = {1000}, .seconds = 2.0, .level = 0.5});
    sound.Load(kEffectChannel, wav);
    sound.SetVolume(kEffectChannel, 0);
    sound.Play(kEffectChannel, true);
    RunFor(300);
    const auto full = Now();
    RunFor(300);
    sound.SetVolume(kEffectChannel, -2000);
    RunFor(300);
    const auto down = Now();
    RunFor(300);
    const double fullDb = ToneLevelDb(Heard(full, 0.2), kRecordingRate, 1000);
    const double downDb = ToneLevelDb(Heard(down, 0.2), kRecordingRate, 1000);
    EXPECT_NEAR(fullDb - downDb, 20, 1);
}

TEST_F(QtSoundPlaybackTest, StopSilencesAndRewindGoesBackToTheStart) {
    // 0.5 s at 440 Hz, then 0.5 s at 880 Hz.
    const std::string wav = Tone("two.wav", {.hz = {440, 880}, .seconds = 0.5});
    const auto start = Now();
    sound.Load(kEffectChannel, wav);
    sound.Play(kEffectChannel, false);
    RunFor(300);
    ASSERT_TRUE(sound.Rewind(kEffectChannel));
    RunFor(400);
    // Without the rewind the second half would be playing by now.
    const std::vector<std::int16_t> rewound = Heard(start + std::chrono::milliseconds(550), 0.1);
    EXPECT_GT(ToneLevelDb(rewound, kRecordingRate, 440), kAudible);
    EXPECT_LT(ToneLevelDb(rewound, kRecordingRate, 880), kQuiet);
    ASSERT_TRUE(sound.Stop(kEffectChannel));
    const auto stopped = Now();
    RunFor(600);
    EXPECT_LT(LevelDb(Heard(stopped + std::chrono::milliseconds(250), 0.3)), kQuiet);
}

TEST_F(QtSoundPlaybackTest, EachFileIsDecodedOnceHoweverOftenItPlaysAndNotBeforeItPlays) {
    const std::string click = Tone("click.wav", {.hz = {2000}, .seconds = 0.05});
    const std::string other = Tone("other.wav", {.hz = {700}, .seconds = 0.05});
    const std::string never = Tone("never.wav", {.hz = {300}, .seconds = 0.05});
    for (int i = 0; i < 19; ++i) {
        sound.Stop(kEffectChannel);
        sound.Load(kEffectChannel, click);
        sound.Play(kEffectChannel, false);
    }
    sound.Load(kVoice, click);
    sound.Play(kVoice, false);
    sound.Load(kVoice + 1, other);
    sound.Play(kVoice + 1, false);
    sound.Load(kVoice + 2, never);
    // Loaded on two channels before either plays: the second finds it decoded by the first.
    const std::string twice = Tone("twice.wav", {.hz = {1100}, .seconds = 0.05});
    sound.Load(kVoice + 3, twice);
    sound.Load(kEffectChannel, twice);
    sound.Play(kVoice + 3, false);
    sound.Play(kEffectChannel, false);
    EXPECT_TRUE(WaitFor([&] { return sound.DecodedFiles() == 3; }, 3000));
    RunFor(200);
    EXPECT_EQ(sound.DecodedFiles(), 3) << "a file loaded and never played is never decoded, nor one decoded twice";
}

TEST_F(QtSoundPlaybackTest, AMissingOrBrokenFilePlaysNothingAndEmptiesItsChannel) {
    const std::string music = Tone("music.wav", {.hz = {440}, .seconds = 1.0});
    const std::string broken = WriteFile(folder, "broken.wav", {'R', 'I', 'F', 'F', 0xFF, 0xFF, 0xFF, 0x7F, 'W'});
    sound.Load(kEffectChannel, music);
    sound.Play(kEffectChannel, true);
    RunFor(300);
    EXPECT_FALSE(sound.Load(kEffectChannel, folder.filePath("missing.wav").toStdString()));
    EXPECT_FALSE(sound.Play(kEffectChannel, false));
    EXPECT_TRUE(sound.Load(kEffectChannel, broken)) << "there is a file; what it holds shows on the sound thread";
    sound.Play(kEffectChannel, true);
    const auto after = Now();
    RunFor(700);
    EXPECT_LT(LevelDb(Heard(after + std::chrono::milliseconds(300), 0.3)), kQuiet);
    EXPECT_EQ(sound.Device(), DeviceState::Open) << "a bad file is not a bad device";
}

TEST_F(QtSoundPlaybackTest, ClicksAtTheDealsPaceAreHeardOneByOne) {
    const std::string click = Tone("click.wav", {.hz = {1500}, .seconds = 0.06});
    const auto start = Now();
    for (int i = 0; i < 19; ++i) {
        // What every landing of a dealt card asks of the port.
        sound.OpenDevice();
        sound.Stop(kEffectChannel);
        sound.Rewind(kEffectChannel);
        sound.Stop(kEffectChannel);
        sound.Load(kEffectChannel, click);
        sound.Play(kEffectChannel, false);
        sound.SetVolume(kEffectChannel, 0);
        // On a schedule from the start, so that a late wake-up does not push every later click.
        WaitFor([&] { return Now() >= start + std::chrono::milliseconds(184 * (i + 1)); }, 1000);
    }
    RunFor(500);
    const std::vector<std::size_t> onsets = Onsets(Heard(start, 5), kRecordingRate, kAudible);
    // A machine too busy to run the sound thread for a whole click may lose that click to the next one, as any
    // effect cut by the next would be; the run goes on across one such double gap.
    const OnsetRun run = LongestRun(onsets, kRecordingRate, 0.08, 0.4);
    std::string seen;
    for (const std::size_t onset : onsets) seen += std::to_string(onset * 1000 / kRecordingRate) + " ";
    EXPECT_GE(run.count, 18u) << "onsets at ms: " << seen;
    EXPECT_LE(run.count, 19u) << "onsets at ms: " << seen;
    EXPECT_NEAR(run.seconds, 18 * 0.184, 0.3);
}

}  // namespace
}  // namespace tandrel
