/*
 * Checks the calls that restore, minimise and notify the lobby window, and the one that gives up
 * the table. A test puts a title into the client, adds or leaves out a fake window of that title,
 * makes the call, then reads the fake's record of sent and posted messages. Restoring or
 * minimising ends the program when the window is gone, while notifying does not. A blank title
 * turns all three into no-ops.
 */
#include "launch/lobby.h"

#include <gtest/gtest.h>

#include "launch/program_end.h"
#include "launch_fixture.h"

namespace tandrel {
namespace {

class LobbyTest : public LaunchTest {
protected:
    // Writes the title straight into the client without a launch line, so these tests depend on
    // nothing that start-up does.
    void SetTitle(std::u16string title) { client->launch.LobbyTitle = std::move(title); }
};

TEST_F(LobbyTest, RestoreAndMinimiseSendTheSystemCommandAndWait) {
    SetTitle(u"Lobby");
    fake.lobby.AddWindow(u"Lobby");
    RestoreLobby(*client);
    MinimiseLobby(*client);
    // Message 274 is the Windows system command, with 61728 to restore and 61472 to minimise.
    // Comparing the whole list also fixes the order and rules out extra sends.
    EXPECT_EQ(Sends(), (std::vector<Sent>{{u"Lobby", 274, 61728, 0}, {u"Lobby", 274, 61472, 0}}));
    EXPECT_FALSE(client->Ended());
}

TEST_F(LobbyTest, TitleIsUsedExactlyButTestedTrimmed) {
    SetTitle(u" Lobby ");
    fake.lobby.AddWindow(u" Lobby ");
    EXPECT_TRUE(LobbyWindowExists(*client));
    RestoreLobby(*client);
    EXPECT_EQ(Sends(), (std::vector<Sent>{{u" Lobby ", 274, 61728, 0}}));

    // Three spaces trim to nothing, so the title counts as empty and no window is found, although
    // one with exactly that title was just added.
    SetTitle(u"   ");
    fake.lobby.AddWindow(u"   ");
    EXPECT_TRUE(LobbyTitleEmpty(*client));
    EXPECT_FALSE(LobbyWindowExists(*client));
}

TEST_F(LobbyTest, RestoreOrMinimiseWithTheLobbyGoneEndsTheProgram) {
    for (void (*command)(Client&) : {&RestoreLobby, &MinimiseLobby}) {
        // Each command needs a client of its own, since the first one leaves its client ended.
        TableClient t;
        t.client->launch.LobbyTitle = u"Lobby";
        command(*t.client);
        EXPECT_TRUE(t.client->Ended());
        EXPECT_EQ(t.fake.desktop.EndProgramCalls(), 1);
        EXPECT_TRUE(t.Sends().empty());
    }
}

TEST_F(LobbyTest, EmptyTitleDisablesEveryOperation) {
    for (const std::u16string title : {u"", u"  "}) {
        SetTitle(title);
        // The window exists under the very title that is set, so only the blank-title check can
        // keep the records empty.
        fake.lobby.AddWindow(title);
        RestoreLobby(*client);
        MinimiseLobby(*client);
        NotifyLobby(*client, 771);
        EXPECT_TRUE(fake.lobby.Records().empty());
        EXPECT_FALSE(client->Ended());
    }
}

TEST_F(LobbyTest, NotifyPostsWhenTheLobbyExistsAndOtherwiseDoesNothing) {
    SetTitle(u"Lobby");
    NotifyLobby(*client, 22);
    EXPECT_TRUE(fake.lobby.Records().empty());
    EXPECT_FALSE(client->Ended());

    fake.lobby.AddWindow(u"Lobby");
    NotifyLobby(*client, 22);
    NotifyLobby(*client, 1126);
    EXPECT_EQ(Posts(), (std::vector<std::uint32_t>{22, 1126}));
    EXPECT_TRUE(Sends().empty());
}

TEST_F(LobbyTest, AbandonTableRestoresTheLobbyThenEndsOnce) {
    SetTitle(u"Lobby");
    fake.lobby.AddWindow(u"Lobby");
    AbandonTable(*client);
    EXPECT_EQ(Sends(), (std::vector<Sent>{{u"Lobby", 274, 61728, 0}}));
    EXPECT_TRUE(client->Ended());
    EXPECT_EQ(fake.desktop.EndProgramCalls(), 1);
    EXPECT_EQ(fake.desktop.ExitStatus(), kExitNormal);

    // The first end wins: a later call with another status neither ends the program again nor
    // changes the exit status.
    EndProgram(*client, kExitStartFailed);
    EXPECT_EQ(fake.desktop.EndProgramCalls(), 1);
    EXPECT_EQ(fake.desktop.ExitStatus(), kExitNormal);
}

TEST_F(LobbyTest, AbandonTableWithoutALobbyJustEnds) {
    // The two titles cover a lobby that was never named and one that is named but has no window.
    // RestoreLobby alone ends the program in the second case, so the count of one shows that the
    // end is not run twice.
    for (const std::u16string title : {u"", u"Lobby"}) {
        TableClient t;
        t.client->launch.LobbyTitle = title;
        AbandonTable(*t.client);
        EXPECT_TRUE(t.client->Ended());
        EXPECT_EQ(t.fake.desktop.EndProgramCalls(), 1);
        EXPECT_TRUE(t.fake.lobby.Records().empty());
    }
}

}  // namespace
}  // namespace tandrel
