// The 50 ms pump: one frame out per tick, one frame dispatched per receive run, the login sub-schedule, the
// chat-button blink, the countdown rhythm, the connection watch, the keep-alive and leaving the table.
#include "net/pump.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "launch/client.h"
#include "platform/fake/fake_platform.h"
#include "view/table_controls.h"
#include "wire/outgoing.h"
#include "wire/rings.h"

namespace tandrel {
namespace {

// The fixture gives this title to the launch data and to a fake lobby window, so the client finds
// its lobby. Tests that call RemoveWindow with it keep the title but lose the window.
const std::u16string kLobby = u"Wexo山庄";

// Value-initialisation zeroes the rest of the frame, so a test sees just the type and the two
// kept-pair bytes it asked for.
Frame FrameOfType(std::uint8_t type, std::uint8_t pairA = 0, std::uint8_t pairB = 0) {
    Frame frame{};
    frame[offset::kType] = type;
    frame[offset::kKeptPair] = pairA;
    frame[offset::kKeptPair + 1] = pairB;
    return frame;
}

class PumpTest : public ::testing::Test {
protected:
    // Reads fake.Ports() while building the client, so `fake` has to be constructed already.
    // GameDataMode is switched on because arriving bytes would otherwise go to the proxy intake
    // and no frame would ever be dispatched.
    PumpTest() : client(std::make_unique<Client>(fake.Ports())) {
        client->launch.LobbyTitle = kLobby;
        fake.lobby.AddWindow(kLobby);
        client->transport.net.GameDataMode = true;
        client->transport.net.LoginFrame[offset::kType] = msg::kLogin;
    }

    // Leaves virtual time at 0 with a live connection and the pump enabled, so ticks fall at 50,
    // 100, 150 ms and so on. Tests rely on that when they give exact times.
    void ConnectAndRun() {
        fake.socket.SetRemote("127.0.0.1", 8001);
        fake.socket.Connect();
        fake.socket.AcceptConnection();
        client->transport.TimerBong->SetEnabled(true);
    }

