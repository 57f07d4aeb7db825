/*
 * Checks that the fakes behind the platform ports share one clock and that the sound and web pane
 * fakes record what callers do. Calls go through the ports or the fake's own interface, and the
 * test then reads the outcome from the fake: socket state, lobby records, sound calls and channel
 * states, or pane records. The pane records belong to the factory's side, so they can still be
 * read after the pane is gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/fake/fake_platform.h"

namespace tandrel {
namespace {

TEST(FakePlatform, PortsReachTheFakesOnOneClock) {
    FakePlatform fake;
    Platform ports = fake.Ports();

    int ticks = 0;
    auto timer = ports.timers.CreateTimer();
    timer->SetInterval(100);
    timer->SetTick([&] { ++ticks; });
    timer->SetEnabled(true);
    fake.socket.SetAutoAccept(250);
    ports.socket.Connect();
    fake.lobby.AddWindow(u"lobby");

    // A wait of 0.3 seconds ends one millisecond past 300. On the way the timer fires at 100, 200
    // and 300 and the connect is accepted at 250, so the post that follows is recorded at 301.
    ports.waits.WaitEvents(0.3);
    ports.lobby.Post(u"lobby", {});

    EXPECT_EQ(ports.clock.TickMs(), 301);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(fake.socket.State(), kSocketConnected);
    ASSERT_EQ(fake.lobby.Records().size(), 1u);
    EXPECT_EQ(fake.lobby.Records()[0].tickMs, 301);
}

// Every case makes the same seven calls, so the indexes into Calls() are fixed: SetVolume,
// OpenDevice, Load, Play, SetVolume, Rewind, Stop. Refused calls are recorded too, otherwise the
// indexes would shift.
TEST(FakeSound, FailingSoundRefusesWhatNeedsTheDeviceButRecordsEverything) {
    enum class Failure { None, FromTheStart, AfterTheLoad };
    struct Case {
        Failure failure;
        int channel;
        bool loads;
        bool playsAndControls;  // Play, SetVolume, Rewind and Stop after the load
        bool emptyChannelControls;
    };
    // The channel bounds are tested at their edge: kVoiceChannels is still a valid channel, while
    // one more and -1 refuse everything.
    const Case cases[] = {{Failure::None, kEffectChannel, true, true, true},
                          {Failure::None, kVoiceChannels, true, true, true},
                          // Nothing was loaded, so there is nothing that could fail but the play.
                          {Failure::FromTheStart, 1, false, false, true},
                          {Failure::AfterTheLoad, 1, true, false, true},
                          {Failure::None, kVoiceChannels + 1, false, false, false},
                          {Failure::None, -1, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        FakeSound sound;
        // This runs before failing is switched on, so the result depends on the channel number
        // alone.
        EXPECT_EQ(sound.SetVolume(c.channel, -300), c.emptyChannelControls);
        sound.SetFailing(c.failure == Failure::FromTheStart);
        EXPECT_EQ(sound.OpenDevice(), c.failure != Failure::FromTheStart);
        EXPECT_EQ(sound.Load(c.channel, "common/pk/deal.wav"), c.loads);
        if (c.failure == Failure::AfterTheLoad) sound.SetFailing(true);
        const bool plays = sound.Play(c.channel, true);
        EXPECT_EQ(plays, c.playsAndControls);
        // Volume can be set in two situations: the loaded sound is working, or the load failed on
        // a valid channel, which is then still empty. With a failure after the load neither holds,
        // so the call is refused.
        EXPECT_EQ(sound.SetVolume(c.channel, -1500), c.playsAndControls || (!c.loads && c.emptyChannelControls));
        sound.Rewind(c.channel);
        sound.Stop(c.channel);
        ASSERT_EQ(sound.Calls().size(), 7u);
        EXPECT_EQ(sound.Calls()[1].op, FakeSound::Op::OpenDevice);
        EXPECT_EQ(sound.Calls()[2].path, "common/pk/deal.wav");
        EXPECT_TRUE(sound.Calls()[3].looping);
        EXPECT_EQ(sound.Calls()[4].volume, -1500);
        EXPECT_EQ(sound.Calls()[5].result, sound.Calls()[4].result) << "Rewind fails as SetVolume does";
        EXPECT_EQ(sound.Calls()[6].op, FakeSound::Op::Stop);
    }
}

TEST(FakeSound, AnUnreadableFileLeavesTheChannelEmpty) {
    FakeSound sound;
    sound.SetUnreadable("common/qorv/showmoney.wav");
    ASSERT_TRUE(sound.Load(kEffectChannel, "common/music/majiang.wav"));
    ASSERT_TRUE(sound.Play(kEffectChannel, true));
    // The failed load also throws out the sound that was loaded and playing before, leaving
    // nothing to play.
    EXPECT_FALSE(sound.Load(kEffectChannel, "common/qorv/showmoney.wav"));
    EXPECT_TRUE(sound.ChannelState(kEffectChannel).path.empty());
    EXPECT_FALSE(sound.ChannelState(kEffectChannel).playing);
    EXPECT_FALSE(sound.Play(kEffectChannel, false));
}

TEST(FakeSound, ChannelsKeepWhatTheyWereLastTold) {
    FakeSound sound;
    // The volume is set before the load, to show that it belongs to the channel and not to the
    // sound.
    sound.SetVolume(2, -300);
    sound.Load(2, "voice/a.wav");
    sound.Play(2, false);
    EXPECT_EQ(sound.ChannelState(2).path, "voice/a.wav");
    EXPECT_TRUE(sound.ChannelState(2).playing);
    EXPECT_EQ(sound.ChannelState(2).volume, -300) << "loading keeps the volume";
    sound.Stop(2);
    EXPECT_FALSE(sound.ChannelState(2).playing);
    EXPECT_TRUE(sound.ChannelState(0).path.empty());
}

TEST(FakeWebPane, RecordsOutliveThePaneAndEventsStopWithIt) {
    FakeWebPaneFactory factory;
    auto pane = factory.CreateWebPane("frmAd");
    std::vector<std::string> completed;
    pane->SetOnDocumentComplete([&](const std::string& url) { completed.push_back(url); });
    // The handler destroys the pane that is raising the event, so FailNavigation must be able to
    // finish and return true without the pane.
    pane->SetOnNavigationError([&](const std::string&) { pane.reset(); });
    pane->Navigate("http://example.test/a");
    pane->Place({10, 20, 300, 200});
    pane->Show();

    FakeWebPaneRecord* record = factory.LastPane("frmAd");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->visible);
    EXPECT_EQ(record->place->width, 300);
    EXPECT_TRUE(record->CompleteDocument("http://example.test/a"));
    EXPECT_EQ(completed, std::vector<std::string>{"http://example.test/a"});

    EXPECT_TRUE(record->FailNavigation("http://example.test/b")) << "the handler destroys its own pane";
    EXPECT_TRUE(record->destroyed);
    EXPECT_FALSE(record->visible);
    // Once the pane is destroyed an event reports false and no longer reaches the handler, so the
    // completed list stays at one entry.
    EXPECT_FALSE(record->CompleteDocument("http://example.test/a"));
    EXPECT_EQ(completed.size(), 1u);

    auto again = factory.CreateWebPane("frmAd");
    // The count includes the destroyed pane. The new pane gets its own record, and LastPane moves
    // on to it.
    EXPECT_EQ(factory.PanesMadeFor("frmAd"), 2);
    EXPECT_EQ(factory.PanesMadeFor("frmOther"), 0);
    EXPECT_NE(factory.LastPane("frmAd"), record);
    EXPECT_EQ(factory.LastPane("frmOther"), nullptr);
}

}  // namespace
}  // namespace tandrel
