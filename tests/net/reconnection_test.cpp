// Getting back to the table after a lost connection: the attempts on the 3-second rhythm while a round is on,
// the re-login frame they send, the controller stopping once connected or between rounds, and giving up after
// 21 attempts (or ending when the lobby is gone).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "launch/client.h"
#include "launch/leaving.h"
#include "launch/window_procedure.h"
#include "platform/fake/fake_platform.h"
#include "view/table_controls.h"
#include "wire/frame.h"

namespace tandrel {
namespace {

using Bytes = FakeSocket::Bytes;

const std::u16string kLobby = u"Lobby";
// Equals the host and port in the launch data, because an attempt without a proxy has to connect
// there.
const FakeSocket::Target kServer{"10.1.2.3", 8001};
const FakeSocket::Target kProxy{"10.9.8.7", 1080};

// A client logged in and playing a round over a live connection, with the pump running; the connection drops at
// virtual time 0, so the watch sees it at 100 ms and the attempts fall at about 3.1 s, 6.1 s, 9.1 s ...
class ReconnectionTest : public ::testing::Test {
protected:
    // Builds the state that a loss must find in order to be retried: logged in, in a live session,
    // with a round active. The marker bytes at 16 to 19 and 32 of the login frame reappear in
    // ExpectedRelogin, which shows that the re-login keeps them.
    ReconnectionTest() : client(std::make_unique<Client>(fake.Ports())) {
        client->launch.LobbyTitle = kLobby;
        client->launch.ServerHost = u"10.1.2.3";
        client->launch.ServerPort = 8001;
        fake.lobby.AddWindow(kLobby);
        Frame& login = client->transport.net.LoginFrame;
        login[offset::kType] = msg::kLogin;
        for (std::size_t i = 0; i < 4; ++i) login[16 + i] = static_cast<std::uint8_t>('a' + i);
        login[32] = 'k';
        client->transport.net.GameDataMode = true;
        client->transport.net.KeptPair = {7, 9};
        client->table.RoundTag = 0x123457C0;
        client->table.LoggedIn = true;
        client->table.SessionLive = true;
        client->table.RoundActive = true;
        client->table.Seats[0].AccountName = u"abcd";

        fake.socket.SetRemote(kServer.host, kServer.port);
        fake.socket.Connect();
        fake.socket.AcceptConnection();
        client->transport.TimerBong->SetEnabled(true);
        client->transport.pump.WatchConnection = true;
    }

    // Clears the recorded writes after the close, so that the tests count just what is sent after
    // the loss.
    void LoseConnection() {
        fake.socket.PeerClose();
        fake.socket.ClearWrites();
    }

    // Runs virtual time up to `ms` after the loss.
    void RunTo(std::int64_t ms) { fake.time.Advance(ms - fake.time.TickMs()); }

    // Leaves out the connection made by the fixture. A test that connects again by hand has to
    // count that call as well.
    int Attempts() const { return fake.socket.ConnectCalls() - 1; }

    // Returns an empty text for an empty list, so a missing line fails the comparison instead of
    // reading past the entries.
    std::u16string SystemLine(int list) {
        const Item& lines = Control(client->view.MainForm, "Sysmsg", list);
        return lines.entries.empty() ? u"" : lines.entries.front();
    }

    // The login frame as a re-login with the fixture's kept pair and the given round tag bytes.
    Bytes ExpectedRelogin(std::vector<std::uint8_t> tagBytes) const {
        // Built from literal positions, independently of the client's own code: the kept pair at
        // 260 and 261, the round tag in the last four of the 272 bytes, and zero wherever nothing
        // is set. tagBytes must hold at least four values.
        Bytes frame(kFrameSize, 0);
        frame[offset::kType] = msg::kRelogin;
        for (std::size_t i = 0; i < 4; ++i) frame[16 + i] = static_cast<std::uint8_t>('a' + i);
        frame[32] = 'k';
        frame[260] = 7;
        frame[261] = 9;
        for (std::size_t i = 0; i < 4; ++i) frame[268 + i] = tagBytes[i];
        return frame;
    }

