/*
 * Steps two countdowns by hand, without a timer: the one for a player's turn and the one before
 * the next round. The start functions set the count, a flag in TableState and the Time_Img and
 * Number controls; a step takes one off, and the step after zero is the expiry. A turn's expiry
 * can press a visible button for a player who must act and then closes the turn, while the
 * continue expiry resets the table unless it is already cleared and queues a ready frame. Sent
 * frames are checked by taking them out of the send ring.
 */
#include "table/countdowns.h"

#include <gtest/gtest.h>

#include "table_fixture.h"
#include "wire/outgoing.h"
#include "wire/rings.h"

namespace tandrel {
namespace {

class CountdownTest : public TableFixture {
protected:
    // The clock is given a size of 81 by 38 because its width enters the expected places below.
    CountdownTest() { Main().Move(Ctl("Time_Img"), 0, 0, 81, 38); }

    const Item& Number() { return Ctl("Number"); }
    bool ClockShown() { return Ctl("Time_Img").visible && Ctl("Number").visible; }
};

TEST_F(CountdownTest, TurnCountdownShowsTheSecondsInGreenInFrontAtThePositionsPlace) {
    struct Case {
        int position;
        double left;
        double top;
    };
    // The places fit a table 1024 wide with a clock 81 wide: positions 0 and 2 are centred, (1024
    // - 81) / 2 = 471.5, position 1 stands one clock width from the left and position 3 two widths
    // from the right, 1024 - 162 = 862.
    const Case cases[] = {{0, 471.5, 382}, {1, 81, 330}, {2, 471.5, 160}, {3, 862, 330}};
    for (const Case& c : cases) {
        Main().SetVisible(Ctl("Time_Img"), false);
        Main().SetVisible(Ctl("Number"), false);
        Main().Add("cover" + std::to_string(c.position), ItemKind::Picture);
        StartTurnCountdown(client->view, client->table, c.position, 20);
        EXPECT_TRUE(client->table.TurnCountdownOn);
        EXPECT_EQ(client->table.Countdown, 20);
        EXPECT_EQ(Number().caption, u"20");
        EXPECT_EQ(Number().foreColor, kCountdownGreen);
        EXPECT_TRUE(ClockShown());
        EXPECT_DOUBLE_EQ(Ctl("Time_Img").left, c.left) << c.position;
        EXPECT_DOUBLE_EQ(Ctl("Time_Img").top, c.top) << c.position;
        EXPECT_DOUBLE_EQ(Number().left, c.left + 48) << c.position;
        EXPECT_DOUBLE_EQ(Number().top, c.top + 5) << c.position;
        const Item& cover = *Main().Find("cover" + std::to_string(c.position));
        EXPECT_GT(Ctl("Time_Img").z, cover.z);
        EXPECT_GT(Number().z, Ctl("Time_Img").z);
    }
}

TEST_F(CountdownTest, TurnClockPlacesScaleWithTheTable) {
    // 0.78125 is 25/32, exact in a float, and makes the table 1024 * 0.78125 = 800 wide. The
    // clock's own width of 81 is not scaled, while the top of 330 and the digits' offsets of 48
    // and 5 are, so the digits start at 638 + 37.5 = 675.5.
    client->view.ScaleX = 0.78125f;
    client->view.ScaleY = 0.78125f;
    StartTurnCountdown(client->view, client->table, 3, 25);
    EXPECT_DOUBLE_EQ(Ctl("Time_Img").left, 800 - 2 * 81);
    EXPECT_DOUBLE_EQ(Ctl("Time_Img").top, 330 * 0.78125);
    EXPECT_DOUBLE_EQ(Number().left, 800 - 2 * 81 + 48 * 0.78125);
    EXPECT_DOUBLE_EQ(Number().top, 330 * 0.78125 + 5 * 0.78125);
}

TEST_F(CountdownTest, HiddenTableStartsACountdownThePlayerMustAnswerAtZero) {
    struct Case {
        bool hidden;
        bool mustAct;
        std::int16_t start;
    };
    // Both flags are needed for the start at 0; with either one missing the given 25 stands.
    const Case cases[] = {{true, true, 0}, {true, false, 25}, {false, true, 25}, {false, false, 25}};
    for (const Case& c : cases) {
        client->table.HiddenMode = c.hidden;
        client->table.MustAct = c.mustAct;
        StartTurnCountdown(client->view, client->table, 0, 25);
        EXPECT_EQ(client->table.Countdown, c.start) << c.hidden << c.mustAct;
    }
}

TEST_F(CountdownTest, TurnCountdownTurnsRedBelowSixAndThenExpires) {
    TableState& t = client->table;
    t.CountdownDefault = 10;
    t.ActionOpen = true;
    StartTurnCountdown(client->view, client->table, 0, 7);
    const struct {
        const char16_t* shown;
        std::uint32_t colour;
    } steps[] = {{u"6", kCountdownGreen}, {u"5", kCountdownRed}, {u"4", kCountdownRed}, {u"3", kCountdownRed},
                 {u"2", kCountdownRed},   {u"1", kCountdownRed}, {u"0", kCountdownRed}};
    // Seven steps take the count from 7 to 0, with red starting at 5. The clock is still running
    // at 0; the eighth step, after the loop, is what expires it.
    for (const auto& step : steps) {
        TurnCountdownStep(client->view, client->table, client->pick, client->transport, client->sounds);
        EXPECT_EQ(Number().caption, step.shown);
        EXPECT_EQ(Number().foreColor, step.colour) << t.Countdown;
        EXPECT_TRUE(t.TurnCountdownOn);
        EXPECT_TRUE(ClockShown());
    }
    TurnCountdownStep(client->view, client->table, client->pick, client->transport, client->sounds);
    EXPECT_FALSE(t.TurnCountdownOn);
    EXPECT_FALSE(t.ActionOpen);
    EXPECT_EQ(t.Countdown, 10);
    EXPECT_FALSE(Ctl("Time_Img").visible);
    EXPECT_FALSE(Ctl("Number").visible);
}

TEST_F(CountdownTest, HiddenTableAnswersAtTheFirstStep) {
    TableState& t = client->table;
    t.HiddenMode = true;
    t.MustAct = true;
    t.CountdownDefault = 2;
    t.ActionOpen = true;
    // The 25 asked for becomes 0, as the table is hidden and the player must act, so one step is
    // enough to expire.
    StartTurnCountdown(client->view, client->table, 0, 25);
    TurnCountdownStep(client->view, client->table, client->pick, client->transport, client->sounds);
    EXPECT_FALSE(t.TurnCountdownOn);
    EXPECT_FALSE(t.ActionOpen);
    EXPECT_EQ(t.Countdown, 2);
    EXPECT_FALSE(ClockShown());
}

TEST_F(CountdownTest, ExpiryPressesTheVisibleButtonsOfAPlayerWhoMustAct) {
    struct Case {
        const char* button;
        int index;
        bool mustAct;
        int sentType;  // 0: nothing sent
    };
    // One button is visible per row. Operation 0 is answered with a type 3 frame, sendcoin with
    // type 5 and Operation 2 with type 7; Operation 1 alone is not pressed, and a player who need
    // not act sends nothing even with sendcoin visible.
    const Case cases[] = {{"Operation", 0, true, 3},
                          {"sendcoin", -1, true, 5},
                          {"Operation", 2, true, 7},
                          {"Operation", 1, true, 0},
                          {"sendcoin", -1, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << c.index << c.mustAct);
        TableState& t = client->table;
        t.Seats[0].SeatBit = 4;
        t.SessionLive = true;
        t.ActionOpen = true;
        t.MustAct = c.mustAct;
        // The rows share one client, so a button shown by the row before is hidden first.
        for (int k = 0; k < 4; ++k) Main().SetVisible(Ctl("Operation", k), false);
        Main().SetVisible(Ctl("sendcoin"), false);
        Main().SetCaption(Ctl("Cash_other0"), u"200");
        Main().SetVisible(Ctl(c.button, c.index), true);
        // Starting at 0 makes the next step the expiry.
        StartTurnCountdown(client->view, client->table, 0, 0);
        TurnCountdownStep(client->view, client->table, client->pick, client->transport, client->sounds);

        if (c.sentType == 0) {
            EXPECT_FALSE(TakeSendFrame(client->transport.net));
        } else {
            ASSERT_TRUE(TakeSendFrame(client->transport.net));
            EXPECT_EQ(client->transport.net.SendBuffer[offset::kType], c.sentType);
            EXPECT_EQ(client->transport.net.SendBuffer[offset::kSeat], 4);
            // TakeSendFrame moves one frame from the ring to SendBuffer, so a second call that
            // fails shows there was just one.
            EXPECT_FALSE(TakeSendFrame(client->transport.net));
        }
        EXPECT_FALSE(t.ActionOpen);
        EXPECT_FALSE(t.TurnCountdownOn);
    }
}

TEST_F(CountdownTest, StopCountdownDisplayHidesTheClockOnly) {
    StartTurnCountdown(client->view, client->table, 0, 20);
    StopCountdownDisplay(client->view);
    EXPECT_FALSE(Ctl("Time_Img").visible);
    EXPECT_FALSE(Ctl("Number").visible);
    // StopCountdownDisplay is given the view alone, so the count in the table stays on, unseen.
    EXPECT_TRUE(client->table.TurnCountdownOn);
    EXPECT_EQ(client->table.Countdown, 20);
}

// Sets up the traces of a finished round, such as a bet caption, a card image and an unlocked
// button with picture 504, so that a test can tell a full reset from an expiry that leaves them
// alone.
class ContinueCountdownTest : public CountdownTest {
protected:
    ContinueCountdownTest() {
        TableState& t = client->table;
        t.Seats[0].SeatBit = 4;
        t.SessionLive = true;
        client->transport.net.KeptPair = {0x12, 0x34};
        client->view.pictureIds.ButtonPicId[4] = 504;
        client->view.pictureIds.ButtonPicId[6] = 506;
        Main().SetPicture(Ctl("AnNiu", 2), 504);
        Main().SetCaption(Ctl("Cash_other1"), u"300");  // the last round's bet, until a reset
        t.Seats[1].Cards[0].ImageSlot = 1;
        t.ContinueLocked = false;
    }

