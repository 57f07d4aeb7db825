// The sound device going away and coming back, as the port sees it: without a server nothing loads or plays and
// every answer comes at once; a server lost while a sound plays makes the next call on that sound fail; a stalled
// server holds up no call; and once a server is back, opening the device again brings the sound back.
#include <gtest/gtest.h>
#include <signal.h>

#include <optional>

#include "launch/client.h"
#include "launch/start_up.h"
#include "platform/fake/fake_platform.h"
#include "platform/qt/qt_sound.h"
#include "sink_recording.h"
#include "sound_analysis.h"
#include "sound_server_environment.h"
#include "table/resets.h"
#include "test_wavs.h"
#include "view/dealing.h"
#include "waiting.h"

namespace tandrel {
namespace {

constexpr int kReconnectMs = 20000;
// Past the library's one further look for a lost server.
constexpr int kLookAgainMs = 5000;

class QtSoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(libraryLost_) << "an earlier test in this process left the sound library without its server for "
                                      "good; run each test in a process of its own, as ctest does";
        ASSERT_TRUE(Server().Running()) << Server().Diagnostics();
    }
    // Every test leaves the server running and the sound library reconnected to it; after a server kept away for
    // good the library may or may not have found it again, and the tests after it in this process need it to have.
    void TearDown() override {
        if (!Server().Running()) Server().Start();
        QtSound probe;
        const auto reconnected = [&] { return probe.OpenDevice() && probe.Device() == DeviceState::Open; };
        if (libraryLost_) {
            libraryLost_ = !WaitFor(reconnected, kLookAgainMs);
            return;
        }
        EXPECT_TRUE(WaitFor(reconnected, kReconnectMs)) << Server().Diagnostics();
    }

    static PulseServer& Server() { return SoundServerEnvironment::Server(); }
    // Ends the server and gives the sound library a moment to notice, as it has long before a table that lost its
    // server opens a device again. A device opened in the very moment the server goes can wait for ever inside the
    // library; the port then counts it as failed after a few seconds, which is not what these tests are about.
    // The library looks for its server once more, three seconds after losing it, and never again if it is not back
    // by then: however fast the test, on a busy machine it may not be, so the library is taken as lost.
    static void TakeTheServerAwayForGood() {
        libraryLost_ = true;
        Server().Kill();
        RunFor(500);
    }
    std::string Tone(const ToneSpec& spec) { return WriteFile(folder, "tone.wav", ToneWav(spec)); }

    QTemporaryDir folder;
    static inline bool libraryLost_ = false;
};

TEST_F(QtSoundDeviceTest, WithoutAServerNothingLoadsOrPlaysAndEveryCallAnswers) {
    const std::string wav = Tone({});
    TakeTheServerAwayForGood();
    QtSound sound;
    ASSERT_TRUE(WaitFor([&] { return sound.Device() == DeviceState::Failed; }, 5000));
    EXPECT_FALSE(sound.OpenDevice());
    EXPECT_FALSE(sound.Load(kEffectChannel, wav));
    EXPECT_FALSE(sound.Play(kEffectChannel, true));
    // Nothing is held, so there is nothing to fail.
    EXPECT_TRUE(sound.Stop(kEffectChannel));
    EXPECT_TRUE(sound.Rewind(kEffectChannel));
    EXPECT_TRUE(sound.SetVolume(kEffectChannel, 0));
    for (const int channel : {-1, kVoiceChannels + 1}) {
        EXPECT_FALSE(sound.Load(channel, wav)) << channel;
        EXPECT_FALSE(sound.Stop(channel)) << channel;
    }
}

