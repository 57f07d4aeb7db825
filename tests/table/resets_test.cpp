/*
 * Checks the four ways the table is cleared, from narrow to wide. ResetTable puts the controls
 * back for a new round but leaves the card records and RoundActive alone; ClearHands and
 * ClearHandsAndRings empty those records and end the round, and the latter also drops frames not
 * yet sent. DropTable gives up the table: it empties the other chairs, stops the pump, closes the
 * socket and shows the message window. The tests dirty the state first, run one reset and then
 * check both what went and what had to stay.
 */
#include "table/resets.h"

#include <gtest/gtest.h>

#include "table_fixture.h"
#include "view/dealing.h"
#include "wire/rings.h"

namespace tandrel {
namespace {

class ResetTableTest : public TableFixture {
protected:
    // Only assigns the factors and moves no control, so whatever has scaled afterwards was scaled
    // by the reset under test.
    void Scale(float factor) {
        client->view.ScaleX = factor;
        client->view.ScaleY = factor;
    }
};

TEST_F(ResetTableTest, CardAnchorsAndBaseLineFollowTheScale) {
    struct Case {
        float scale;
        std::int16_t homes[4][2];
        std::int16_t baseTop;
    };
    // Anchors are rounded to the nearest whole number, not cut off: 390 x 0.78125 = 304.6875
    // becomes 305, while 190 x 0.78125 = 148.4375 becomes 148.
    const Case cases[] = {
        {1.0f, {{500, 430}, {150, 310}, {390, 190}, {650, 310}}, 565},
        // 565 x 0.78125 = 441.40625; 150 x 0.78125 = 117.1875; 310 x 0.78125 = 242.1875
        {0.78125f, {{391, 336}, {117, 242}, {305, 148}, {508, 242}}, 441},
    };
    for (const Case& c : cases) {
        Scale(c.scale);
        // Both factors run on the same table, so the second reset must start from the unscaled
        // numbers. Scaling the anchors left by the first would go wrong as soon as the first
        // factor was not 1.
        ResetTable(client->view, client->table, client->reconnect, *client->TimerDcard);
        for (int p = 0; p < kPositions; ++p) {
            EXPECT_EQ(client->table.Seats[p].CardHomeX, c.homes[p][0]) << c.scale << " position " << p;
            EXPECT_EQ(client->table.Seats[p].CardHomeY, c.homes[p][1]) << c.scale << " position " << p;
        }
        EXPECT_EQ(client->table.CardBaseTop, c.baseTop) << c.scale;
    }
}

TEST_F(ResetTableTest, CardPicturesAreHiddenAndTheOwnOnesSizedAndEnabled) {
    // The own cards are 90 x 120 before scaling, which gives 70.3125 x 93.75 here. Unlike the
    // anchors, sizes keep their fractions.
    Scale(0.78125f);
    for (int i = 0; i < kCardSlots; ++i) {
        for (int p = 0; p < kPositions; ++p) Main().SetVisible(Ctl("cardImage" + std::to_string(p), i), true);
        Main().SetEnabled(Ctl("cardImage0", i), false);
        // An odd size for the left seat's cards, so that a reset which sized them too would be
        // noticed.
        Main().Move(Ctl("cardImage1", i), 10, 20, 81, 97);
    }
    ResetTable(client->view, client->table, client->reconnect, *client->TimerDcard);
    for (int i = 0; i < kCardSlots; ++i) {
        for (int p = 0; p < kPositions; ++p) EXPECT_FALSE(Ctl("cardImage" + std::to_string(p), i).visible);
        const Item& own = Ctl("cardImage0", i);
        EXPECT_TRUE(own.enabled) << i;
        EXPECT_DOUBLE_EQ(own.width, 70.3125) << i;
        EXPECT_DOUBLE_EQ(own.height, 93.75) << i;
        EXPECT_EQ(Ctl("cardImage1", i).width, 81) << "other seats keep their size";
    }
}

// The player leaves the table while the cards are being dealt: the cleared table stays clear.
TEST_F(ResetTableTest, StopsADealStillPlaying) {
    client->deal.DealStep = 1;
    PrepareDeal(client->view);
    client->TimerDcard->SetEnabled(true);
    fake.time.Advance(500);
    // Makes sure that the deal is really moving. Without this check the test would pass even if
    // the timer had never dealt a card.
    ASSERT_GT(client->deal.DealStep, 1);
    ResetTable(client->view, client->table, client->reconnect, *client->TimerDcard);
    // Time for a timer that was still running to bring cards back into view.
    fake.time.Advance(6000);
    EXPECT_FALSE(client->TimerDcard->Enabled());
    for (int i = 0; i < kCardSlots; ++i) {
        for (int p = 0; p < kPositions; ++p) EXPECT_FALSE(Ctl("cardImage" + std::to_string(p), i).visible) << p;
    }
}

TEST_F(ResetTableTest, ClearsWhatARoundLeftAndKeepsTheChairs) {
    TableState& t = client->table;
    for (int p = 0; p < kPositions; ++p) {
        Item& bet = Ctl("Cash_other" + std::to_string(p));
        Main().SetCaption(bet, u"500");
        Main().SetVisible(bet, true);
        Main().SetPicture(Ctl("img_paiType", p), 907);
        Main().SetCaption(Ctl("Nid", p), u"[新手] 玩家");
        // The account name and the image slot belong to the records that ResetTable must not
        // touch. Emptying the slots is the work of ClearHands.
        t.Seats[p].AccountName = u"player";
        t.Seats[p].Cards[0].ImageSlot = 3;
    }
    Main().SetCaption(Ctl("Lblyazhushu"), u"200");
    t.OwnBet = 200;
    t.HandCategory = 4;
    t.RoundActive = true;
    for (const char* name : {"img_dizhu", "Time_Img", "Number", "imgAllCards", "wait_img"}) {
        Main().SetVisible(Ctl(name), true);
    }
    for (const char* form : {"Talk", "ChuPai", "suanfen"}) client->model.FindForm(form)->Show();

    ResetTable(client->view, client->table, client->reconnect, *client->TimerDcard);

    for (int p = 0; p < kPositions; ++p) {
        EXPECT_TRUE(Ctl("Cash_other" + std::to_string(p)).caption.empty()) << p;
        EXPECT_FALSE(Ctl("Cash_other" + std::to_string(p)).visible) << p;
        EXPECT_EQ(Ctl("img_paiType", p).pictureId, 0);
        EXPECT_FALSE(Ctl("img_paiType", p).visible);
        EXPECT_FALSE(Ctl("imgQzkuang", p).visible);
        EXPECT_FALSE(Ctl("Operation", p).visible);
        EXPECT_EQ(Ctl("Nid", p).caption, u"[新手] 玩家");
        EXPECT_EQ(t.Seats[p].AccountName, u"player");
        EXPECT_EQ(t.Seats[p].Cards[0].ImageSlot, 3);
    }
    EXPECT_TRUE(Ctl("Lblyazhushu").caption.empty());
    EXPECT_EQ(t.OwnBet, 0);
    EXPECT_EQ(t.HandCategory, 0);
    // ResetTable does not end the round; the two hand resets below do.
    EXPECT_TRUE(t.RoundActive);
    for (const char* name : {"img_dizhu", "Time_Img", "Number", "imgAllCards", "wait_img", "sendcoin", "zhutiao_img",
                             "move_img", "imgXuanZe", "Lab_max", "Lab_min"}) {
        EXPECT_FALSE(Ctl(name).visible) << name;
    }
    for (const char* form : {"Talk", "ChuPai", "suanfen"}) EXPECT_FALSE(client->model.FindForm(form)->visible) << form;
}

// Centred on the table, not on the first choice button, which sits right of the centre: as the layout placed them, so
// they stay put from round to round.
TEST_F(ResetTableTest, BetControlsStackOnTheTablesCentreLine) {
    Scale(0.78125f);
    // The button's left of 537 must not matter, only its top of 497. The control sizes are uneven
    // so that each centring gives its own offset, such as 214 / 2 = 107 for the bar.
    Main().Move(Ctl("Operation", 0), 537, 497, 80, 30);
    Main().Move(Ctl("sendcoin"), 0, 0, 60, 26);
    Main().Move(Ctl("zhutiao_img"), 0, 0, 214, 9);
    Main().Move(Ctl("move_img"), 0, 0, 35, 20);
    Main().Move(Ctl("imgXuanZe"), 0, 0, 91, 35);
    ResetTable(client->view, client->table, client->reconnect, *client->TimerDcard);
    // The second reset runs on controls the first has already moved. Any position worked out from
    // a control's own last place would drift here.
    ResetTable(client->view, client->table, client->reconnect, *client->TimerDcard);
    const double axis = Main().SurfacePixelWidth() / 2.0;
    const double gap = 10 * 0.78125;
    EXPECT_DOUBLE_EQ(Ctl("sendcoin").left, axis - 30);
    EXPECT_DOUBLE_EQ(Ctl("sendcoin").top, 497);
    EXPECT_DOUBLE_EQ(Ctl("zhutiao_img").left, axis - 107);
    // The stack is built upwards with a gap of 7.8125: the bar's top is 497 - 7.8125 - 9 =
    // 480.1875, and the box above it starts at 480.1875 - 7.8125 - 35 = 437.375.
    EXPECT_DOUBLE_EQ(Ctl("zhutiao_img").top, 497 - gap - 9);
    EXPECT_DOUBLE_EQ(Ctl("move_img").left, axis - 107);
    // The knob is 20 high and the bar 9, so centring it on the bar lifts it 5.5 above the bar's
    // top, to 474.6875.
    EXPECT_DOUBLE_EQ(Ctl("move_img").top, 497 - gap - 9 + (9 - 20) / 2.0);
    EXPECT_DOUBLE_EQ(Ctl("imgXuanZe").left, axis - 45.5);
    EXPECT_DOUBLE_EQ(Ctl("imgXuanZe").top, 497 - gap - 9 - gap - 35);
    EXPECT_DOUBLE_EQ(Ctl("Cash_other0").left, axis - 45.5 + 5 * 0.78125);
    EXPECT_DOUBLE_EQ(Ctl("Cash_other0").top, 497 - gap - 9 - gap - 35 + 5 * 0.78125);
}

// Fills the entries of every seat with the same code and slot, so that a cleared entry stands out
// from an untouched one by its slot alone.
class HandResetTest : public TableFixture {
protected:
    HandResetTest() {
        for (SeatRecord& seat : client->table.Seats) {
            for (CardEntry& card : seat.Cards) {
                card.Code = 0x01000D08;
                card.ImageSlot = 2;
            }
            seat.CardCount = 5;
        }
        client->table.RoundActive = true;
    }

