/*
 * Checks QtSound through the true or false answers of its channel calls, since no test here can
 * hear anything. A tiny WAV file written to a temporary folder stands in for a real sound. The
 * device opens in the background, so the test that depends on it first runs events until the state
 * leaves Opening. The expected answers then follow whether this machine has an audio output, which
 * lets the tests pass with or without one.
 */
#include "platform/qt/qt_sound.h"

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <string>

namespace tandrel {
namespace {

TEST(QtSoundTest, VolumeInHundredthsOfDecibelBecomesLinearGain) {
    // The gain is 10^(hundredths / 2000): -600 gives 10^-0.3, about 0.5012. The last two rows fix
    // the limits: -20000 gives no less than -10000 does, and a positive 500 stays at full volume.
    const std::pair<int, float> cases[] = {
        {0, 1.0f}, {-600, 0.5012f}, {-2000, 0.1f}, {-4000, 0.01f}, {-10000, 1e-5f}, {-20000, 1e-5f}, {500, 1.0f},
    };
    for (const auto& [hundredths, gain] : cases) {
        // The tolerance is relative, because a fixed one of 1e-3 would accept a gain of 0 where
        // 1e-5 is due.
        EXPECT_NEAR(LinearVolumeOf(hundredths), gain, gain * 1e-3f) << hundredths;
    }
}

// A one-sample 8-bit mono WAV file.
std::string WriteTinyWav(const QTemporaryDir& folder) {
    const std::string path = folder.filePath("tick.wav").toStdString();
    const unsigned char wav[] = {
        'R',  'I',  'F', 'F', 37,   0,    0, 0, 'W',  'A', 'V', 'E',  // 37 bytes follow
        'f',  'm',  't', ' ', 16,   0,    0, 0, 1,    0,   1,   0,    // PCM, one channel
        0x40, 0x1F, 0,   0,   0x40, 0x1F, 0, 0, 1,    0,   8,   0,    // 8000 Hz, 8 bits
        'd',  'a',  't', 'a', 1,    0,    0, 0, 0x80,                 // one silent sample
    };
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before its path is handed out.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(wav), sizeof wav);
    return path;
}

// The sound thread's first answer about the device, whatever it is.
void WaitForTheDevice(const QtSound& sound) {
    QDeadlineTimer deadline(10000);
    while (sound.Device() == DeviceState::Opening && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

TEST(QtSoundTest, FailuresAreAnswersNotErrors) {
    QtSound sound;
    EXPECT_FALSE(sound.Load(kEffectChannel, "/nonexistent/folder/tick.wav"));
    EXPECT_FALSE(sound.Play(kEffectChannel, false));
    // An empty channel has nothing that could fail.
    EXPECT_TRUE(sound.SetVolume(kEffectChannel, -1000));
    EXPECT_TRUE(sound.Stop(kEffectChannel));
    EXPECT_TRUE(sound.Rewind(kEffectChannel));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string wav = WriteTinyWav(folder);
    // One channel below the range and one past kVoiceChannels, the last channel the next test
    // loads. The file is a real one, so only the channel number can be the cause of a refusal.
    for (const int channel : {-1, kVoiceChannels + 1}) {
        EXPECT_FALSE(sound.Load(channel, wav)) << channel;
        EXPECT_FALSE(sound.Play(channel, true)) << channel;
        EXPECT_FALSE(sound.SetVolume(channel, 0)) << channel;
        EXPECT_FALSE(sound.Stop(channel)) << channel;
        EXPECT_FALSE(sound.Rewind(channel)) << channel;
    }
}

TEST(QtSoundTest, LoadsAnExistingFileOnlyWhenThereIsAnOutputDevice) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string wav = WriteTinyWav(folder);
    const bool device = !QMediaDevices::audioOutputs().isEmpty();
    QtSound sound;
    WaitForTheDevice(sound);
    for (int channel = kEffectChannel; channel <= kVoiceChannels; ++channel) {
        EXPECT_EQ(sound.Load(channel, wav), device) << channel;
        // Setting a volume succeeds even where the load was refused for lack of a device.
        EXPECT_TRUE(sound.SetVolume(channel, -500)) << channel;
    }
    // A failed load empties the channel even after a good one.
    EXPECT_FALSE(sound.Load(kEffectChannel, folder.filePath("missing.wav").toStdString()));
    EXPECT_FALSE(sound.Play(kEffectChannel, false));
}

}  // namespace
}  // namespace tandrel