    // Declared before `client` for the same reason as the constructor's use of Ports(): it must
    // exist first and be destroyed last.
    FakePlatform fake;
    std::unique_ptr<Client> client;
};

// The whole path in one run. The watch hands over the loss at 100 ms and attempts follow at about
// 3.1 and 6.1 s. The server accepts at 7.0 s, the re-login leaves within 300 ms, and the
// controller notices the connection at its next beat, about 9.1 s. The checks are placed on both
// sides of each of these moments.
TEST_F(ReconnectionTest, ServerBackAfterSevenSecondsAttemptsAtThreeAndSixThenUnloadsAtNine) {
    LoseConnection();

    RunTo(2900);
    EXPECT_EQ(Attempts(), 0);
    EXPECT_TRUE(client->reconnect.Loaded);
    EXPECT_FALSE(client->table.SessionLive);

    RunTo(3200);
    EXPECT_EQ(Attempts(), 1);
    EXPECT_EQ(fake.socket.ConnectTargets().back(), kServer);
    EXPECT_EQ(SystemLine(0), u"正在重新连接服务器...");
    EXPECT_EQ(SystemLine(1), u"");
    // The attempt just raises this flag. The frame itself is written by the pump's login steps
    // once the socket is connected.
    EXPECT_TRUE(client->transport.pump.LoginPending);

    RunTo(5900);
    EXPECT_EQ(Attempts(), 1);
    RunTo(6200);
    EXPECT_EQ(Attempts(), 2);
    EXPECT_EQ(client->reconnect.ReconnectAttempts, 2);
    EXPECT_TRUE(fake.socket.Writes().empty()) << "nothing goes out before a connection";

    RunTo(7000);
    ASSERT_TRUE(fake.socket.AcceptConnection());
    RunTo(7300);
    ASSERT_EQ(fake.socket.Writes().size(), 1u);
    EXPECT_EQ(fake.socket.Writes()[0], ExpectedRelogin({192, 87, 52, 18}));
    EXPECT_TRUE(client->transport.pump.WatchConnection);

    RunTo(9000);
    EXPECT_TRUE(client->reconnect.Loaded);
    RunTo(9200);
    EXPECT_FALSE(client->reconnect.Loaded);
    EXPECT_FALSE(client->reconnectTimers.TimerCount->Enabled());

    // Four or more beats would fit into this stretch, so a timer that was still running would show
    // as further attempts.
    RunTo(30000);
    EXPECT_EQ(Attempts(), 2);
    EXPECT_EQ(fake.socket.State(), kSocketConnected);
}

// The re-login changes the login frame in place, so after a return to the lobby the next session
// would send a stale kept pair and round tag unless the frame were put back.
TEST_F(ReconnectionTest, AfterLeavingTheTableTheLobbysReconnectSendsAPlainLoginAgain) {
    // Copied before the loss, while the type, the kept pair and the tag are still those of a plain
    // login. The final comparison covers all bytes, not just the type.
    const Frame login = client->transport.net.LoginFrame;
    LoseConnection();
    RunTo(3200);
    ASSERT_TRUE(fake.socket.AcceptConnection());
    RunTo(3500);
    ASSERT_EQ(fake.socket.Writes().size(), 1u);
    EXPECT_EQ(fake.socket.Writes()[0][offset::kType], msg::kRelogin);

    ReturnToLobby(*client);
    fake.socket.ClearWrites();
    // The lobby's message makes the client open a connection, which the accept on the next line
    // relies on.
    WindowProcedure(*client, {lobbymsg::kEndSession, 0, 0});
    ASSERT_TRUE(fake.socket.AcceptConnection());
    RunTo(4000);
    ASSERT_EQ(fake.socket.Writes().size(), 1u);
    EXPECT_EQ(fake.socket.Writes()[0], Bytes(login.begin(), login.end()));
}

// A round tag and the four bytes it must become in the frame, lowest byte first.
struct TagCase {
    std::uint32_t tag;
    std::vector<std::uint8_t> bytes;
};

class ReloginTagTest : public ReconnectionTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(ReloginTagTest, ReloginCarriesTheRoundTagLeastSignificantByteFirst) {
    client->table.RoundTag = GetParam().tag;
    // Accepts the attempt made at about 3.1 s after a further 100 ms, so the re-login is out
    // before 3.6 s and before a second attempt could start.
    fake.socket.SetAutoAccept(100);
    LoseConnection();

