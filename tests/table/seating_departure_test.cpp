// Players leaving the table, running out of coins, and the seat-change notice.
#include <gtest/gtest.h>

#include "launch/frame_dispatch.h"
#include "seating_fixture.h"
#include "view/system_lines.h"

namespace tandrel {
namespace {

// Calls the handlers for a leave and for a seat status with frames built by the fixture, and
// checks the chairs, the message lines, the timers and whether the client ended. The two handlers
// share RoundStarted: a leave that lets the client go on sets it, and a seat-change notice clears
// it. A leave that finds it already set ends the round and starts the continue countdown. The own
// player's leave and a spectator's watch take separate paths that end the program instead.
// Positions follow from the own seat 8, so seats 1, 2 and 4 are positions 1, 2 and 3.
constexpr double kFivePastNine = 9 * 3600 + 5 * 60 + 7.75;

// The clock is set because the line announcing a leave contains the time of day.
class SeatingLeaveTest : public SeatingFixture {
protected:
    SeatingLeaveTest() {
        SeatFour();
        fake.time.SetSecondsSinceMidnight(kFivePastNine);
    }
};

TEST_F(SeatingLeaveTest, APlayerLeavingEmptiesTheChairAndSaysWhen) {
    TableState& t = client->table;
    // Put into list 1 beforehand, so that finding this list empty afterwards shows that the leave
    // cleared it.
    ShowSystemLine(client->view, 1, u"welcome");
    // Bob's ready mark is made visible first; ChairEmpty requires it to be hidden, so the leave
    // itself has to hide it.
    Main().SetVisible(Ctl("ok", 2), true);
    PlayerLeft(*client, client->view, client->table, client->transport, *client->TimerShuffle, client->launch,
               client->ports.clock, client->ports.messageBox, player_left::Read(LeaveFrame("bob")));
    EXPECT_TRUE(ChairEmpty(2));
    EXPECT_EQ(t.Players[2].Coins, 0);
    EXPECT_EQ(t.SeatedCount, 3);
    EXPECT_FALSE(t.TableCleared);
    EXPECT_EQ(SystemLine(0), std::vector<std::u16string>{u"Bob退出了游戏 9:5:7"});
    EXPECT_TRUE(SystemLine(1).empty());
    // The board keeps the player who left.
    EXPECT_EQ(Control(Board(), "ID", 2).caption, u"Bob");
    // The neighbours on both sides keep their chairs: a leave empties one position and does not
    // move the others up.
    EXPECT_EQ(t.Seats[1].AccountName, u"alice");
    EXPECT_EQ(t.Seats[3].AccountName, u"carol");
    EXPECT_FALSE(client->Ended());
}

TEST_F(SeatingLeaveTest, TheLeaveLineShowsTheLocalTimeWithoutLeadingZeros) {
    // Fractions of a second are cut off, not rounded: 32707.75 seconds is 9 hours, 5 minutes and 7
    // seconds. Rounding 86399.9 up would give 86400, which is past the last second of the day.
    const std::pair<double, std::u16string> cases[] = {
        {0, u"0:0:0"}, {kFivePastNine, u"9:5:7"}, {10 * 3600 + 10 * 60 + 10, u"10:10:10"}, {86399.9, u"23:59:59"}};
    for (const auto& [seconds, time] : cases) {
        fake.time.SetSecondsSinceMidnight(seconds);
        PlayerLeft(*client, client->view, client->table, client->transport, *client->TimerShuffle, client->launch,
                   client->ports.clock, client->ports.messageBox, player_left::Read(LeaveFrame("alice")));
        // One entry is expected on every pass although each pass announces a leave, so the lines
        // must not pile up in list 0.
        EXPECT_EQ(SystemLine(0), std::vector<std::u16string>{u"Alice退出了游戏 " + time});
        // Alice sits down again so that the next pass has a player to remove.
        Arrive({.seat = 1, .account = "alice", .nickName = u"Alice"});
    }
}

TEST_F(SeatingLeaveTest, TheFirstNameByteMayComeOneAbove) {
    struct Case {
        const char* bytes;
        std::uint8_t oneAbove;  // byte 8
        bool leaves;
    };
    // With byte 8 at 1 the first letter is lowered by one before the names are compared: "blice"
    // becomes "alice" and matches, while "alice" no longer matches anyone. With byte 8 at 0 the
    // name is taken as sent, so the two results swap.
    const Case cases[] = {{"blice", 1, true}, {"blice", 0, false}, {"alice", 1, false}, {"alice", 0, true}};
    for (const Case& c : cases) {
        Frame frame = LeaveFrame(c.bytes);
        frame[8] = c.oneAbove;
        PlayerLeft(*client, client->view, client->table, client->transport, *client->TimerShuffle, client->launch,
                   client->ports.clock, client->ports.messageBox, player_left::Read(frame));
        EXPECT_EQ(ChairEmpty(1), c.leaves) << c.bytes << " " << int{c.oneAbove};
        // Alice is seated again only after a case that removed her, so each case begins with her
        // in chair 1.
        if (c.leaves) Arrive({.seat = 1, .account = "alice", .nickName = u"Alice"});
    }
}

// The name field is bytes 16 to 31, which sixteen letters fill without room for a closing zero.
// Bob leaves first to free the chair for the player with the long name.
TEST_F(SeatingLeaveTest, ASixteenByteNameWithoutAZeroLeaves) {
    PlayerLeft(*client, client->view, client->table, client->transport, *client->TimerShuffle, client->launch,
               client->ports.clock, client->ports.messageBox, player_left::Read(LeaveFrame("bob")));
    Arrive({.seat = 2, .account = "abcdefghijklmnop"});
    Frame frame = LeaveFrame("abcdefghijklmnop");
    // A reader that ran on to the next zero would take this byte into the name, and the seventeen
    // letters would match nobody.
    frame[32] = 'X';
    PlayerLeft(*client, client->view, client->table, client->transport, *client->TimerShuffle, client->launch,
               client->ports.clock, client->ports.messageBox, player_left::Read(frame));
    EXPECT_TRUE(ChairEmpty(2));
}

// Lowering a first byte of 0 by one has no valid result, so the frame must not be matched against
// any seat. The rest of Alice's name follows at byte 17 to show that a partial match does not
// remove her.
TEST_F(SeatingLeaveTest, AFirstByteOfZeroSentOneAboveNamesNoOneAndIsDropped) {
    const int seated = client->table.SeatedCount;
    Frame frame = LeaveFrame("");
    PutAscii(frame, 17, "lice");
    frame[8] = 1;
    // Goes through the dispatcher, so the whole path from raw frame to handler has to cope with a
    // name that cannot be read.
    DispatchFrame(*client, frame);
    EXPECT_FALSE(client->Ended());
    EXPECT_FALSE(LobbyRestored());
    EXPECT_EQ(client->table.SeatedCount, seated);
    EXPECT_FALSE(ChairEmpty(1));
}

// Unlike the end of a spectator's watch, this shows no message box.
TEST_F(SeatingLeaveTest, TheOwnNameEndsTheProgramAtOnce) {
    client->table.Seats[0].AccountName = u"me";
    PlayerLeft(*client, client->view, client->table, client->transport, *client->TimerShuffle, client->launch,
               client->ports.clock, client->ports.messageBox, player_left::Read(LeaveFrame("me")));
    EXPECT_TRUE(client->Ended());
    EXPECT_EQ(fake.desktop.EndProgramCalls(), 1);
    EXPECT_TRUE(fake.messageBox.ShownBoxes().empty());
    // A leave that runs to its end sets RoundStarted. The flag is still false and Alice is still
    // seated, so the handler stopped as soon as it had ended the program.
    EXPECT_FALSE(client->table.RoundStarted);
    EXPECT_FALSE(ChairEmpty(1));
}

TEST_F(SeatingLeaveTest, ALeaveAfterTheRoundStartedEndsItAndStartsTheContinueCountdown) {
    TableState& t = client->table;
    struct Case {
        std::uint8_t shortCountdown;  // byte 11
        bool hidden;
        std::int16_t seconds;
        std::u16string shown;
    };
    // Byte 11 selects the short countdown only when it is exactly 1: that gives 10 seconds, while
    // 0 and 2 both give 12. Hidden mode overrides the byte and gives 1 second either way.
    const Case cases[] = {
        {1, false, 10, u"10"}, {0, false, 12, u"12"}, {2, false, 12, u"12"}, {1, true, 1, u"1"}, {0, true, 1, u"1"}};
    for (const Case& c : cases) {
        // The flags that the leave should clear are all set, and the countdown is off, before
        // every case; otherwise the state left by the previous case would decide the checks.
        t.RoundStarted = t.RoundActive = t.OwnReady = t.TableCleared = t.ContinueLocked = true;
        t.ContinueCountdownOn = false;
        t.HiddenMode = c.hidden;
        // Given a known place while hidden, so the checks can tell that the countdown picture is
        // shown where it stands and not moved.
        Main().Move(Ctl("Time_Img"), 100, 200);
        Main().SetVisible(Ctl("Time_Img"), false);
        Main().SetVisible(Ctl("Number"), false);

        // "nobody" matches no seat, so the end of the round depends on the frame and not on a
        // chair being emptied. The four players also stay seated from case to case.
        PlayerLeft(*client, client->view, client->table, client->transport, *client->TimerShuffle, client->launch,
                   client->ports.clock, client->ports.messageBox,
                   player_left::Read(LeaveFrame("nobody", c.shortCountdown)));

        SCOPED_TRACE(testing::Message() << int{c.shortCountdown} << (c.hidden ? " hidden" : ""));
        EXPECT_FALSE(t.RoundActive);
        EXPECT_FALSE(t.OwnReady);
        EXPECT_FALSE(t.TableCleared);
        EXPECT_FALSE(t.ContinueLocked);
        EXPECT_TRUE(t.ContinueCountdownOn);
        EXPECT_EQ(t.Countdown, c.seconds);
        EXPECT_EQ(Ctl("Number").caption, c.shown);
        EXPECT_EQ(Ctl("Number").foreColor, kBlack);
        EXPECT_TRUE(Ctl("Number").visible);
        EXPECT_TRUE(Ctl("Time_Img").visible);
        EXPECT_EQ(Ctl("Time_Img").left, 100);
        EXPECT_EQ(Ctl("Time_Img").top, 200);
        // The next leave or seat change belongs to the next round.
        EXPECT_TRUE(t.RoundStarted);
    }
}

// RoundStarted is still false here, so there is no round to end: the leave sets the flag and
// starts no countdown, and TableCleared keeps its value.
TEST_F(SeatingLeaveTest, ALeaveBeforeTheRoundStartedOnlyPreparesForTheNext) {
    TableState& t = client->table;
    t.TableCleared = true;
    // Switched off first, so that finding it on shows that the leave itself starts the keep-alive
    // timer.
    client->transport.TimerKeepAlive->SetEnabled(false);
    PlayerLeft(*client, client->view, client->table, client->transport, *client->TimerShuffle, client->launch,
               client->ports.clock, client->ports.messageBox, player_left::Read(LeaveFrame("nobody")));
    EXPECT_FALSE(t.ContinueCountdownOn);
    EXPECT_TRUE(t.TableCleared);
    EXPECT_TRUE(t.RoundStarted);
    EXPECT_TRUE(client->transport.TimerKeepAlive->Enabled());
    EXPECT_EQ(t.SeatedCount, 4);
}

// The watched player sits in the spectator's own chair; their leave ends the watch with the message as any other
// leave does.
class SpectatorLeaveTest : public SeatingLeaveTest, public ::testing::WithParamInterface<const char*> {};

// RoundStarted is set, which for a player would start the continue countdown. That it stays off
// shows that the spectator's case is decided first.
TEST_P(SpectatorLeaveTest, AnyLeaveEndsTheSpectatorsWatchWithItsMessage) {
    client->launch.Spectator = true;
    client->table.RoundStarted = true;
    client->table.Seats[0].AccountName = u"me";
    PlayerLeft(*client, client->view, client->table, client->transport, *client->TimerShuffle, client->launch,
               client->ports.clock, client->ports.messageBox, player_left::Read(LeaveFrame(GetParam())));
    ASSERT_EQ(fake.messageBox.ShownBoxes().size(), 1u);
    EXPECT_EQ(fake.messageBox.ShownBoxes()[0].text, u"有用户退出，旁观结束！");
    EXPECT_TRUE(client->Ended());
    EXPECT_FALSE(client->table.ContinueCountdownOn);
}

// A name that matches no seat, another player, and the watched player. The last would end the
// program without a message if the client were not a spectator.
INSTANTIATE_TEST_SUITE_P(Leaving, SpectatorLeaveTest, ::testing::Values("nobody", "alice", "me"));

class SeatStatusTest : public SeatingFixture {
protected:
    SeatStatusTest() { SeatFour(); }
};

// The seat, room and shuffle bytes are all filled in, so it is the kind alone that keeps the
// handler from touching the round. Both flags are set once before the loop because neither kind
// may clear them.
TEST_F(SeatStatusTest, KindsOneAndTwoChangeNothing) {
    TableState& t = client->table;
    t.RoundStarted = t.RoundActive = true;
    for (std::uint8_t kind : {1, 2}) {
        SeatStatus(*client, client->view, client->table, client->deal, client->transport, *client->TimerShuffle,
                   client->launch, client->ports.waits, client->ports.messageBox, client->ports.webPanes,
                   seat_status::Read(SeatStatusFrame(kind, 0x0F, 0x0F, 1)));
        EXPECT_TRUE(t.RoundStarted);
        EXPECT_TRUE(t.RoundActive);
        EXPECT_EQ(SystemLine(0), std::vector<std::u16string>{u"游戏将在15秒内开始"});
    }
}

TEST_F(SeatStatusTest, ASeatChangeNoticeConsumesTheRoundStart) {
    TableState& t = client->table;
    struct Case {
        bool roundStarted;
        bool spectator;
        std::uint8_t showShuffle;
    };
    // The flag ends up false whether or not it was set, with the shuffle byte at 0 or 1, and for a
    // spectator too. This kind of status does not end a spectator's watch, as kind 3 does.
    const Case cases[] = {{false, false, 1}, {true, false, 0}, {true, false, 1}, {true, true, 1}};
    for (const Case& c : cases) {
        t.RoundStarted = c.roundStarted;
        client->launch.Spectator = c.spectator;
        SeatStatus(*client, client->view, client->table, client->deal, client->transport, *client->TimerShuffle,
                   client->launch, client->ports.waits, client->ports.messageBox, client->ports.webPanes,
                   seat_status::Read(SeatStatusFrame(0, 0x0F, 0, c.showShuffle)));
        EXPECT_FALSE(t.RoundStarted);
        EXPECT_FALSE(client->Ended());
        EXPECT_TRUE(t.TableCleared);
    }
}

TEST_F(SeatStatusTest, PlayersOutOfCoinsAreAnnouncedInSeatOrder) {
    TableState& t = client->table;
    // Connected first, so that the socket state at the end shows that other players running out of
    // coins does not drop the own connection.
    ConnectSocket();
    t.RoundActive = true;
    Main().SetVisible(Ctl("LblShuffle"), true);
    Main().SetVisible(Ctl("ImgShuffle"), true);
    // Seats 1 and 4: Alice on the left, then Carol on the right.
    SeatStatus(*client, client->view, client->table, client->deal, client->transport, *client->TimerShuffle,
               client->launch, client->ports.waits, client->ports.messageBox, client->ports.webPanes,
               seat_status::Read(SeatStatusFrame(3, 0x05)));
    // 0x05 is seat bits 1 and 4. Alice is announced first and Carol after her, and the single
    // entry left in the list is Carol's.
    EXPECT_EQ(SystemLine(0), std::vector<std::u16string>{u"玩家Carol金币不够，退出游戏！"});
    EXPECT_FALSE(t.RoundActive);
    EXPECT_FALSE(t.TableCleared);
    EXPECT_FALSE(Ctl("LblShuffle").visible);
    EXPECT_FALSE(Ctl("ImgShuffle").visible);
    // The status announces the players but leaves their chairs filled.
    EXPECT_EQ(t.Seats[1].AccountName, u"alice");
    EXPECT_EQ(fake.socket.State(), kSocketConnected);
    EXPECT_FALSE(client->Ended());
}

TEST_F(SeatStatusTest, TheOwnSeatOutOfCoinsDropsTheTable) {
    TableState& t = client->table;
    // The connection, both timers, the connection watch, the countdown and the round are all
    // switched on, so that each check below sees a change made by the drop.
    ConnectSocket();
    client->transport.TimerBong->SetEnabled(true);
    client->transport.TimerKeepAlive->SetEnabled(true);
    client->transport.pump.WatchConnection = true;
    t.ContinueCountdownOn = true;
    t.RoundActive = true;

    // The first 0x08 says that the own seat is out of coins; the second sets the own bit in the
    // change-room byte, which selects the wording of the note.
    SeatStatus(*client, client->view, client->table, client->deal, client->transport, *client->TimerShuffle,
               client->launch, client->ports.waits, client->ports.messageBox, client->ports.webPanes,
               seat_status::Read(SeatStatusFrame(3, 0x08, 0x08)));

    const Form& result = *client->model.FindForm("suanfen");
    EXPECT_TRUE(result.visible);
    EXPECT_EQ(Control(client->view.frmOtherExit, "Label1").caption, u"您的金币不够，请更换房间或充值后继续游戏！");
    EXPECT_TRUE(client->view.frmOtherExit.visible);
    EXPECT_TRUE(client->view.frmOtherExit.topmost);
    // Starts at 1 because the own player stays on the result board, while the other three vanish
    // from both the table and the board.
    for (int q = 1; q < kPositions; ++q) {
        EXPECT_TRUE(ChairEmpty(q)) << q;
        EXPECT_TRUE(Control(Board(), "ID", q).caption.empty()) << q;
        EXPECT_EQ(Control(Board(), "Tou", q).pictureId, 0) << q;
    }
    EXPECT_EQ(Control(Board(), "ID", 0).caption, u"Me");
    EXPECT_EQ(Ctl("Nid", 0).caption, u"[] Me");
    EXPECT_TRUE(SystemLine(0).empty());
    EXPECT_FALSE(client->transport.TimerKeepAlive->Enabled());
    EXPECT_FALSE(client->transport.TimerBong->Enabled());
    EXPECT_FALSE(client->transport.pump.WatchConnection);
    EXPECT_FALSE(t.ContinueCountdownOn);
    EXPECT_FALSE(t.RoundActive);
    EXPECT_FALSE(t.TableCleared);
    EXPECT_EQ(t.SeatedCount, 0);
    // The drop closed the connection before the leave, so no leave frame went out.
    EXPECT_EQ(fake.socket.State(), kSocketClosed);
    EXPECT_TRUE(fake.socket.Written().empty());
    // The handler waits once, for 2, on the fake clock's log, so the test itself does not pause.
    EXPECT_EQ(fake.time.SleepLog(), std::vector<double>{2});
    // Dropping the table leaves the program running, with the result and the note on view.
    EXPECT_FALSE(client->Ended());
}

// Byte 11 is 0x07 here, the bits of the other three seats. The own bit 0x08 is missing from it, so
// the note offers the relief coins instead of another room.
TEST_F(SeatStatusTest, TheNoteTellsTheOwnPlayerToChangeRoomOnlyWhenTheOwnBitIsSet) {
    SeatStatus(*client, client->view, client->table, client->deal, client->transport, *client->TimerShuffle,
               client->launch, client->ports.waits, client->ports.messageBox, client->ports.webPanes,
               seat_status::Read(SeatStatusFrame(3, 0x08, 0x07)));
    EXPECT_EQ(Control(client->view.frmOtherExit, "Label1").caption, u"您的金币不够，请领取低保或充值后继续游戏！");
}

TEST_F(SeatStatusTest, PlayersOutOfCoinsEndTheSpectatorsWatch) {
    client->launch.Spectator = true;
    SeatStatus(*client, client->view, client->table, client->deal, client->transport, *client->TimerShuffle,
               client->launch, client->ports.waits, client->ports.messageBox, client->ports.webPanes,
               seat_status::Read(SeatStatusFrame(3, 0x00)));
    ASSERT_EQ(fake.messageBox.ShownBoxes().size(), 1u);
    EXPECT_EQ(fake.messageBox.ShownBoxes()[0].text, u"有用户退出，旁观结束！");
    EXPECT_TRUE(client->Ended());
}

}  // namespace
}  // namespace tandrel
