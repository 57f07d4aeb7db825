// The sounds of a round at a live table over the fake sound: the music from start-up, cut by the first dealt card;
// nineteen clicks for twenty cards; the turn countdown's tick below six seconds; every shown hand; and a device
// that fails on the way, which leaves the function sounds off for the rest of the round.
#include <gtest/gtest.h>

#include "launch/frame_dispatch.h"
#include "launch/leaving.h"
#include "sound/sound_calls.h"
#include "table/betting.h"
#include "table/bull_picking.h"
#include "table/countdowns.h"
#include "table/round_fixture.h"

namespace tandrel {
namespace {

using Op = FakeSound::Op;

constexpr int kClicksPerDeal = 19;

// Holds a client that has already started up on fake ports. Effect gives the state of the channel
// now, while Played lists the files recorded since the last ClearCalls, so most tests clear the
// record first.
class SoundRoundTest : public ::testing::Test {
protected:
    const FakeSound::Channel& Effect() const { return r.fake.sound.ChannelState(kEffectChannel); }
    std::vector<std::string> Played() const { return EffectFiles(r.fake.sound); }
    SoundSwitches& Switches() { return r.client->sounds.switches; }

    // The whole deal runs inside this call: the tests find DealStep at kDealDone right afterwards,
    // without moving the fake clock.
    void Deal() { DispatchFrame(*r.client, DealFrame()); }

    RoundTable r;
};

TEST_F(SoundRoundTest, StartUpLoopsTheMusicAtFullVolume) {
    EXPECT_EQ(Ops(r.fake.sound).front(), Op::OpenDevice);
    EXPECT_EQ(Effect().path, r.client->resourcePaths.SoundPaths[kMusicSound]);
    EXPECT_TRUE(Effect().playing);
    EXPECT_TRUE(Effect().looping);
    // This is an attenuation, so 0 means full volume.
    EXPECT_EQ(Effect().volume, 0);
    const SoundSwitches& on = Switches();
    EXPECT_TRUE(on.MusicOn && on.SystemSoundOn && on.FunctionSoundOn);
}

TEST_F(SoundRoundTest, TheMusicPlaysUntilTheFirstDealtCardWhichStopsIt) {
    r.fake.sound.ClearCalls();
    Deal();
    const std::vector<Op> ops = Ops(r.fake.sound);
    ASSERT_GE(ops.size(), 2u);
    // Each click opens the device again before it plays, so the stop that ends the music comes
    // second.
    EXPECT_EQ(ops[0], Op::OpenDevice);
    EXPECT_EQ(ops[1], Op::Stop) << "the music stops at the first card";
    EXPECT_EQ(Played().front(), "sys010.wav");
    EXPECT_FALSE(Effect().looping) << "the music does not come back by itself";
}

TEST_F(SoundRoundTest, TwentyDealtCardsClickNineteenTimesEachAfterOpeningTheDevice) {
    r.fake.sound.ClearCalls();
    Deal();
    EXPECT_EQ(r.client->deal.DealStep, kDealDone);
    EXPECT_EQ(CountOf(Played(), "sys010.wav"), kClicksPerDeal);
    // Together with the count above, this shows that the deal plays nothing besides its clicks.
    EXPECT_EQ(Played().size(), static_cast<std::size_t>(kClicksPerDeal));
    const std::vector<Op> ops = Ops(r.fake.sound);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), Op::OpenDevice), kClicksPerDeal);
}

TEST_F(SoundRoundTest, WithoutSystemSoundsARaisedCardIsSilentWhileTheDealStillClicks) {
    Switches().SystemSoundOn = false;
    r.fake.sound.ClearCalls();
    Deal();
    // The card can only be raised once it has been dealt, so the deal comes first. The last
    // argument is the left mouse button. The raise is under the system switch and the deal under
    // the function switch; the next test turns the pair round.
    OwnCardMouseDown(r.client->view, r.client->table, r.client->pick, r.client->transport, r.client->sounds,
                     r.Table().Seats[0].Cards[0].ImageSlot, 1);
    EXPECT_EQ(CountOf(Played(), "sys010.wav"), kClicksPerDeal);
    EXPECT_EQ(CountOf(Played(), "sys020.wav"), 0);
}

TEST_F(SoundRoundTest, WithoutFunctionSoundsTheDealIsSilentWhileARaisedCardClicks) {
    Switches().FunctionSoundOn = false;
    r.fake.sound.ClearCalls();
    Deal();
    OwnCardMouseDown(r.client->view, r.client->table, r.client->pick, r.client->transport, r.client->sounds,
                     r.Table().Seats[0].Cards[0].ImageSlot, 1);
    EXPECT_EQ(Played(), std::vector<std::string>{"sys020.wav"});
}