    RunTo(3600);

    ASSERT_EQ(fake.socket.Writes().size(), 1u);
    EXPECT_EQ(fake.socket.Writes()[0], ExpectedRelogin(GetParam().bytes));
    EXPECT_EQ(client->transport.net.LoginFrame[offset::kType], msg::kRelogin) << "the frame stays a re-login";
}

// 0x123457C0 splits into C0, 57, 34 and 12, which are 192, 87, 52 and 18. The tag 255 shows that
// the unused higher bytes are written as zeros.
INSTANTIATE_TEST_SUITE_P(Tags, ReloginTagTest,
                         ::testing::Values(TagCase{0x123457C0, {192, 87, 52, 18}}, TagCase{255, {255, 0, 0, 0}}));

// The watch loads the controller without looking at the round; the first beat at 3.1 s finds none
// active and stops. Running on to 70 s passes the moment when a retrying client would give up, so
// the hidden exit form shows that this path was not taken.
TEST_F(ReconnectionTest, LossBetweenRoundsLoadsTheControllerWhichStopsWithoutAnAttempt) {
    client->table.RoundActive = false;
    LoseConnection();

    RunTo(2000);
    EXPECT_TRUE(client->reconnect.Loaded);
    RunTo(3200);
    EXPECT_FALSE(client->reconnect.Loaded);
    EXPECT_FALSE(client->reconnectTimers.TimerCount->Enabled());

    RunTo(70000);
    EXPECT_EQ(Attempts(), 0);
    EXPECT_EQ(fake.socket.State(), kSocketClosed);
    EXPECT_FALSE(client->view.frmOtherExit.visible);
}

// The round ends between two beats. The beat at 6.1 s checks for a round before it tries again, so
// the count stays at one.
TEST_F(ReconnectionTest, RoundEndingWhileRetryingStopsTheAttempts) {
    LoseConnection();
    RunTo(3200);
    ASSERT_EQ(Attempts(), 1);

    client->table.RoundActive = false;
    RunTo(6200);

    EXPECT_FALSE(client->reconnect.Loaded);
    RunTo(30000);
    EXPECT_EQ(Attempts(), 1);
}

// The accepted connection drops again before the beat at 6.1 s could see it, so the controller is
// still loaded. The watch hands over a second loss, and the attempt count must go on to 2; a
// restart at 1 would let an unstable connection retry without end.
TEST_F(ReconnectionTest, SecondLossWhileRetryingKeepsCountingInsteadOfStartingOver) {
    LoseConnection();
    RunTo(3200);
    ASSERT_TRUE(fake.socket.AcceptConnection());
    RunTo(3500);
    ASSERT_EQ(fake.socket.Writes().size(), 1u);
    ASSERT_TRUE(client->transport.pump.WatchConnection);

    fake.socket.PeerClose();
    RunTo(4000);
    EXPECT_FALSE(client->transport.pump.WatchConnection) << "the watch handed the loss over";

    RunTo(6200);
    EXPECT_EQ(client->reconnect.ReconnectAttempts, 2);
    EXPECT_EQ(Attempts(), 2);
}

// Unlike the previous test, the controller had already unloaded itself, so the new loss begins a
// new count.
TEST_F(ReconnectionTest, LaterLossAfterTheControllerStoppedStartsAfresh) {
    client->table.RoundActive = false;
    LoseConnection();
    RunTo(3200);
    ASSERT_FALSE(client->reconnect.Loaded);

    // The lobby sends the player back; the login goes out and a round starts.
    client->table.RoundActive = true;
    fake.socket.Connect();
    fake.socket.AcceptConnection();
    client->transport.pump.WatchConnection = true;
    RunTo(4000);
    fake.socket.PeerClose();

    RunTo(7200);
    // One of these two is the connection made by hand above; the other is the attempt about 3.1 s
    // after the second loss.
    EXPECT_EQ(Attempts(), 2);
    EXPECT_EQ(client->reconnect.ReconnectAttempts, 1);
}

// Attempt 21 falls at 3.1 + 20 x 3 = 63.1 s. The next beat, at 66.1 s, gives up instead of trying
// again, so 66000 ms is just before it and 70000 ms is after it including the 1.5 s wait.
TEST_F(ReconnectionTest, GivesUpAfterTwentyOneAttemptsWithTheMessageAndReturnsToTheLobby) {
    LoseConnection();

    RunTo(66000);
    EXPECT_EQ(Attempts(), 21);
    EXPECT_EQ(client->reconnect.ReconnectAttempts, 21);
    EXPECT_FALSE(client->view.frmOtherExit.visible);
    EXPECT_FALSE(fake.lobby.RestoreSent());

    RunTo(70000);
    EXPECT_EQ(Attempts(), 21) << "no 22nd attempt";
    EXPECT_TRUE(client->view.frmOtherExit.visible);
    EXPECT_TRUE(client->view.frmOtherExit.topmost);
    EXPECT_EQ(Control(client->view.frmOtherExit, "Label1").caption, u"网络已断开,请退出大厅重新登陆游戏");
    ASSERT_FALSE(fake.time.WaitLog().empty());
    EXPECT_DOUBLE_EQ(fake.time.WaitLog().front(), 1.5);

    // The lobby comes back only after the wait.
    ASSERT_TRUE(fake.lobby.RestoreSent());
    // Stays at -1 if no restore message was recorded, which fails the comparison below. The
    // earliest valid time is 67600 ms: the giving-up beat plus the wait.
    std::int64_t restoredAt = -1;
    for (const auto& record : fake.lobby.Records()) {
        if (record.message.message == kWmSysCommand && record.message.first == kScRestore) restoredAt = record.tickMs;
    }
    EXPECT_GE(restoredAt, 66100 + 1500);
    EXPECT_TRUE(client->view.MainForm.minimized);

    // The return to the lobby emptied the table and stopped the pump; the reset put the count back.
    EXPECT_FALSE(client->table.RoundActive);
    EXPECT_TRUE(client->table.Seats[0].AccountName.empty());
    EXPECT_FALSE(client->transport.TimerBong->Enabled());
    EXPECT_EQ(client->reconnect.ReconnectAttempts, 0);
    EXPECT_FALSE(client->reconnect.Loaded);
    EXPECT_FALSE(fake.desktop.ProgramEnded());

    // More than two further minutes, in which neither the stopped pump nor the controller may
    // start another attempt.
    RunTo(200000);
    EXPECT_EQ(Attempts(), 21);
}

// The window vanishes at 10 s, but the retries do not look for it; they go on until the beat at
// 66.1 s gives up. The message still appears first, then the program ends with the table left as
// it was.
TEST_F(ReconnectionTest, LobbyClosedWhileRetryingEndsTheProgramWhenGivingUp) {
    LoseConnection();
    RunTo(10000);
    fake.lobby.RemoveWindow(kLobby);

    RunTo(66000);
    EXPECT_FALSE(fake.desktop.ProgramEnded());

    RunTo(70000);
    EXPECT_TRUE(client->view.frmOtherExit.visible);
    EXPECT_TRUE(fake.desktop.ProgramEnded());
    EXPECT_TRUE(client->table.RoundActive) << "the program ended before the return to the lobby";
    EXPECT_FALSE(client->table.Seats[0].AccountName.empty());
}

TEST_F(ReconnectionTest, ThroughAProxyEachAttemptRunsTheHandshakeAndSendsTheRelogin) {
    client->launch.ProxyType = 5;
    client->launch.ProxyHost = u"10.9.8.7";
    client->launch.ProxyPort = 1080;
    // Plays the SOCKS5 proxy. The greeting is answered by choosing no authentication, and the
    // 10-byte IPv4 connect request by a success reply whose last two bytes are the port: 4 x 256 +
    // 56 = 1080. Both replies come 10 ms later, so the client handles them as separate arrivals.
    fake.socket.SetOnSend([&](const Bytes& write) {
        if (write == Bytes{5, 2, 0, 2}) fake.socket.DeliverAfter(10, {5, 0});
        if (write.size() == 10 && write[0] == 5) fake.socket.DeliverAfter(10, {5, 0, 0, 1, 10, 9, 8, 7, 4, 56});
    });
    LoseConnection();

    RunTo(3200);
    ASSERT_EQ(Attempts(), 1);
    EXPECT_EQ(fake.socket.ConnectTargets().back(), kProxy);
    // Through a proxy the connection alone does not arm the login. GameDataMode stays off so that
    // the replies reach the proxy intake, and both wait for the handshake to finish.
    EXPECT_FALSE(client->transport.pump.LoginPending);
    EXPECT_FALSE(client->transport.net.GameDataMode);

    ASSERT_TRUE(fake.socket.AcceptConnection());
    RunTo(3500);
    // Greeting, connect request and re-login, in that order.
    ASSERT_EQ(fake.socket.Writes().size(), 3u);
    EXPECT_EQ(fake.socket.Writes()[2], ExpectedRelogin({192, 87, 52, 18}));
    EXPECT_TRUE(client->transport.net.GameDataMode);

    RunTo(6200);
    EXPECT_FALSE(client->reconnect.Loaded);
    EXPECT_TRUE(fake.messageBox.ShownBoxes().empty());
}

// The proxy refuses two attempts while the first failure's box stays open, then lets the third through: one box
// only, and dismissing it leaves the re-login that succeeded behind it connected.
TEST_F(ReconnectionTest, AnUnreachableProxyShowsOneBoxAtATimeAndItsDismissalKeepsANewerConnection) {
    client->launch.ProxyType = 5;
    client->launch.ProxyHost = u"10.9.8.7";
    client->launch.ProxyPort = 1080;
    fake.socket.SetOnSend([&](const Bytes& write) {
        if (write == Bytes{5, 2, 0, 2}) fake.socket.DeliverAfter(10, {5, 0});
        if (write.size() == 10 && write[0] == 5) fake.socket.DeliverAfter(10, {5, 0, 0, 1, 10, 9, 8, 7, 4, 56});
    });
    // Set before the script moves time, so that a repeated or nested call of the callback returns
    // at once instead of running the refusals again.
    bool scripted = false;
    fake.messageBox.SetWhileOpen([&] {
        if (scripted) return;
        scripted = true;
        // The attempts at about 6.1 and 9.1 s are pending when these times are reached, so there
        // is a connection to refuse; the one at 12.1 s is then accepted.
        for (std::int64_t at : {6200, 9200}) {
            RunTo(at);
            fake.socket.RefuseConnection();
        }
        RunTo(12200);
        // An assertion that fails in here leaves just the lambda; the checks after the box closes
        // still run.
        ASSERT_TRUE(fake.socket.AcceptConnection());
        RunTo(12500);
    });
    LoseConnection();
    RunTo(3200);
    ASSERT_EQ(Attempts(), 1);
    // Opens the box and returns only after its dismissal. Virtual time then stands at 12500 ms,
    // with three more attempts behind it.
    ASSERT_TRUE(fake.socket.RefuseConnection());

    EXPECT_EQ(Attempts(), 4) << "attempts went on while the box was open";
    EXPECT_EQ(fake.messageBox.ShownBoxes().size(), 1u);
    EXPECT_EQ(fake.socket.State(), kSocketConnected);
    ASSERT_FALSE(fake.socket.Writes().empty());
    EXPECT_EQ(fake.socket.Writes().back(), ExpectedRelogin({192, 87, 52, 18}));
    // Passes the beat at about 15.1 s, where the controller sees the connection and unloads. A
    // dismissal that closed the socket would show here as a lost connection.
    RunTo(16000);
    EXPECT_EQ(fake.socket.State(), kSocketConnected);
    EXPECT_FALSE(client->reconnect.Loaded);
}

}  // namespace
}  // namespace tandrel