    // The one frame waiting in the send ring.
    Frame QueuedFrame() {
        // The fill level is checked before the take, as it proves that the ring holds one whole
        // frame and nothing else.
        EXPECT_EQ(FillLevel(client->transport.net.SendRead, client->transport.net.SendWrite), kFrameSize);
        EXPECT_TRUE(TakeSendFrame(client->transport.net));
        return client->transport.net.SendBuffer;
    }
};

TEST_F(ContinueCountdownTest, CountsDownAndRedBelowSix) {
    Main().Move(Ctl("Time_Img"), 485, 288);
    StartContinueCountdown(client->view, client->table, 7);
    EXPECT_TRUE(client->table.ContinueCountdownOn);
    EXPECT_EQ(Number().caption, u"7");
    EXPECT_EQ(Number().foreColor, kCountdownGreen);
    EXPECT_TRUE(ClockShown());
    EXPECT_DOUBLE_EQ(Ctl("Time_Img").left, 485) << "the clock stays where its caller put it";
    ContinueCountdownStep(client->view, client->table, client->reconnect, client->transport, *client->TimerDcard);
    EXPECT_EQ(Number().caption, u"6");
    EXPECT_EQ(Number().foreColor, kCountdownGreen);
    ContinueCountdownStep(client->view, client->table, client->reconnect, client->transport, *client->TimerDcard);
    EXPECT_EQ(Number().caption, u"5");
    EXPECT_EQ(Number().foreColor, kCountdownRed);
    EXPECT_TRUE(client->table.ContinueCountdownOn);
    EXPECT_TRUE(fake.sound.Calls().empty());
}

TEST_F(ContinueCountdownTest, ExpiryResetsTheTableAndQueuesReady) {
    TableState& t = client->table;
    // With the table not yet cleared the expiry does the whole reset: picture 506, the lock, an
    // empty bet caption and card slot -1.
    t.TableCleared = false;
    client->transport.net.RecvWrite = kFrameSize + 100;  // a frame still to be handled and part of the next
    StartContinueCountdown(client->view, client->table, 0);
    ContinueCountdownStep(client->view, client->table, client->reconnect, client->transport, *client->TimerDcard);

    EXPECT_FALSE(ClockShown());
    EXPECT_EQ(Ctl("AnNiu", 2).pictureId, 506);
    EXPECT_FALSE(Ctl("AnNiu", 2).enabled);
    EXPECT_TRUE(t.ContinueLocked);
    EXPECT_TRUE(t.TableCleared);
    EXPECT_FALSE(t.ContinueCountdownOn);
    EXPECT_TRUE(Ctl("Cash_other1").caption.empty());
    EXPECT_EQ(t.Seats[1].Cards[0].ImageSlot, -1);
    EXPECT_EQ(FillLevel(client->transport.net.RecvRead, client->transport.net.RecvWrite), kFrameSize + 100)
        << "nothing received is cut";

    Frame expected = ReadyFrame(4);
    expected[offset::kKeptPair] = 0x12;
    expected[offset::kKeptPair + 1] = 0x34;
    const Frame queued = QueuedFrame();
    EXPECT_EQ(queued, expected);
    EXPECT_EQ(queued[offset::kType], 16);
    EXPECT_EQ(queued[offset::kSeat], 4);
    EXPECT_EQ(queued[offset::kParam15], 1);
}

TEST_F(ContinueCountdownTest, ExpiryAfterTheTableWasClearedOnlyDisablesAndQueuesReady) {
    TableState& t = client->table;
    // The table counts as cleared already, so picture, lock, caption and card slot must keep the
    // fixture's values; the button is still disabled and the ready frame still goes out.
    t.TableCleared = true;
    StartContinueCountdown(client->view, client->table, 0);
    ContinueCountdownStep(client->view, client->table, client->reconnect, client->transport, *client->TimerDcard);

    EXPECT_FALSE(ClockShown());
    EXPECT_EQ(Ctl("AnNiu", 2).pictureId, 504);
    EXPECT_FALSE(Ctl("AnNiu", 2).enabled);
    EXPECT_FALSE(t.ContinueLocked);
    EXPECT_EQ(Ctl("Cash_other1").caption, u"300");
    EXPECT_EQ(t.Seats[1].Cards[0].ImageSlot, 1);
    EXPECT_FALSE(t.ContinueCountdownOn);
    const Frame queued = QueuedFrame();
    EXPECT_EQ(queued[offset::kType], 16);
    EXPECT_EQ(queued[offset::kSeat], 4);
    EXPECT_EQ(queued[offset::kParam15], 1);
    EXPECT_EQ(queued[offset::kKeptPair], 0x12);
    EXPECT_EQ(queued[offset::kKeptPair + 1], 0x34);
}

}  // namespace
}  // namespace tandrel