// The pump steps the countdown once a second: 10 is shown at the start, then 9 .. 0, then it expires.
TEST_F(SoundRoundTest, TheTurnCountdownTicksForEachSecondShownBelowSixAndNotAtExpiry) {
    // Here the countdown is driven by the fake clock through the pump; the next test calls the
    // step functions itself.
    r.GoLive();
    StartTurnCountdown(r.client->view, r.client->table, 2, 10);
    r.fake.sound.ClearCalls();
    std::vector<int> tickedAt;
    // Ten steps bring 10 down to 0 and the eleventh lets it expire, so two seconds are left over
    // in which nothing may tick.
    for (int second = 0; second < 13; ++second) {
        const std::size_t before = Played().size();
        r.fake.time.Advance(1000);
        // The countdown is read after its step, so the number noted is the one now shown: the
        // first tick comes in the fifth second, at 10 - 5 = 5.
        if (Played().size() == before + 1) tickedAt.push_back(r.Table().Countdown);
        ASSERT_LE(Played().size(), before + 1) << "one step a second";
    }
    EXPECT_FALSE(r.Table().TurnCountdownOn);
    EXPECT_EQ(tickedAt, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    for (const std::string& file : Played()) EXPECT_EQ(file, "tishi.wav");
}

TEST_F(SoundRoundTest, TheContinueCountdownAndASilencedTurnCountdownDoNotTick) {
    r.fake.sound.ClearCalls();
    // All switches are still on here, so the silence belongs to the continue countdown itself.
    StartContinueCountdown(r.client->view, r.client->table, 5);
    for (int second = 0; second < 5; ++second)
        ContinueCountdownStep(r.client->view, r.client->table, r.client->reconnect, r.client->transport,
                              *r.client->TimerDcard);
    Switches().FunctionSoundOn = false;
    // Starting at 5, the steps show 4, 3, 2, 1 and 0, all of which would tick with the function
    // sounds on. The final 0 shows that the steps really ran.
    StartTurnCountdown(r.client->view, r.client->table, 0, 5);
    for (int second = 0; second < 5; ++second)
        TurnCountdownStep(r.client->view, r.client->table, r.client->pick, r.client->transport, r.client->sounds);
    EXPECT_EQ(r.Table().Countdown, 0);
    EXPECT_TRUE(Played().empty());
}

TEST_F(SoundRoundTest, EveryShownHandPlaysItsSoundUnderTheFunctionSwitch) {
    for (int position = 0; position < kPositions; ++position) {
        r.fake.sound.ClearCalls();
        // The frame names a seat, not a position at the table, so the position is converted first.
        DispatchFrame(*r.client, HandShownFrame(RoundTable::SeatOf(position), 3));
        EXPECT_EQ(Played(), std::vector<std::string>{"sys070.wav"}) << position;
    }
    Switches().FunctionSoundOn = false;
    r.fake.sound.ClearCalls();
    DispatchFrame(*r.client, HandShownFrame(RoundTable::SeatOf(1), 3));
    EXPECT_TRUE(Played().empty());
}

TEST_F(SoundRoundTest, ADeviceLostDuringTheMusicSilencesTheRestOfTheRoundWithoutAWord) {
    r.fake.sound.SetFailing(true);
    r.fake.sound.ClearCalls();
    // The shown hand is the first sound tried on the lost device, and its failure is what turns
    // the function switch off.
    DispatchFrame(*r.client, HandShownFrame(RoundTable::SeatOf(1), 3));
    EXPECT_FALSE(Switches().FunctionSoundOn);
    EXPECT_TRUE(Switches().SystemSoundOn);
    Deal();
    // The system switch is still on, so it is the failing device and not a switch that keeps this
    // card quiet.
    OwnCardMouseDown(r.client->view, r.client->table, r.client->pick, r.client->transport, r.client->sounds,
                     r.Table().Seats[0].Cards[0].ImageSlot, 1);
    EXPECT_TRUE(Played().empty()) << "nothing loads on a lost device";
    EXPECT_TRUE(r.fake.messageBox.ShownBoxes().empty());
    EXPECT_EQ(r.client->deal.DealStep, kDealDone) << "the deal goes on silently";
}

TEST_F(SoundRoundTest, ClosingTheMainWindowStopsTheMusic) {
    r.fake.sound.ClearCalls();
    UnloadMainWindow(*r.client);
    // The same two operations as StopEffect leaves: stop, then back to the start.
    EXPECT_EQ(Ops(r.fake.sound), (std::vector<Op>{Op::Stop, Op::Rewind}));
    EXPECT_FALSE(Effect().playing);
}

TEST(SoundStartUpTest, WithoutASoundDeviceTheTableStartsSilentlyWithTheFunctionSoundsOff) {
    FakePlatform fake;
    // The device has to fail before the client starts. The round fixture has already been through
    // start-up when a test begins, so this test builds its own client.
    fake.sound.SetFailing(true);
    fake.desktop.SetLaunchString(kRoundLaunchLine);
    Client client(fake.Ports());
    StartUp(client);
    EXPECT_FALSE(client.sounds.switches.FunctionSoundOn);
    EXPECT_TRUE(client.sounds.switches.SystemSoundOn);
    EXPECT_TRUE(client.sounds.switches.MusicOn);
    for (const FakeSound::Call& call : fake.sound.Calls()) {
        // A load may be tried as long as it fails; a Play must not appear at all.
        EXPECT_FALSE(call.op == Op::Play || (call.op == Op::Load && call.result)) << "nothing plays";
    }
    EXPECT_TRUE(fake.messageBox.ShownBoxes().empty());
    EXPECT_FALSE(client.Ended());
}

}  // namespace
}  // namespace tandrel
