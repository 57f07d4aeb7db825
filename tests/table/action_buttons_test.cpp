/*
 * Clicks the table's action buttons through AnNiuClick, which takes the button's index as its last
 * argument, and checks what a click leaves behind: table state, visible windows, queued frames and
 * opened addresses. The fixture starts with continue unlocked, no round running and the table
 * cleared, so a test sets just what differs. Ready frames are counted by emptying the send ring,
 * so a count covers the clicks since the previous one. Several buttons are toggles, and their
 * tests press more than once to see both directions.
 */
#include "table/action_buttons.h"

#include <gtest/gtest.h>

#include "action_fixture.h"
#include "table/seating.h"
#include "wire/outgoing.h"

namespace tandrel {
namespace {

constexpr int kContinue = 2;

class ActionButtonsTest : public ActionFixture {
protected:
    ActionButtonsTest() {
        TableState& t = Table();
        t.ContinueLocked = false;
        t.RoundActive = false;
        t.TableCleared = true;
        // A marker value: the continue button must show this picture once it has locked itself.
        client->view.pictureIds.ButtonPicId[6] = 506;
        // Hidden at the start, so that seeing the own ready sign later proves that the click
        // showed it.
        Main().SetVisible(Ctl("ok", 0), false);
    }

    Form& Window(const char* name) { return *client->model.FindForm(name); }
    // Takes the frames out of the send ring, so a second call counts only newer ones. Each frame
    // taken must be a ready frame of the own seat, so a stray frame of another type fails the test
    // instead of being skipped.
    int ReadyFrames() {
        int count = 0;
        for (const Frame& frame : QueuedFrames()) {
            EXPECT_EQ(frame[offset::kType], 16);
            EXPECT_EQ(frame[offset::kSeat], kOwnSeat);
            EXPECT_EQ(frame[offset::kParam15], 1);
            ++count;
        }
        return count;
    }
};

TEST_F(ActionButtonsTest, ContinueMarksTheOwnSeatReadyOnceAndLocksItself) {
    // These five lines set up what continue has to undo: the pending first hand, the running
    // countdown with its picture, and two open windows.
    Table().FirstHandPending = true;
    Table().ContinueCountdownOn = true;
    Main().SetVisible(Ctl("Time_Img"), true);
    Window("suanfen").Show();
    Window("Hero").Show();
    AnNiuClick(client->view, client->table, client->reconnect, client->transport, client->sounds, client->soundSettings,
               client->chat, *client->TimerDcard, client->launch, client->settings, client->gbk, client->ports.desktop,
               kContinue);
    // The same press again. The first one set ContinueLocked, so this one must queue nothing and
    // the count below stays at 1.
    AnNiuClick(client->view, client->table, client->reconnect, client->transport, client->sounds, client->soundSettings,
               client->chat, *client->TimerDcard, client->launch, client->settings, client->gbk, client->ports.desktop,
               kContinue);

    const TableState& t = Table();
    EXPECT_EQ(ReadyFrames(), 1);
    EXPECT_FALSE(t.FirstHandPending);
    EXPECT_TRUE(t.OwnReady);
    EXPECT_TRUE(t.ContinueLocked);
    EXPECT_FALSE(t.ContinueCountdownOn);
    EXPECT_FALSE(Ctl("Time_Img").visible);
    EXPECT_EQ(Ctl("AnNiu", kContinue).pictureId, 506);
    EXPECT_TRUE(Ctl("ok", 0).visible);
    EXPECT_FALSE(Window("suanfen").visible);
    EXPECT_FALSE(Window("Hero").visible);
}

// The three others were ready first (as bots are when the player sits down): the table is cleared, and the own
// press of continue still says ready, once.
TEST_F(ActionButtonsTest, ContinueSaysReadyAfterTheThreeOthersWereReadyFirst) {
    Table().TableCleared = false;
    // Starts at 1 because position 0 is the own seat, which is not ready yet.
    for (int q = 1; q < kPositions; ++q) Main().SetVisible(Ctl("ok", q), true);
    // Only the type is filled in and the other bytes stay zero. The ready signs set above are what
    // lets PlayerReady find the three others ready.
    Frame marksNobody{};
    marksNobody[offset::kType] = 23;
    PlayerReady(client->view, client->table, client->reconnect, *client->TimerDcard, player_ready::Read(marksNobody));
    // Must hold before the clicks: continue then meets a table that is already cleared and still
    // has to send its ready frame.
    ASSERT_TRUE(Table().TableCleared);
    AnNiuClick(client->view, client->table, client->reconnect, client->transport, client->sounds, client->soundSettings,
               client->chat, *client->TimerDcard, client->launch, client->settings, client->gbk, client->ports.desktop,
               kContinue);
    AnNiuClick(client->view, client->table, client->reconnect, client->transport, client->sounds, client->soundSettings,
               client->chat, *client->TimerDcard, client->launch, client->settings, client->gbk, client->ports.desktop,
               kContinue);
    EXPECT_EQ(ReadyFrames(), 1);
    EXPECT_TRUE(Ctl("ok", 0).visible);
    EXPECT_TRUE(Table().ContinueLocked);
}

// Continue does two things in order: it resets a table that is not cleared, then sends ready if no
// round is running. With a round active and the table uncleared, the reset ends the round first,
// so 1 frame goes out. With a round active and the table already cleared there is no reset, the
// round goes on and 0 frames go out.
TEST_F(ActionButtonsTest, ContinueResetsAnUnclearedTableAndSendsReadyOnlyOutsideARound) {
    struct Case {
        bool roundActive;
        bool tableCleared;
        bool reset;
        int readyFrames;
    };
    // Clearing the hands also ends the round, so an uncleared table always gets its ready frame.
    const Case cases[] = {
        {false, false, true, 1}, {true, false, true, 1}, {true, true, false, 0}, {false, true, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.roundActive << c.tableCleared);
        // The cases share one table and a click on continue can lock it, so the lock is taken off
        // before each case.
        Table().ContinueLocked = false;
        Table().TableCleared = c.tableCleared;
        Table().RoundActive = c.roundActive;
        // A trace to tell whether the reset ran: it turns the slot into -1, and without a reset
        // the 3 survives.
        Table().Seats[1].Cards[0].ImageSlot = 3;
        AnNiuClick(client->view, client->table, client->reconnect, client->transport, client->sounds,
                   client->soundSettings, client->chat, *client->TimerDcard, client->launch, client->settings,
                   client->gbk, client->ports.desktop, kContinue);
        EXPECT_TRUE(Table().TableCleared);
        EXPECT_EQ(Table().Seats[1].Cards[0].ImageSlot, c.reset ? -1 : 3);
        // Counting also empties the ring, so the next case starts from nothing.
        EXPECT_EQ(ReadyFrames(), c.readyFrames);
    }
}

TEST_F(ActionButtonsTest, ContinueWhileLockedDoesNothing) {
    // Everything else is as the fixture left it, where a click would send ready, so the lock alone
    // accounts for the silence.
    Table().ContinueLocked = true;
    AnNiuClick(client->view, client->table, client->reconnect, client->transport, client->sounds, client->soundSettings,
               client->chat, *client->TimerDcard, client->launch, client->settings, client->gbk, client->ports.desktop,
               kContinue);
    EXPECT_EQ(ReadyFrames(), 0);
    EXPECT_FALSE(Table().OwnReady);
}

// Three presses give open, closed, open: the last one shows that closing leaves the window able to
// come back.
TEST_F(ActionButtonsTest, RecordTogglesTheResultWindowCentredOnTheTable) {
    Form& result = Window("suanfen");
    AnNiuClick(client->view, client->table, client->reconnect, client->transport, client->sounds, client->soundSettings,
               client->chat, *client->TimerDcard, client->launch, client->settings, client->gbk, client->ports.desktop,
               5);
    EXPECT_TRUE(result.visible);
    // Half the difference in size is added to the table's corner: a table at 100 and 800 wide puts
    // a window 300 wide at 100 + 250 = 350.
    EXPECT_EQ(result.left, Main().left + (Main().width - result.width) / 2);
    EXPECT_EQ(result.top, Main().top + (Main().height - result.height) / 2);
    AnNiuClick(client->view, client->table, client->reconnect, client->transport, client->sounds, client->soundSettings,
               client->chat, *client->TimerDcard, client->launch, client->settings, client->gbk, client->ports.desktop,
               5);
    EXPECT_FALSE(result.visible);
    AnNiuClick(client->view, client->table, client->reconnect, client->transport, client->sounds, client->soundSettings,
               client->chat, *client->TimerDcard, client->launch, client->settings, client->gbk, client->ports.desktop,
               5);
    EXPECT_TRUE(result.visible);
}

TEST_F(ActionButtonsTest, EveryOtherButtonClosesTheResultWindow) {
    // Leaves out 5, which toggles this window itself, and 2, whose closing of it is checked in the
    // first continue test.
    for (int index : {0, 1, 3, 4, 6, 7, 8}) {
        // Shown anew for each index because the click before closed it. The rest of the table is
        // not reset, so effects of earlier buttons carry over into later passes.
        Window("suanfen").Show();
        AnNiuClick(client->view, client->table, client->reconnect, client->transport, client->sounds,
                   client->soundSettings, client->chat, *client->TimerDcard, client->launch, client->settings,
                   client->gbk, client->ports.desktop, index);
        EXPECT_FALSE(Window("suanfen").visible) << index;
    }
}

TEST_F(ActionButtonsTest, HideMinimisesTheTableAndClosesItsWindows) {
    // Both are opened first, so that finding them closed afterwards is the work of the click.
    Window("Hero").Show();
    Window("Talk").Show();
    AnNiuClick(client->view, client->table, client->reconnect, client->transport, client->sounds, client->soundSettings,
               client->chat, *client->TimerDcard, client->launch, client->settings, client->gbk, client->ports.desktop,
               4);
    EXPECT_TRUE(Main().minimized);
    EXPECT_FALSE(Window("Hero").visible);
    EXPECT_FALSE(Window("Talk").visible);
}

TEST_F(ActionButtonsTest, HistoryTogglesTheBoard) {
    AnNiuClick(client->view, client->table, client->reconnect, client->transport, client->sounds, client->soundSettings,
               client->chat, *client->TimerDcard, client->launch, client->settings, client->gbk, client->ports.desktop,
               6);
    EXPECT_TRUE(Window("Hero").visible);
    AnNiuClick(client->view, client->table, client->reconnect, client->transport, client->sounds, client->soundSettings,
               client->chat, *client->TimerDcard, client->launch, client->settings, client->gbk, client->ports.desktop,
               6);
    EXPECT_FALSE(Window("Hero").visible);
}

TEST_F(ActionButtonsTest, RulesOpensTheRulesPageOnTheConfiguredHost) {
    AnNiuClick(client->view, client->table, client->reconnect, client->transport, client->sounds, client->soundSettings,
               client->chat, *client->TimerDcard, client->launch, client->settings, client->gbk, client->ports.desktop,
               7);
    // Set after start-up and between two presses: the second address must use the new host, so the
    // setting has to be read at the press. The path is the same for both.
    client->settings.RulesHost = u"rules.example.org";
    AnNiuClick(client->view, client->table, client->reconnect, client->transport, client->sounds, client->soundSettings,
               client->chat, *client->TimerDcard, client->launch, client->settings, client->gbk, client->ports.desktop,
               7);
    EXPECT_EQ(fake.desktop.OpenedAddresses(),
              (std::vector<std::string>{"http://www.tandrel.net/gameinfo/qorv/index.php",
                                        "http://rules.example.org/gameinfo/qorv/index.php"}));
}

// The warning needs both conditions, a running round and a player who is not a spectator; a
// spectator in a running round gets the dialog without it.
TEST_F(ActionButtonsTest, ExitTogglesTheDialogWithTheWarningOnlyForAPlayerInARound) {
    struct Case {
        bool roundActive;
        bool spectator;
        bool warning;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        Table().RoundActive = c.roundActive;
        client->launch.Spectator = c.spectator;
        AnNiuClick(client->view, client->table, client->reconnect, client->transport, client->sounds,
                   client->soundSettings, client->chat, *client->TimerDcard, client->launch, client->settings,
                   client->gbk, client->ports.desktop, 8);
        EXPECT_TRUE(client->view.frmExit.visible);
        EXPECT_EQ(Control(client->view.frmExit, "Label2").visible, c.warning);
        // The second press closes the dialog, which also leaves it closed for the next case, whose
        // first press must open it.
        AnNiuClick(client->view, client->table, client->reconnect, client->transport, client->sounds,
                   client->soundSettings, client->chat, *client->TimerDcard, client->launch, client->settings,
                   client->gbk, client->ports.desktop, 8);
        EXPECT_FALSE(client->view.frmExit.visible);
    }
}

}  // namespace
}  // namespace tandrel
