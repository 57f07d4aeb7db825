/*
 * Delivers numbered lobby messages to a running client through the fake lobby and checks its
 * reaction: a posted answer that depends on the table state, leaving the table, or connecting
 * again. The fixture brings one client past its login and then clears the recorded traffic, so a
 * test sees only what its own message caused. The tests that need other table states or an empty
 * lobby title start their own clients instead. Leaving writes the leave frame, closes the socket,
 * minimises the table and restores the lobby, in an order that several tests pin down.
 */
#include <gtest/gtest.h>

#include <vector>

#include "launch/lobby.h"
#include "launch_fixture.h"
#include "view/table_controls.h"
#include "wire/frame.h"

namespace tandrel {
namespace {

using Target = FakeSocket::Target;

// A client started with the lobby title "Lobby" and its window present, connected and past its login.
class WindowProcedureTest : public LaunchTest {
protected:
    // The order matters: the lobby window must exist before the launch, and the pump sends the
    // login only after the connection is accepted and its timer has ticked. With LoginSent still
    // set, 771 would be answered with 1126 instead of leading to a leave.
    void SetUp() override {
        fake.lobby.AddWindow(u"Lobby");
        Launch(LineWith(11, u"1"));
        ASSERT_TRUE(fake.lobby.Listening());
        ASSERT_TRUE(fake.socket.AcceptConnection());
        fake.time.Advance(200);
        ASSERT_TRUE(client->table.LoginSent);
        // The login answer would clear it.
        client->table.LoginSent = false;
        // Removes the login frame and the posts that went with it. Connection attempts are not
        // cleared, so the launch's own attempt still counts in the reconnect tests.
        fake.socket.ClearWrites();
        fake.lobby.ClearRecords();
    }

    // Returns -1 when no window took the message, so a caller expecting 0 fails as well.
    std::int32_t Deliver(std::uint32_t message) {
        const auto answer = fake.lobby.Deliver({message, 0, 0});
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(-1);
    }

    // The leave frame (type 16), written straight to the socket.
    bool LeaveFrameWritten() const {
        // The size is compared first, so a short write is never indexed past its end.
        for (const auto& write : fake.socket.Writes()) {
            if (write.size() == kFrameSize && write[offset::kType] == msg::kReadyOrLeave) return true;
        }
        return false;
    }

