// A table with nothing to play keeps the sound thread asleep: the stream says once, from the silence it hands the
// device, that it may pause, and the paused device wakes only for the next sound, which is heard at once.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <atomic>
#include <optional>
#include <vector>

#include "platform/qt/qt_sound.h"
#include "platform/qt/sound_thread.h"
#include "recorded_device_fixture.h"
#include "sink_recording.h"
#include "sound_analysis.h"
#include "sound_server_environment.h"
#include "test_wavs.h"
#include "waiting.h"

namespace tandrel {
namespace {

// Pulls so many bytes from the stream, as the device does, in its 80 ms pieces.
void Pull(MixerStream& stream, qint64 bytes) {
    std::vector<char> piece(static_cast<std::size_t>(kDeviceBufferBytes));
    for (qint64 done = 0; done < bytes; done += kDeviceBufferBytes) {
        ASSERT_EQ(stream.read(piece.data(), kDeviceBufferBytes), kDeviceBufferBytes);
    }
}

TEST(MixerStreamTest, SaysOnceThatItIsQuietAfterEnoughSilenceAndAgainOnlyAfterTheNextSound) {
    SoundMixer mixer;
    int quiet = 0;
    MixerStream stream(mixer, [&] { ++quiet; });
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly | QIODevice::Unbuffered));

    Pull(stream, kQuietBeforeSuspend - kDeviceBufferBytes);
    EXPECT_EQ(quiet, 0) << "not yet long enough";
    Pull(stream, kDeviceBufferBytes);
    EXPECT_EQ(quiet, 1);
    Pull(stream, 100 * kDeviceBufferBytes);
    EXPECT_EQ(quiet, 1) << "a long silence is told once";

    // Half a second of sound, then silence again.
    mixer.Hold(kEffectChannel, std::make_shared<const Clip>(Clip{std::vector<std::int16_t>(kMixRate / 2, 1000)}));
    mixer.Play(kEffectChannel, false);
    Pull(stream, kMixRate);
    EXPECT_EQ(quiet, 1) << "the sound and its first silence";
    Pull(stream, kQuietBeforeSuspend);
    EXPECT_EQ(quiet, 2);

    // A device that starts pulling again counts its silence afresh, even with nothing to play.
    stream.RestartQuiet();
    Pull(stream, kQuietBeforeSuspend);
    EXPECT_EQ(quiet, 3);
}

class SoundThreadIdleTest : public RecordedDeviceTest {
protected:
    void SetUp() override {
        RecordedDeviceTest::SetUp();
        if (HasFatalFailure()) return;
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(&SoundThread());
        ASSERT_NE(dispatcher, nullptr);
        QObject::connect(
            dispatcher, &QAbstractEventDispatcher::awake, &counter, [this] { ++wakes; }, Qt::DirectConnection);
    }

    // How often the sound thread woke while the window's events ran for so long, after the pause itself has
    // settled (the device answers it once).
    int WakesOver(int ms) {
        RunFor(200);
        wakes = 0;
        RunFor(ms);
        return wakes;
    }

    QObject counter;
    std::atomic<int> wakes{0};
};

TEST_F(SoundThreadIdleTest, AQuietDevicePausesAndTheThreadSleepsUntilTheNextSoundWhichIsHeardAtOnce) {
    ASSERT_TRUE(WaitFor([&] { return !sound.Streaming(); }, 2000)) << "the opened device pauses on its silence";
    EXPECT_EQ(WakesOver(1000), 0);

    const std::string wav = WriteFile(folder, "tone.wav", ToneWav({.hz = {1000}, .seconds = 0.2, .level = 0.5}));
    ASSERT_TRUE(sound.Load(kEffectChannel, wav));
    const auto played = SinkRecording::Clock::now();
    ASSERT_TRUE(sound.Play(kEffectChannel, false));
    EXPECT_TRUE(WaitFor([&] { return sound.Streaming(); }, 500));
    ASSERT_TRUE(WaitFor([&] { return !sound.Streaming(); }, 3000)) << "and pauses again after it";
    EXPECT_EQ(WakesOver(1000), 0);

    const std::vector<std::int16_t> all = recording->Samples();
    const std::size_t from = std::min(recording->SampleAt(played), all.size());
    const std::vector<std::size_t> onsets =
        Onsets(std::span<const std::int16_t>(all).subspan(from), kRecordingRate, -40);
    ASSERT_EQ(onsets.size(), 1u) << recording->Diagnostics();
    EXPECT_LT(onsets[0], kRecordingRate / 5) << "heard within 200 ms of the call";
}

}  // namespace
}  // namespace tandrel