TEST_F(QtSoundDeviceTest, AServerLostWhileASoundPlaysFailsTheNextCallOnItAndABackServerPlaysAgain) {
    const std::string wav = Tone({.hz = {440}, .seconds = 1.0});
    QtSound sound;
    ASSERT_TRUE(WaitFor([&] { return sound.Device() == DeviceState::Open; }, kReconnectMs));
    ASSERT_TRUE(sound.Load(kEffectChannel, wav));
    ASSERT_TRUE(sound.Play(kEffectChannel, true));
    RunFor(300);
    // Back at once, within the one further look the library takes for a lost server; the stream it lost stays
    // lost until the device is opened again.
    Server().Kill();
    ASSERT_TRUE(Server().Start()) << Server().Diagnostics();
    EXPECT_TRUE(WaitFor([&] { return !sound.Stop(kEffectChannel); }, 5000)) << "the lost device is noticed";
    EXPECT_FALSE(sound.SetVolume(kEffectChannel, 0));
    EXPECT_FALSE(sound.OpenDevice());

    SinkRecording recording(Server());
    ASSERT_TRUE(recording.Started()) << recording.Diagnostics();
    ASSERT_TRUE(WaitFor([&] { return sound.OpenDevice() && sound.Device() == DeviceState::Open; }, kReconnectMs));
    ASSERT_TRUE(sound.Load(kEffectChannel, wav));
    ASSERT_TRUE(sound.Play(kEffectChannel, true));
    const auto playing = SinkRecording::Clock::now();
    // A stream opened on a server that has just come back may take a while to start on a busy machine; the tone
    // loops, so the test waits for it to be heard rather than guessing when.
    const auto heardTheTone = [&] {
        RunFor(100);
        const std::vector<std::int16_t> all = recording.Samples();
        const std::size_t from = std::min(recording.SampleAt(playing), all.size());
        if (all.size() - from < 8000) return false;
        return ToneLevelDb(std::span<const std::int16_t>(all).last(8000), kRecordingRate, 440) > -40;
    };
    EXPECT_TRUE(WaitFor(heardTheTone, 8000)) << recording.Diagnostics();
}

// The table over the real sound port and the fake clock: the start-up still believes in the device, the deal's
// first click opens it again and finds it missing.
TEST_F(QtSoundDeviceTest, ATableWithoutASoundServerDealsSilentlyWithTheFunctionSoundsOff) {
    TakeTheServerAwayForGood();
    QtSound sound;
    FakePlatform fake;
    fake.desktop.SetLaunchString(u"a$k$10.0.0.5$8001$Room 1$3$$0$$$0$Lobby$Cap$$$");
    Client client({fake.time, fake.time, fake.time, fake.socket, fake.lobby, fake.messageBox, fake.desktop, sound,
                   fake.webPanes, fake.history});
    StartUp(client);
    fake.lobby.AddWindow(client.launch.LobbyTitle);
    ResetTable(client.view, client.table, client.reconnect, *client.TimerDcard);
    ASSERT_TRUE(WaitFor([&] { return sound.Device() == DeviceState::Failed; }, 5000));
    client.deal.DealStep = 1;
    StartDeal(client.view, *client.TimerDcard, client.ports.waits);
    EXPECT_EQ(client.deal.DealStep, kDealDone);
    EXPECT_FALSE(client.sounds.switches.FunctionSoundOn);
    EXPECT_TRUE(client.sounds.switches.SystemSoundOn);
    EXPECT_TRUE(fake.messageBox.ShownBoxes().empty());
    EXPECT_FALSE(client.Ended());
}

TEST_F(QtSoundDeviceTest, AStalledServerHoldsUpNoCall) {
    const std::string wav = Tone({.hz = {440}, .seconds = 0.2});
    QtSound sound;
    ASSERT_TRUE(WaitFor([&] { return sound.Device() == DeviceState::Open; }, kReconnectMs));
    ASSERT_EQ(kill(static_cast<pid_t>(Server().Pid()), SIGSTOP), 0);
    // A deal's worth of clicks while the server answers nothing; a call that waited for it would never return.
    for (int i = 0; i < 19; ++i) {
        EXPECT_TRUE(sound.OpenDevice());
        EXPECT_TRUE(sound.Stop(kEffectChannel));
        EXPECT_TRUE(sound.Load(kEffectChannel, wav));
        EXPECT_TRUE(sound.Play(kEffectChannel, false));
        EXPECT_TRUE(sound.SetVolume(kEffectChannel, 0));
    }
    ASSERT_EQ(kill(static_cast<pid_t>(Server().Pid()), SIGCONT), 0);
}

}  // namespace
}  // namespace tandrel