    // The first entry a reset left alone, for every seat alike.
    int FirstKeptEntry() {
        int kept = kCardSlots;
        for (const SeatRecord& seat : client->table.Seats) {
            for (int i = 0; i < kCardSlots; ++i) {
                EXPECT_EQ(seat.Cards[i].Code, 0x01000D08) << "codes stay";
                // An emptied entry has slot -1 but keeps its code, so a code that is not zero does
                // not mean that a card is held.
                if (seat.Cards[i].ImageSlot != -1) {
                    kept = i;
                    break;
                }
            }
            EXPECT_EQ(seat.CardCount, 0);
        }
        return kept;
    }
};

TEST_F(HandResetTest, ClearHandsEmptiesTheFirstSixEntries) {
    ClearHands(client->table);
    // Entries 0 to 5 are emptied and entry 6 is the first one kept.
    EXPECT_EQ(FirstKeptEntry(), 6);
    EXPECT_FALSE(client->table.RoundActive);
}

TEST_F(HandResetTest, ClearHandsAndRingsEmptiesThirteenEntriesAndDropsUnsentFramesOnly) {
    client->transport.net.RecvWrite = kFrameSize + 5;  // one whole frame and part of the next wait to be handled
    client->transport.net.SendWrite = kFrameSize;
    ClearHandsAndRings(client->table, client->transport);
    EXPECT_EQ(FirstKeptEntry(), 13);
    EXPECT_FALSE(client->table.RoundActive);
    // The received bytes stay, including the 5 of the unfinished frame. Dropping those alone would
    // put the start of the following frame in the wrong place.
    EXPECT_EQ(FillLevel(client->transport.net.RecvRead, client->transport.net.RecvWrite), kFrameSize + 5);
    EXPECT_EQ(FillLevel(client->transport.net.SendRead, client->transport.net.SendWrite), 0u);
    EXPECT_TRUE(CutFrame(client->transport.net));
}

TEST(ClearHandsAndRingsPumpTest, AFrameWaitingInTheReceiveRingIsStillDispatched) {
    // The run without clearing is the control: it proves that the pump dispatches this frame by
    // itself, so a failure in the second run can only come from the clearing.
    for (bool clear : {false, true}) {
        FakePlatform fake;
        auto client = std::make_unique<Client>(fake.Ports());
        fake.socket.Connect();
        ASSERT_TRUE(fake.socket.AcceptConnection());
        client->transport.net.GameDataMode = true;  // past the proxy handshake: bytes go to the receive ring
        client->transport.TimerBong->SetEnabled(true);
        Frame answer = FrameOfType(18);
        answer[offset::kParam15] = 1;
        // The frame is delivered but no time has passed yet, so the pump has not ticked and the
        // frame is still waiting when the rings are cleared.
        fake.socket.Deliver(FakeSocket::Bytes(answer.begin(), answer.end()));
        if (clear) ClearHandsAndRings(client->table, client->transport);
        fake.time.Advance(500);
        EXPECT_TRUE(client->table.SessionLive) << (clear ? "cleared" : "not cleared");
    }
}

class DropTableTest : public TableFixture {
protected:
    DropTableTest() {
        ConnectSocket();
        client->transport.TimerBong->SetEnabled(true);
        TableState& t = client->table;
        t.ContinueLocked = true;
        t.GamesPlayed = 5;
        t.SeatedCount = 4;
        for (int p = 0; p < kPositions; ++p) {
            t.Seats[p].AccountName = u"player" + std::u16string(1, u'0' + p);
            t.Players[p].NickName = u"昵称";
            t.Players[p].Coins = 1000;
            Main().SetCaption(Ctl("Nid", p), u"[新手] 昵称");
            Main().SetCaption(Ctl("Cash", p), u"1000金币");
            Main().SetCaption(Ctl("Level", p), u"农民");
            Main().SetPicture(Ctl("Tou", p), 301);
            Main().SetVisible(Ctl("ok", p), true);
        }
        Main().AddEntry(Ctl("Sysmsg", 0), u"a line");
        // A form size in twips, at 15 to the pixel: 1024 x 768 pixels.
        client->view.MainForm.Place(1500, 3000, 15360, 11520);
    }
};

TEST_F(DropTableTest, EmptiesTheOtherChairsButKeepsTheirCaptions) {
    DropTable(client->view, client->table, client->transport, client->ports.waits);
    const TableState& t = client->table;
    for (int q = 0; q < kPositions; ++q) {
        EXPECT_EQ(Ctl("Nid", q).caption, u"[新手] 昵称") << q;
        EXPECT_EQ(Ctl("Cash", q).caption, u"1000金币") << q;
        EXPECT_EQ(Ctl("Level", q).caption, u"农民") << q;
        // Position 0 is the own seat. Its records, picture and ready mark survive, while the other
        // three lose theirs and keep only the captions.
        const bool own = q == 0;
        EXPECT_EQ(Ctl("ok", q).visible, own) << q;
        EXPECT_EQ(Ctl("Tou", q).pictureId, own ? 301 : 0) << q;
        EXPECT_EQ(t.Seats[q].AccountName.empty(), !own) << q;
        EXPECT_EQ(t.Players[q].NickName.empty(), !own) << q;
        EXPECT_EQ(t.Players[q].Coins, own ? 1000.0 : 0.0) << q;
    }
    EXPECT_TRUE(SystemLine(0).empty());
}

TEST_F(DropTableTest, StopsThePumpClosesTheSocketAndShowsTheMessageWindow) {
    // One whole frame is left waiting. DropTable must discard it, unlike ClearHandsAndRings, since
    // it belongs to a connection that is being closed.
    client->transport.net.RecvWrite = kFrameSize;
    const std::int64_t before = fake.time.TickMs();
    DropTable(client->view, client->table, client->transport, client->ports.waits);
    const TableState& t = client->table;
    EXPECT_FALSE(client->transport.TimerBong->Enabled());
    EXPECT_FALSE(t.ContinueLocked);
    EXPECT_EQ(fake.socket.State(), kSocketClosed);
    // One wait of 2 seconds, which the fake clock confirms as 2000 ms.
    EXPECT_EQ(fake.time.SleepLog(), std::vector<double>{2});
    EXPECT_EQ(fake.time.TickMs() - before, 2000);
    EXPECT_EQ(t.GamesPlayed, 0);
    EXPECT_EQ(t.SeatedCount, 0);
    EXPECT_EQ(FillLevel(client->transport.net.RecvRead, client->transport.net.RecvWrite), 0u);
    const Form& window = client->view.frmOtherExit;
    EXPECT_TRUE(window.visible);
    EXPECT_TRUE(window.topmost);
    // The window is centred on the main form, not on the screen: 1500 + 10575 / 2 = 6787 in whole
    // numbers, and 3000 + 8820 / 2 = 7410 for the top.
    EXPECT_EQ(window.left, 1500 + (15360 - 4785) / 2);
    EXPECT_EQ(window.top, 3000 + (11520 - 2700) / 2);
    EXPECT_EQ(window.width, 4785);
    EXPECT_EQ(window.height, 2700);
}

}  // namespace
}  // namespace tandrel