    // What ReturnToLobby leaves behind.
    bool BackAtTheLobby() const {
        return fake.socket.State() == kSocketClosed && !client->transport.TimerBong->Enabled() &&
               client->view.MainForm.minimized;
    }
};

// `leaves` stands for the whole departure: the restore sent to the lobby, the closed socket and,
// when connected, the leave frame. `posts` holds only what is posted back as an answer.
struct MessageCase {
    const char* what;
    std::uint32_t message;
    bool loginSent;
    bool roundActive;
    bool connected;
    std::vector<std::uint32_t> posts;
    bool leaves;
};

// 1125 only asks: the answer is 1024 between rounds and 1125 during one, and the client stays. 771
// asks to leave: a login still out gives 1126 and a round gives 1125, both without leaving;
// otherwise 1024 is posted and the client goes. 1024 leaves without an answer.
TEST_F(WindowProcedureTest, AnswersTheLobbyByTheTableState) {
    const MessageCase cases[] = {
        {"1125 between rounds", 1125, false, false, true, {1024}, false},
        {"1125 during a round", 1125, false, true, true, {1125}, false},
        {"771 while the login is out", 771, true, false, true, {1126}, false},
        {"771 during a round", 771, false, true, true, {1125}, false},
        {"771 between rounds", 771, false, false, true, {1024}, true},
        {"771 between rounds, not connected", 771, false, false, false, {1024}, true},
        {"1024", 1024, false, false, true, {}, true},
        {"1024 not connected", 1024, false, false, false, {}, true},
        {"any other message", 274, false, false, true, {}, false},
    };
    for (const auto& c : cases) {
        TableClient t;
        t.fake.lobby.AddWindow(u"Lobby");
        t.Launch(LineWith(11, u"1"));
        auto& [fake, client] = t;
        // The connection is accepted but no time passes before the delivery, so the pump has not
        // sent the login. Any write found below therefore comes from the message.
        if (c.connected) fake.socket.AcceptConnection();
        client->table.LoginSent = c.loginSent;
        client->table.RoundActive = c.roundActive;
        fake.lobby.ClearRecords();
        SCOPED_TRACE(c.what);

        EXPECT_EQ(fake.lobby.Deliver({c.message, 0, 0}), 0);
        EXPECT_EQ(t.Posts(), c.posts);
        // Leaving hands the player back to the lobby's window, which the seated table had minimised.
        const std::vector<Sent> restore = {{u"Lobby", 274, 61728, 0}};
        EXPECT_EQ(t.Sends(), c.leaves ? restore : std::vector<Sent>{});
        const bool wrote = !fake.socket.Writes().empty();
        // The leave frame goes out only over a live connection.
        EXPECT_EQ(wrote, c.leaves && c.connected);
        // Leaving closes the socket in the unconnected cases too, because the attempt begun by the
        // launch is still open.
        EXPECT_EQ(fake.socket.CloseCalls() > 0, c.leaves);
        EXPECT_EQ(client->table.RoundActive, c.roundActive && !c.leaves);
        EXPECT_FALSE(client->Ended());
    }
}

// Depends on the leave frame's layout from the outgoing frames.
TEST_F(WindowProcedureTest, LeaveRequestSendsTheLeaveFrameBeforeTheReset) {
    EXPECT_EQ(Deliver(771), 0);
    EXPECT_TRUE(LeaveFrameWritten());
    EXPECT_TRUE(BackAtTheLobby());
    // The first wait comes between writing the leave frame and closing the socket; without it the
    // connection could close before the frame has left.
    EXPECT_EQ(fake.time.WaitLog().front(), 0.4);
    EXPECT_EQ(Posts(), (std::vector<std::uint32_t>{1024}));
}

TEST_F(WindowProcedureTest, LeaveNowRestoresTheLobbyAfterTheTableIsMinimised) {
    // The launch leaves the table minimised, so it is brought up first; otherwise the minimised
    // check would pass even if leaving did nothing to the window.
    client->view.MainForm.BringUp();
    EXPECT_EQ(Deliver(1024), 0);
    EXPECT_TRUE(LeaveFrameWritten());
    EXPECT_TRUE(BackAtTheLobby());
    EXPECT_EQ(Sends(), (std::vector<Sent>{{u"Lobby", 274, 61728, 0}}));
    EXPECT_TRUE(Posts().empty());
    EXPECT_FALSE(client->Ended());
}

// With no lobby window to go back to, leaving ends the program instead of keeping it waiting
// minimised, but the server still gets its leave frame.
TEST_F(WindowProcedureTest, LeaveNowWithTheLobbyGoneEndsTheProgramAfterTheLeaveFrame) {
    fake.lobby.RemoveWindow(u"Lobby");
    EXPECT_EQ(Deliver(1024), 0);
    EXPECT_TRUE(LeaveFrameWritten());
    EXPECT_TRUE(client->Ended());
}

// While the login is out, 771 gets its answer and nothing more: the connection, the timer and the
// connection watch carry on, and the empty wait log shows that no leave was begun.
TEST_F(WindowProcedureTest, LoginOutAnswerChangesNothingElse) {
    client->table.LoginSent = true;
    EXPECT_EQ(Deliver(771), 0);
    EXPECT_EQ(Posts(), (std::vector<std::uint32_t>{1126}));
    EXPECT_EQ(fake.socket.State(), kSocketConnected);
    EXPECT_TRUE(client->transport.TimerBong->Enabled());
    EXPECT_TRUE(client->transport.pump.WatchConnection);
    EXPECT_TRUE(client->table.LoginSent);
    EXPECT_TRUE(fake.time.WaitLog().empty());
}

// With its window gone the lobby cannot be answered, and 771 then does not leave either, even
// between rounds. Only 1024 leaves regardless, as the test above shows.
TEST_F(WindowProcedureTest, LobbyGoneMeansNoAnswerAndNoLeaving) {
    fake.lobby.RemoveWindow(u"Lobby");
    EXPECT_EQ(Deliver(1125), 0);
    EXPECT_EQ(Deliver(771), 0);
    EXPECT_TRUE(fake.lobby.Records().empty());
    EXPECT_EQ(fake.socket.State(), kSocketConnected);
    EXPECT_TRUE(fake.socket.Writes().empty());
    EXPECT_FALSE(client->Ended());
}

TEST_F(WindowProcedureTest, ReconnectRequestClosesConnectsAgainAndResendsTheLogin) {
    // Each of these is set to the opposite of what the reconnect must leave behind, so the checks
    // below cannot pass on untouched state.
    client->table.ContinueLocked = true;
    client->transport.net.GameDataMode = false;
    client->view.MainForm.SetVisible(Control(client->view.MainForm, "Time_Img"), true);
    client->view.MainForm.SetVisible(Control(client->view.MainForm, "Number"), true);
    // Copied before the message, so the comparison at the end also catches a reconnect that alters
    // the stored frame.
    const Frame login = client->transport.net.LoginFrame;

    EXPECT_EQ(Deliver(22), 0);
    EXPECT_EQ(fake.socket.CloseCalls(), 1);
    EXPECT_EQ(fake.socket.ConnectTargets(), (std::vector<Target>{{"10.0.0.5", 8001}, {"10.0.0.5", 8001}}));
    EXPECT_EQ(fake.socket.State(), kSocketConnecting);
    EXPECT_TRUE(client->transport.TimerBong->Enabled());
    EXPECT_TRUE(client->transport.pump.LoginPending);
    EXPECT_EQ(client->transport.pump.LoginTick, 0);
    EXPECT_TRUE(client->transport.net.GameDataMode);
    EXPECT_FALSE(client->table.ContinueLocked);
    EXPECT_EQ(Control(client->view.MainForm, "AnNiu", 2).pictureId, client->view.pictureIds.ButtonPicId[4]);
    EXPECT_FALSE(Control(client->view.MainForm, "Time_Img").visible);
    EXPECT_FALSE(Control(client->view.MainForm, "Number").visible);
    EXPECT_TRUE(Posts().empty());

    ASSERT_TRUE(fake.socket.AcceptConnection());
    fake.time.Advance(200);
    ASSERT_EQ(fake.socket.Writes().size(), 1u);
    EXPECT_TRUE(std::equal(login.begin(), login.end(), fake.socket.Writes()[0].begin(), fake.socket.Writes()[0].end()));
}

// The first message has already closed the socket, so 22 goes straight to connecting. The two
// connection attempts are the launch's and this one.
TEST_F(WindowProcedureTest, ReconnectRequestAfterLeavingDoesNotCloseAgain) {
    Deliver(1024);
    const int closes = fake.socket.CloseCalls();
    Deliver(22);
    EXPECT_EQ(fake.socket.CloseCalls(), closes);
    EXPECT_EQ(fake.socket.State(), kSocketConnecting);
    EXPECT_EQ(fake.socket.ConnectCalls(), 2);
}

TEST(WindowProcedureEmptyTitleTest, OnlyLeaveAndReconnectAreHandled) {
    TableClient t;
    // A window with the empty title exists, so the missing answers below come from the client's
    // empty title and not from an absent window.
    t.fake.lobby.AddWindow(u"");
    // A single space in field 12 leaves the lobby title empty.
    t.Launch(LineWith({{11, u"1"}, {12, u" "}}));
    auto& [fake, client] = t;
    ASSERT_TRUE(LobbyTitleEmpty(*client));
    fake.socket.AcceptConnection();

    EXPECT_EQ(fake.lobby.Deliver({1125, 0, 0}), 0);
    EXPECT_EQ(fake.lobby.Deliver({771, 0, 0}), 0);
    EXPECT_TRUE(fake.lobby.Records().empty());
    EXPECT_EQ(fake.socket.State(), kSocketConnected);
    EXPECT_EQ(fake.socket.CloseCalls(), 0);

    // Leaving still works without a title, but it sends no restore, and unlike the case of a named
    // lobby that has gone, the program does not end.
    EXPECT_EQ(fake.lobby.Deliver({1024, 0, 0}), 0);
    EXPECT_EQ(fake.socket.State(), kSocketClosed);
    EXPECT_EQ(fake.lobby.Deliver({22, 0, 0}), 0);
    EXPECT_EQ(fake.socket.ConnectCalls(), 2);
    EXPECT_TRUE(fake.lobby.Records().empty());
    EXPECT_FALSE(client->Ended());
}

}  // namespace
}  // namespace tandrel