    // Must stay declared before `client`: members are built in this order and destroyed in
    // reverse, so the platform outlives the client that uses its ports.
    FakePlatform fake;
    std::unique_ptr<Client> client;
};

// While a login is pending, one message 22 is posted per 200 ms: five in the first second, at 200
// to 1000 ms. The connection is accepted at 1000, so the step at 1200 posts the sixth 22, then
// 771, and writes the login frame straight to the socket.
TEST_F(PumpTest, DirectLoginPostsEndSessionUntilConnectedThenClearAndWritesLoginInSameTick) {
    fake.socket.SetRemote("127.0.0.1", 8001);
    fake.socket.Connect();
    client->transport.pump.LoginPending = true;
    client->transport.TimerBong->SetEnabled(true);

    fake.time.Advance(1000);
    EXPECT_EQ(fake.lobby.PostedMessages(), std::vector<std::uint32_t>(5, 22u));
    EXPECT_TRUE(fake.socket.Writes().empty());

    fake.socket.AcceptConnection();
    std::int64_t loginAt = -1;
    fake.socket.SetOnSend([&](const FakeSocket::Bytes&) { loginAt = fake.time.TickMs(); });
    fake.time.Advance(200);

    EXPECT_EQ(fake.lobby.PostedMessages(), (std::vector<std::uint32_t>{22, 22, 22, 22, 22, 22, 771}));
    ASSERT_EQ(fake.socket.Writes().size(), 1u);
    EXPECT_EQ(fake.socket.Writes()[0],
              FakeSocket::Bytes(client->transport.net.LoginFrame.begin(), client->transport.net.LoginFrame.end()));
    EXPECT_EQ(loginAt, 1200);
    EXPECT_EQ(client->transport.net.SendWrite, 0u) << "the login never passes through the send ring";
    EXPECT_TRUE(client->table.LoginSent);
    EXPECT_TRUE(client->transport.pump.WatchConnection);
    EXPECT_FALSE(client->transport.pump.LoginPending);

    // Forty more ticks. LoginPending is down by now, so the login steps no longer run and the
    // write count stays at one.
    fake.time.Advance(2000);
    EXPECT_EQ(fake.socket.Writes().size(), 1u) << "the login goes out once";
}

// Differs from the direct login in the frame type alone. The sleep log is in seconds, so 0.005 is
// the 5 ms pause; 200 ms of virtual time is enough to reach the first login step.
TEST_F(PumpTest, ReloginPausesFiveMillisecondsBeforeWriting) {
    ConnectAndRun();
    client->transport.net.LoginFrame[offset::kType] = msg::kRelogin;
    client->transport.pump.LoginPending = true;

    fake.time.Advance(200);

    ASSERT_EQ(fake.socket.Writes().size(), 1u);
    EXPECT_EQ(fake.socket.Writes()[0][offset::kType], msg::kRelogin);
    EXPECT_EQ(fake.time.SleepLog(), std::vector<double>{0.005});
}

TEST_F(PumpTest, ThreeQueuedFramesLeaveOnThreeConsecutiveTicks) {
    ConnectAndRun();
    // Moves off the tick boundary, so the three frames are queued together between two ticks and
    // the spacing measured below comes from the pump alone.
    fake.time.Advance(20);
    std::vector<std::int64_t> sentAt;
    fake.socket.SetOnSend([&](const FakeSocket::Bytes&) { sentAt.push_back(fake.time.TickMs()); });
    for (std::uint8_t type : {3, 5, 7}) {
        Frame frame = FrameOfType(type);
        QueueFrame(client->transport.out, frame);
    }

    fake.time.Advance(500);

    // Stops the test here if a frame is missing, because the lines below index up to the third
    // element.
    ASSERT_EQ(sentAt.size(), 3u);
    EXPECT_EQ(sentAt[1] - sentAt[0], 50);
    EXPECT_EQ(sentAt[2] - sentAt[1], 50);
    EXPECT_EQ(fake.socket.Writes()[0][offset::kType], 3);
    EXPECT_EQ(fake.socket.Writes()[2][offset::kType], 7);
    EXPECT_FALSE(client->transport.pump.SendPending);
}

// The ticks before the connection consume the queued frame without writing it. A frame kept back
// instead would show up after the accept, and a new connection would begin with stale data.
TEST_F(PumpTest, QueuedFrameIsDroppedWhileNotConnected) {
    client->transport.TimerBong->SetEnabled(true);
    Frame frame = FrameOfType(msg::kKeepAlive);
    QueueFrame(client->transport.out, frame);

    fake.time.Advance(200);
    fake.socket.SetRemote("127.0.0.1", 8001);
    fake.socket.Connect();
    fake.socket.AcceptConnection();
    fake.time.Advance(200);

    EXPECT_TRUE(fake.socket.Writes().empty());
}

// The three frames land at 120 ms. The tick at 150 dispatches nothing, 200 takes the first, 250
// the second, 300 the third, and 350 finds nothing left. A dispatched frame of type 6 copies its
// pair into KeptPair, which makes the progress visible as 0, 1, 2, 3, 3.
TEST_F(PumpTest, FramesArrivingInOnePieceAreDispatchedOnConsecutiveTicksFromTheSecondTick) {
    ConnectAndRun();
    fake.time.Advance(120);  // ticks at 50 and 100; the data arrives between ticks
    FakeSocket::Bytes bytes;
    for (std::uint8_t pair : {1, 2, 3}) {
        Frame frame = FrameOfType(6, pair, pair);
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    fake.socket.Deliver(bytes);

    std::vector<std::uint8_t> keptAfterTick;
    for (int tick = 0; tick < 5; ++tick) {
        fake.time.Advance(50);
        keptAfterTick.push_back(client->transport.net.KeptPair[0]);
    }

    EXPECT_EQ(keptAfterTick, (std::vector<std::uint8_t>{0, 1, 2, 3, 3}));
}

// The first stretch of 600 s is longer than the 501 s that send a client in a round back to the
// lobby, so a count that also grew between rounds would be caught. The following 400 s in a round
// make the count grow but stay below the limit.
TEST_F(PumpTest, SilenceCountGrowsOnlyDuringARound) {
    ConnectAndRun();
    // No bytes are delivered in this test, so the flag that an arrival would raise is set by hand.
    client->transport.pump.DataArrived = true;
    fake.time.Advance(600'000);
    EXPECT_EQ(client->transport.pump.SilenceCount, 0);
    EXPECT_FALSE(fake.lobby.RestoreSent());

    client->table.RoundActive = true;
    fake.time.Advance(400'000);
    EXPECT_GT(client->transport.pump.SilenceCount, 3000);
    EXPECT_FALSE(fake.lobby.RestoreSent());
}

// The limit lies between the 400 s that passed without effect in the previous test and the 501 s
// used here. The return to the lobby ends the round, which is also why the count is still 0 when
// it is read.
TEST_F(PumpTest, SilenceThroughARoundReturnsToTheLobby) {
    ConnectAndRun();
    client->transport.pump.DataArrived = true;
    client->table.RoundActive = true;

    fake.time.Advance(501'000);

    EXPECT_TRUE(fake.lobby.RestoreSent());
    EXPECT_FALSE(client->table.RoundActive);
    EXPECT_TRUE(client->view.MainForm.minimized);
    EXPECT_EQ(client->transport.pump.SilenceCount, 0);
    EXPECT_FALSE(fake.desktop.ProgramEnded());
    EXPECT_TRUE(client->transport.TimerBong->Enabled()) << "the pump goes on after the reset inside its own tick";
}

// Same silence, but there is no lobby window left to restore, so the program ends instead of
// minimising into nothing.
TEST_F(PumpTest, SilenceWithTheLobbyGoneEndsTheProgram) {
    ConnectAndRun();
    fake.lobby.RemoveWindow(kLobby);
    client->transport.pump.DataArrived = true;
    client->table.RoundActive = true;

    fake.time.Advance(501'000);

    EXPECT_TRUE(fake.desktop.ProgramEnded());
}

// A count of 8 gives nine steps, 400 ms apart: eight that alternate 153 and 152, then a ninth that
// sets 152 again and clears BlinkPending. The tenth sample proves that nothing changes afterwards.
TEST_F(PumpTest, ChatButtonBlinksNineStepsEndingOnTheNormalPicture) {
    client->view.pictureIds.ButtonPicId[2] = 152;
    client->view.pictureIds.ButtonPicId[3] = 153;
    client->transport.TimerBong->SetEnabled(true);
    client->transport.pump.BlinkPending = true;
    client->transport.pump.BlinkCount = 8;
    // Held by reference, so each sample in the loop reads the picture the pump has just set.
    const Item& chatButton = Control(client->view.MainForm, "AnNiu", 1);

    std::vector<int> pictures;
    for (int step = 0; step < 10; ++step) {
        fake.time.Advance(400);
        pictures.push_back(chatButton.pictureId);
    }

    EXPECT_EQ(pictures, (std::vector<int>{153, 152, 153, 152, 153, 152, 153, 152, 152, 152}));
    EXPECT_FALSE(client->transport.pump.BlinkPending);
}

// LoggedIn is still false here, and that is the difference from the next test: the loss is neither
// handed to reconnection nor treated as a reason to stop the pump.
TEST_F(PumpTest, WatchSeesALostSocketBeforeLoginAndDoesNothingMore) {
    ConnectAndRun();
    client->transport.pump.WatchConnection = true;
    fake.socket.PeerClose();

    fake.time.Advance(1000);

    EXPECT_EQ(fake.socket.State(), kSocketClosed);
    EXPECT_TRUE(client->transport.pump.WatchConnection) << "it goes on testing";
    EXPECT_FALSE(fake.desktop.ProgramEnded());
    EXPECT_TRUE(client->transport.TimerBong->Enabled());
}

// With LoggedIn set, the watch clears SessionLive and switches itself off, so the same loss is
// handed over once and not again on later ticks.
TEST_F(PumpTest, WatchHandsALoggedInLossToReconnection) {
    ConnectAndRun();
    client->transport.pump.WatchConnection = true;
    client->table.LoggedIn = true;
    client->table.SessionLive = true;
    fake.socket.PeerClose();

    fake.time.Advance(200);

    EXPECT_FALSE(client->table.SessionLive);
    EXPECT_FALSE(client->transport.pump.WatchConnection);
}

// Two endings for a loss before login. A title whose window has gone ends the program, while a
// client that was given no title just stops its pump.
TEST_F(PumpTest, WatchWithTheLobbyGoneEndsAndWithAnEmptyTitleStopsThePump) {
    ConnectAndRun();
    client->transport.pump.WatchConnection = true;
    fake.lobby.RemoveWindow(kLobby);
    fake.socket.PeerClose();
    fake.time.Advance(200);
    EXPECT_TRUE(fake.desktop.ProgramEnded());

    // A second platform is needed because the first one already reports its program as ended. This
    // client never connects, so the watch finds an unconnected socket without any PeerClose.
    FakePlatform other;
    auto quiet = std::make_unique<Client>(other.Ports());
    quiet->transport.pump.WatchConnection = true;
    quiet->transport.TimerBong->SetEnabled(true);
    other.time.Advance(200);
    EXPECT_FALSE(quiet->transport.TimerBong->Enabled());
    EXPECT_FALSE(other.desktop.ProgramEnded());
}

TEST_F(PumpTest, CountdownStepsOncePerClockSecondAlsoAcrossMidnight) {
    // The clock starts at 86397.5 s and falls back to 0 halfway through the 5 s run. A rhythm that
    // just waited for a reading one second above the last would stall there; six steps take 20
    // down to 14.
    fake.time.SetSecondsSinceMidnight(86400 - 2.5);
    client->transport.TimerBong->SetEnabled(true);
    client->table.SessionLive = true;
    client->table.TurnCountdownOn = true;
    client->table.Countdown = 20;

    fake.time.Advance(5000);

    // Steps at 0.05 s (the rhythm is not restarted by the start), 1.05, 2.05, then just after midnight (the
    // clock went back by a whole day), 3.55 and 4.55.
    EXPECT_EQ(client->table.Countdown, 14);
}

// Same countdown setup as above but without SessionLive, which alone holds the value at 20.
TEST_F(PumpTest, CountdownsDoNotStepBeforeTheSessionIsLive) {
    client->transport.TimerBong->SetEnabled(true);
    client->table.TurnCountdownOn = true;
    client->table.Countdown = 20;

    fake.time.Advance(5000);

    EXPECT_EQ(client->table.Countdown, 20);
}

// The keep-alive timer fires at 5000 and 10000 ms and puts its frame in the send ring. The extra
// 100 ms gives the pump a tick to write the second one, so TimerBong has to be running as well.
TEST_F(PumpTest, KeepAliveQueuesItsFrameEveryFiveSecondsWithTheKeptPair) {
    ConnectAndRun();
    client->table.Seats[0].SeatBit = 4;
    client->transport.net.KeptPair = {7, 9};
    client->transport.TimerKeepAlive->SetEnabled(true);

    fake.time.Advance(10'100);

    ASSERT_EQ(fake.socket.Writes().size(), 2u);
    for (const auto& write : fake.socket.Writes()) {
        EXPECT_EQ(write[offset::kType], msg::kKeepAlive);
        EXPECT_EQ(write[offset::kSeat], 4);
        EXPECT_EQ(write[offset::kKeptPair], 7);
        EXPECT_EQ(write[offset::kKeptPair + 1], 9);
    }
}

// No virtual time passes between the peer's close and the check, so our side closes in response to
// the event itself and does not wait for a pump tick.
TEST_F(PumpTest, PeerCloseClosesOurSide) {
    ConnectAndRun();
    fake.socket.PeerClose();
    EXPECT_EQ(fake.socket.State(), kSocketClosed);
}

// One way of leaving: whether the table had been reconnected, and the wait in seconds that
// LeaveTable must then make.
struct LeaveCase {
    bool reconnected;
    double wait;
};

class LeaveTableTest : public PumpTest, public ::testing::WithParamInterface<LeaveCase> {};

// Switches on the timers and flags that leaving has to clear, so none of the checks below passes
// merely because of a default value. The pending login matters twice: it must be cancelled, and
// exactly one write shows that no login slipped out beside the leave frame.
TEST_P(LeaveTableTest, WritesTheLeaveFrameStopsEverythingAndWaitsForItToLeave) {
    ConnectAndRun();
    client->table.Seats[0].SeatBit = 2;
    client->table.Reconnected = GetParam().reconnected;
    client->table.LoggedIn = true;
    client->table.TurnCountdownOn = true;
    client->transport.pump.WatchConnection = true;
    client->transport.pump.LoginPending = true;
    client->transport.TimerKeepAlive->SetEnabled(true);
    client->TimerShuffle->SetEnabled(true);

    LeaveTable(client->view, client->table, client->transport, *client->TimerShuffle, client->ports.waits);

    ASSERT_EQ(fake.socket.Writes().size(), 1u);
    const auto& leave = fake.socket.Writes()[0];
    EXPECT_EQ(leave[offset::kType], 16);
    EXPECT_EQ(leave[offset::kSeat], 2);
    EXPECT_EQ(leave[offset::kParam15], 0);
    EXPECT_EQ(fake.time.WaitLog(), std::vector<double>{GetParam().wait});
    EXPECT_FALSE(client->transport.TimerBong->Enabled());
    EXPECT_FALSE(client->transport.TimerKeepAlive->Enabled());
    EXPECT_FALSE(client->TimerShuffle->Enabled()) << "no seat-change banner comes back at an empty table";
    EXPECT_FALSE(client->transport.pump.WatchConnection);
    EXPECT_FALSE(client->transport.pump.LoginPending);
    EXPECT_FALSE(client->table.TurnCountdownOn);
    EXPECT_FALSE(client->table.LoggedIn);
}

// A table that was reconnected waits twice as long, 0.8 s instead of 0.4 s.
INSTANTIATE_TEST_SUITE_P(Waits, LeaveTableTest, ::testing::Values(LeaveCase{false, 0.4}, LeaveCase{true, 0.8}));

// The socket was never connected here, so LeaveTable has to check the connection before it writes
// its frame.
TEST_F(PumpTest, LeaveTableWhileUnconnectedWritesNothing) {
    LeaveTable(client->view, client->table, client->transport, *client->TimerShuffle, client->ports.waits);
    EXPECT_TRUE(fake.socket.Writes().empty());
}

}  // namespace
}  // namespace tandrel
