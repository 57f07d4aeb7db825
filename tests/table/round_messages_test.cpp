/*
 * Plays the server's messages of one round against a laid-out table: banker call, betting, placed
 * bets, the deal and the shown hands. Most tests call a handler directly with a decoded frame.
 * Where timing or field ranges matter, the frame goes through DispatchFrame, or through the fake
 * socket to the pump on the fake clock. The order of messages counts, because the first ask resets
 * the table, the deal arms the capture of card anchors, and the first shown hand takes those
 * anchors and disarms it. Positions are checked at 1024 x 768 and often at 800 x 600, where the
 * layout factor is 0.78125.
 */
#include "table/round_messages.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "launch/frame_dispatch.h"
#include "round_fixture.h"
#include "rules/card_code.h"
#include "view/label_fit.h"
#include "wire/frame_fields.h"

namespace tandrel {
namespace {

// Searches the whole record, so it tells that the lobby was minimised at some point, not that this
// was the last thing sent to it.
bool LobbyMinimised(const RoundTable& r) {
    for (const auto& record : r.fake.lobby.Records()) {
        if (record.message.message == kWmSysCommand && record.message.first == kScMinimize) return true;
    }
    return false;
}

double Width(RoundTable& r) { return r.Main().SurfacePixelWidth(); }
double Height(RoundTable& r) { return r.Main().SurfacePixelHeight(); }

// The digits are placed relative to the clock by a scaled offset, so they have to move whenever
// the clock moves. Expecting both here catches a handler that moves only one.
void ExpectClockCentred(RoundTable& r) {
    const Item& clock = r.Ctl("Time_Img");
    ExpectAt(clock, (Width(r) - clock.width) / 2, (Height(r) - clock.height) / 2);
    ExpectAt(r.Ctl("Number"), clock.left + 48 * r.client->view.ScaleX, clock.top + 5 * r.client->view.ScaleY);
    EXPECT_TRUE(clock.visible);
    EXPECT_TRUE(r.Ctl("Number").visible);
}

void ExpectChoiceOffered(RoundTable& r, int button) {
    SCOPED_TRACE("Operation(" + std::to_string(button) + ")");
    const Item& choice = r.Ctl("Operation", button);
    EXPECT_TRUE(choice.visible);
    EXPECT_TRUE(choice.enabled);
    // The picture table holds three entries for each button and an offered choice shows the first
    // of them, so button 2 uses entry 6.
    EXPECT_EQ(choice.pictureId, r.client->view.pictureIds.OperationPicId[3 * button]);
    EXPECT_TRUE(r.client->pick.OperationActive[button]);
}

// The banker call of a round as the live table sees it: frames through the socket, the pump dispatching them
// and stepping the countdown on the fake clock.
TEST(BankerCallRoundTest, AsksTheOwnSeatAndAnotherAndNamesTheBanker) {
    RoundTable r;
    TableState& t = r.Table();
    // Leftovers of the last round, and the seat change the table showed meanwhile.
    r.Main().SetCaption(r.Ctl("Cash_other1"), u"300");
    r.Main().SetVisible(r.Ctl("Cash_other1"), true);
    r.Main().SetVisible(r.Ctl("ok", 2), true);
    r.Main().SetVisible(r.Ctl("img_dizhu"), true);
    ShowSeatChangeBanner(r.client->view, r.client->table, r.client->deal, *r.client->TimerShuffle,
                         r.client->ports.webPanes);
    // The table has to be minimised at this point, or the later check that the round brings it
    // back up would prove nothing.
    ASSERT_TRUE(r.Main().minimized);
    r.GoLive();

    // Step 0 asks a seat whether it wants to be banker. SeatOf(0) is 1 << 2 = 4, the own seat's
    // bit. The 100 ms that follow cover two ticks of the pump.
    r.Arrive(BankerCallFrame(RoundTable::SeatOf(0), 0, 0x0A0B0C0D));
    r.fake.time.Advance(100);
    // The round starts on a clean table with the window back up.
    EXPECT_TRUE(t.RoundActive);
    EXPECT_TRUE(t.RoundStarted);
    EXPECT_EQ(t.RoundTag, 0x0A0B0C0Du);
    EXPECT_TRUE(t.ContinueLocked);
    EXPECT_EQ(r.Ctl("Cash_other1").caption, u"");
    EXPECT_FALSE(r.Ctl("Cash_other1").visible);
    EXPECT_FALSE(r.Ctl("ok", 2).visible);
    EXPECT_FALSE(r.Ctl("img_dizhu").visible);
    EXPECT_FALSE(r.Ctl("ImgShuffle").visible);
    EXPECT_FALSE(r.Ctl("LblShuffle").visible);
    EXPECT_FALSE(r.client->TimerShuffle->Enabled());
    EXPECT_FALSE(r.Main().minimized);
    EXPECT_TRUE(LobbyMinimised(r));
    Form& result = *r.client->model.FindForm("suanfen");
    // The result window gets its names when the round starts, long before any result is known.
    for (int p = 0; p < kPositions; ++p) {
        EXPECT_EQ(Control(result, "sf", p).caption, t.Players[p].NickName);
        EXPECT_TRUE(Control(result, "sf", p).visible);
    }
    // The own seat is asked: its two choices and 20 s to answer, the clock above the own cards.
    ExpectChoiceOffered(r, 0);
    ExpectChoiceOffered(r, 1);
    EXPECT_TRUE(t.MustAct);
    EXPECT_TRUE(t.ActionOpen);
    EXPECT_FALSE(t.ActionSent);
    EXPECT_TRUE(t.TurnCountdownOn);
    // A reference to the live control, so the checks further down read its state at that moment
    // and not a copy taken here.
    const Item& clock = r.Ctl("Time_Img");
    ExpectAt(clock, (1024 - clock.width) / 2, 382);
    EXPECT_TRUE(clock.visible);
    // At least 19 and not exactly 20, because the countdown may already have stepped once within
    // the 100 ms.
    EXPECT_GE(t.Countdown, 19);

    // The countdown runs its 20 seconds on the fake clock.
    r.fake.time.Advance(18900);
    EXPECT_TRUE(t.TurnCountdownOn);
    EXPECT_TRUE(clock.visible);
    EXPECT_LE(t.Countdown, 1);
    r.fake.time.Advance(1200);
    EXPECT_FALSE(t.TurnCountdownOn);
    EXPECT_FALSE(clock.visible);
    EXPECT_FALSE(t.ActionOpen);

    // The next ask goes to the right seat: the round goes on, with the clock at that seat.
    r.Main().SetCaption(r.Ctl("Cash_other1"), u"kept");
    // Cleared by hand, so that the check below shows that an ask to another seat does not set it.
    t.MustAct = false;
    r.Arrive(BankerCallFrame(RoundTable::SeatOf(3), 0, 0x11111111));
    r.fake.time.Advance(100);
    EXPECT_EQ(t.RoundTag, 0x0A0B0C0Du);
    EXPECT_EQ(r.Ctl("Cash_other1").caption, u"kept");
    EXPECT_TRUE(t.TurnCountdownOn);
    EXPECT_GE(t.Countdown, 19);
    // The clock keeps one clock width of space between itself and the right edge. For the left
    // seat it stands one clock width in from the left edge.
    ExpectAt(clock, 1024 - 2 * clock.width, 330);
    EXPECT_TRUE(clock.visible);
    EXPECT_FALSE(t.MustAct);

    // The right seat is named banker: its mark shows and the clock goes, though its countdown goes on unseen.
    r.Arrive(BankerCallFrame(RoundTable::SeatOf(3), 1));
    r.fake.time.Advance(100);
    const Item& mark = r.Ctl("img_dizhu");
    EXPECT_TRUE(mark.visible);
    EXPECT_EQ(mark.pictureId, r.client->view.pictureIds.BankerMarkPicId);
    EXPECT_EQ(t.BankerPos, 3);
    EXPECT_FALSE(clock.visible);
    EXPECT_FALSE(r.Ctl("Number").visible);
    EXPECT_TRUE(t.TurnCountdownOn);
    // Taken as a starting point because the exact second depends on when the ticks fell. Three
    // seconds later it must be lower by exactly 3, with the clock still hidden.
    const std::int16_t shown = t.Countdown;
    r.fake.time.Advance(3000);
    EXPECT_EQ(t.Countdown, shown - 3);
    EXPECT_FALSE(clock.visible);
    EXPECT_FALSE(r.fake.desktop.ProgramEnded());
}

TEST(BankerCallTest, TheFirstAskRestoresAMinimisedTableUnlessItWasHidden) {
    struct Case {
        bool minimised;
        bool hidden;
        bool minimisedAfter;
        bool lobbyMinimised;
    };
    // The lobby is minimised only together with restoring the table. A hidden table stays down,
    // and one that is already up leaves the lobby alone.
    const Case cases[] = {{true, false, false, true}, {true, true, true, false}, {false, false, false, false}};
    for (const Case& c : cases) {
        RoundTable r;
        r.Main().minimized = c.minimised;
        r.Table().HiddenMode = c.hidden;
        BankerCall(*r.client, r.client->view, r.client->table, r.client->pick, r.client->reconnect,
                   *r.client->TimerDcard, *r.client->TimerShuffle,
                   banker_call::Read(BankerCallFrame(RoundTable::SeatOf(1), 0)));
        EXPECT_EQ(r.Main().minimized, c.minimisedAfter) << c.minimised << c.hidden;
        EXPECT_EQ(LobbyMinimised(r), c.lobbyMinimised) << c.minimised << c.hidden;
        EXPECT_TRUE(r.Table().RoundActive);
    }
}

TEST(BankerCallTest, TheFirstAskEndsTheProgramWhenTheLobbyToMinimiseIsGone) {
    RoundTable r;
    r.fake.lobby.RemoveWindow(r.client->launch.LobbyTitle);
    // Only a minimised table takes the path that needs the lobby window, so the test depends on
    // starting that way.
    ASSERT_TRUE(r.Main().minimized);
    BankerCall(*r.client, r.client->view, r.client->table, r.client->pick, r.client->reconnect, *r.client->TimerDcard,
               *r.client->TimerShuffle, banker_call::Read(BankerCallFrame(RoundTable::SeatOf(0), 0)));
    EXPECT_TRUE(r.fake.desktop.ProgramEnded());
    // The handler stops once the program has been ended and does not go on to offer the choices.
    EXPECT_FALSE(r.Ctl("Operation", 0).visible);
}

TEST(BankerCallTest, AnotherSeatsAskOffersTheOwnPlayerNothing) {
    RoundTable r;
    BankerCall(*r.client, r.client->view, r.client->table, r.client->pick, r.client->reconnect, *r.client->TimerDcard,
               *r.client->TimerShuffle, banker_call::Read(BankerCallFrame(RoundTable::SeatOf(1), 0)));
    for (int button = 0; button < 4; ++button) EXPECT_FALSE(r.Ctl("Operation", button).visible) << button;
    EXPECT_FALSE(r.Table().MustAct);
    EXPECT_FALSE(r.Table().ActionOpen);
    // Called without the pump, so no tick has taken anything off and the value is exactly 20.
    EXPECT_EQ(r.Table().Countdown, 20);
    ExpectAt(r.Ctl("Time_Img"), r.Ctl("Time_Img").width, 330);
}

// Both conditions are set: the table is hidden and an answer is still owed. The countdown is
// switched on all the same, but with nothing left on it.
TEST(BankerCallTest, AHiddenTableStillOwingAnAnswerStartsTheClockAtZero) {
    RoundTable r;
    r.Table().HiddenMode = true;
    r.Table().MustAct = true;
    BankerCall(*r.client, r.client->view, r.client->table, r.client->pick, r.client->reconnect, *r.client->TimerDcard,
               *r.client->TimerShuffle, banker_call::Read(BankerCallFrame(RoundTable::SeatOf(2), 0)));
    EXPECT_EQ(r.Table().Countdown, 0);
    EXPECT_TRUE(r.Table().TurnCountdownOn);
}

TEST(BankerCallTest, OtherStepsAreIgnored) {
    for (std::uint8_t step : {2, 7, 255}) {
        RoundTable r;
        // The revision serves as a fingerprint of the controls. If it has not moved, the handler
        // changed none of them, which saves checking each one.
        const std::uint64_t revision = r.client->model.Revision();
        BankerCall(*r.client, r.client->view, r.client->table, r.client->pick, r.client->reconnect,
                   *r.client->TimerDcard, *r.client->TimerShuffle,
                   banker_call::Read(BankerCallFrame(RoundTable::SeatOf(0), step, 5)));
        // Braced to int so that the step prints as a number; a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(r.client->model.Revision(), revision) << int{step};
        EXPECT_FALSE(r.Table().RoundActive);
        EXPECT_EQ(r.Table().RoundTag, 0u);
    }
}

TEST(BankerMarkTest, TheMarkStandsBesideTheBankerAtEitherFactor) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{800, 600}}) {
        for (int p = 0; p < kPositions; ++p) {
            RoundTable r(width, height);
            const double s = r.client->view.ScaleX;
            const double w = Width(r);
            // The right mark centres on the top seat's bet label; the right seat's own label is longer.
            const std::pair<const char*, const char16_t*> bets[] = {
                {"Cash_other1", u"1500"}, {"Cash_other2", u"20"}, {"Cash_other3", u"123456"}};
            for (const auto& [name, amount] : bets) {
                r.Main().SetCaption(r.Ctl(name), amount);
                FitLabelToCaption(r.Main(), r.Ctl(name));
            }
            BankerCall(*r.client, r.client->view, r.client->table, r.client->pick, r.client->reconnect,
                       *r.client->TimerDcard, *r.client->TimerShuffle,
                       banker_call::Read(BankerCallFrame(RoundTable::SeatOf(p), 1)));
            const Item& mark = r.Ctl("img_dizhu");
            // The mark stays 36 wide at both sizes and only its offset of 5 scales. On a surface
            // 1024 wide the middle positions give 494 + 5 = 499, and the side positions work from
            // 5/16 and 11/16 of the width, 320 and 704.
            const double lefts[kPositions] = {(w - 36) / 2 + 5 * s, 5 * w / 16 - r.Ctl("Cash_other1").width / 2,
                                              (w - 36) / 2 + 5 * s, 11 * w / 16 - r.Ctl("Cash_other2").width / 2};
            // Tops are given at full size and scaled in the check: 352 x 0.78125 = 275.
            const double tops[kPositions] = {467, 352, 220, 352};
            SCOPED_TRACE("width " + std::to_string(width) + " position " + std::to_string(p));
            ExpectAt(mark, lefts[p], tops[p] * s);
            EXPECT_EQ(mark.width, 36);
            EXPECT_TRUE(mark.visible);
            EXPECT_EQ(r.Table().BankerPos, p);
            EXPECT_GT(r.Ctl("Cash_other1").width, r.Ctl("Cash_other2").width);
            EXPECT_LT(r.Ctl("Cash_other2").width, r.Ctl("Cash_other3").width);
        }
    }
}

TEST(BettingOpenTest, APlayerWhoIsNotTheBankerGetsTheSliderAndTheBetButton) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{800, 600}}) {
        RoundTable r(width, height);
        TableState& t = r.Table();
        // An extra picture to compare stacking against. The bet button has to end up above it, or
        // it could be covered and not be clickable.
        r.Main().Add("cover", ItemKind::Picture);
        BettingOpen(r.client->view, r.client->table, betting_open::Read(BettingOpenFrame(1500, 100, false)));
        EXPECT_EQ(t.MaxBet, 1500);
        EXPECT_EQ(t.MinBet, 100);
        EXPECT_TRUE(t.MustAct);
        EXPECT_EQ(r.Ctl("Lab_max").caption, u"1500");
        EXPECT_EQ(r.Ctl("Lab_min").caption, u"100");
        // The bet starts at the lower limit, so the player can send it without touching the
        // slider.
        EXPECT_EQ(r.Ctl("Cash_other0").caption, u"100");
        const Item& bar = r.Ctl("zhutiao_img");
        const Item& most = r.Ctl("Lab_max");
        const Item& least = r.Ctl("Lab_min");
        const double gap = 6 * r.client->view.ScaleX;
        // The upper limit stands to the right of the bar and the lower one to the left, each
        // centred on the bar's height. The lower label's width enters its left, so it has to be
        // fitted to its caption before it is placed.
        ExpectAt(most, bar.left + bar.width + gap, bar.top + (bar.height - most.height) / 2);
        ExpectAt(least, bar.left - gap - least.width, bar.top + (bar.height - least.height) / 2);
        EXPECT_GT(most.width, least.width);
        const Item& button = r.Ctl("sendcoin");
        EXPECT_TRUE(button.visible);
        EXPECT_TRUE(button.enabled);
        EXPECT_GT(button.z, r.Main().Find("cover")->z);
        for (const char* name : {"imgXuanZe", "Cash_other0", "Lab_max", "Lab_min", "zhutiao_img", "move_img"}) {
            EXPECT_TRUE(r.Ctl(name).visible) << name;
        }
        EXPECT_FALSE(r.Ctl("wait_img").visible);
        EXPECT_TRUE(t.TurnCountdownOn);
        EXPECT_EQ(t.Countdown, 25);
        ExpectClockCentred(r);
    }
}

TEST(BettingOpenTest, TheBankerWaitsForTheOthersBets) {
    RoundTable r;
    // Set beforehand to show that the banker's message clears it: the banker places no bet and
    // owes no answer.
    r.Table().MustAct = true;
    r.Main().Add("cover", ItemKind::Picture);
    BettingOpen(r.client->view, r.client->table, betting_open::Read(BettingOpenFrame(800, 50, true)));
    EXPECT_EQ(r.Table().MaxBet, 800);
    EXPECT_EQ(r.Table().MinBet, 50);
    EXPECT_FALSE(r.Table().MustAct);
    EXPECT_FALSE(r.Ctl("sendcoin").enabled);
    EXPECT_FALSE(r.Ctl("sendcoin").visible);
    for (const char* name : {"imgXuanZe", "Cash_other0", "Lab_max", "Lab_min", "zhutiao_img", "move_img"}) {
        EXPECT_FALSE(r.Ctl(name).visible) << name;
    }
    const Item& note = r.Ctl("wait_img");
    // The waiting note takes the place of the slider and, like the bet button, has to lie above
    // the other pictures.
    EXPECT_TRUE(note.visible);
    EXPECT_GT(note.z, r.Main().Find("cover")->z);
    ExpectAt(note, (1024 - note.width) / 2, 507);
    EXPECT_EQ(r.Table().Countdown, 25);
    ExpectClockCentred(r);
}

// A zero limit would allow an empty bet, so both limits are raised to 1, and the labels show the
// raised values.
TEST(BettingOpenTest, LimitsBelowOneBecomeOne) {
    RoundTable r;
    BettingOpen(r.client->view, r.client->table, betting_open::Read(BettingOpenFrame(0, 0, false)));
    EXPECT_EQ(r.Table().MaxBet, 1);
    EXPECT_EQ(r.Table().MinBet, 1);
    EXPECT_EQ(r.Ctl("Cash_other0").caption, u"1");
    EXPECT_EQ(r.Ctl("Lab_max").caption, u"1");
}

TEST(BettingOpenTest, ALimitOf2To31OrMoreIsClampedTo2To31Less1) {
    constexpr std::uint64_t kTooLarge = std::uint64_t{1} << 31;
    struct Case {
        std::uint64_t maxBet;
        std::uint64_t minBet;
    };
    // The limits arrive as 64-bit numbers. 2^40 has only zeros in its low 32 bits, so cutting it
    // down would give 0 instead of a large limit. The last case, 2^31 - 1, is the largest value
    // that passes unchanged, and the 5 shows that each limit is clamped by itself.
    const Case cases[] = {{kTooLarge, 5},
                          {5, kTooLarge},
                          {std::numeric_limits<std::uint64_t>::max(), 5},
                          {std::uint64_t{1} << 40, 5},
                          {kTooLarge - 1, kTooLarge - 1}};
    for (const Case& c : cases) {
        RoundTable r;
        // Goes through the dispatcher to show that an oversized limit does not end the program on
        // that path either.
        DispatchFrame(*r.client, BettingOpenFrame(c.maxBet, c.minBet, false));
        EXPECT_FALSE(r.fake.desktop.ProgramEnded()) << c.maxBet << " " << c.minBet;
        EXPECT_EQ(r.Table().MaxBet, c.maxBet == 5 ? 5 : 2147483647) << c.maxBet;
        EXPECT_EQ(r.Table().MinBet, c.minBet == 5 ? 5 : 2147483647) << c.minBet;
    }
}

TEST(BetPlacedTest, EachSeatsBetShowsBesideIt) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{800, 600}}) {
        for (int p = 0; p < kPositions; ++p) {
            RoundTable r(width, height);
            const double s = r.client->view.ScaleY;
            const double w = Width(r);
            BetPlaced(r.client->view, r.client->table, bet::Read(BetPlacedFrame(RoundTable::SeatOf(p), 1500)));
            // The own bet has a label of its own; Cash_other0 belongs to the slider and shows the
            // amount being chosen.
            const char* names[kPositions] = {"Lblyazhushu", "Cash_other1", "Cash_other2", "Cash_other3"};
            const Item& label = r.Ctl(names[p]);
            SCOPED_TRACE("width " + std::to_string(width) + " position " + std::to_string(p));
            EXPECT_EQ(label.caption, u"1500");
            EXPECT_TRUE(label.visible);
            EXPECT_GT(label.width, 0);
            // Each label is centred on its column using its own width, so it must be resized to
            // the new caption before it is moved. The columns are the middle of the table and 5/16
            // and 11/16 of its width.
            const double lefts[kPositions] = {(w - label.width) / 2, 5 * w / 16 - label.width / 2,
                                              (w - label.width) / 2, 11 * w / 16 - label.width / 2};
            const double tops[kPositions] = {472, 352, 220, 352};
            ExpectAt(label, lefts[p], tops[p] * s);
            // The waiting note appears only once the own bet is in; bets of other seats do not
            // bring it up.
            EXPECT_EQ(r.Ctl("wait_img").visible, p == 0);
        }
    }
}

// Bets are not clamped as the limits are: 2^40 shows as 1099511627776. The second bet replaces the
// caption and is not added to it.
TEST(BetPlacedTest, LargeBetsShowEveryDigit) {
    RoundTable r;
    BetPlaced(r.client->view, r.client->table,
              bet::Read(BetPlacedFrame(RoundTable::SeatOf(2), std::uint64_t{1} << 40)));
    EXPECT_EQ(r.Ctl("Cash_other2").caption, u"1099511627776");
    BetPlaced(r.client->view, r.client->table, bet::Read(BetPlacedFrame(RoundTable::SeatOf(2), 7)));
    EXPECT_EQ(r.Ctl("Cash_other2").caption, u"7");
}

// Where the five own cards lie after the deal, by control index. Index 0 is the rightmost card, so
// the lefts fall as the index grows, and all five share one top.
struct DealtPlaces {
    double lefts[5];
    double top;
};

TEST(DealHandTest, DealsTheOwnCardsAndOpensTheBullPick) {
    struct Case {
        int width;
        int height;
        DealtPlaces own;
    };
    // The step between cards scales from 20 to 15.625, and dealt cards keep their fractions,
    // unlike the anchors that are taken from them later.
    const Case cases[] = {{1024, 768, {{530, 510, 490, 470, 450}, 565}},
                          {800, 600, {{425, 409.375, 393.75, 378.125, 362.5}, 441.40625}}};
    for (const Case& c : cases) {
        RoundTable r(c.width, c.height);
        TableState& t = r.Table();
        // These values are left over from the phase before. The deal has to end the continue
        // countdown, empty the hint cards, stop the keep-alive timer and close the exit window.
        t.TurnCountdownOn = true;
        t.ContinueCountdownOn = true;
        t.CountdownDefault = 10;
        r.client->pick.HintCards = {0, 1, 2};
        r.client->transport.TimerKeepAlive->SetEnabled(true);
        r.client->view.frmExit.Show();
        r.Main().SetVisible(r.Ctl("ok", 1), true);
        r.Main().SetVisible(r.Ctl("wait_img"), true);
        const std::int64_t start = r.fake.time.TickMs();

        DealHand(*r.client, r.client->view, r.client->table, r.client->deal, r.client->pick, r.client->transport,
                 *r.client->TimerDcard, r.client->ports.waits, deal_hand::Read(DealFrame()));

        // The handler returns only after its own wait of at least 6 seconds. That wait lets the
        // timer play the deal, so no further time is advanced here before the cards are checked.
        EXPECT_GE(r.fake.time.TickMs() - start, 6000);
        for (int j = 0; j < 5; ++j) EXPECT_EQ(t.Seats[0].Cards[j].Code, kDealtHand[j]);
        EXPECT_EQ(t.Seats[0].CardCount, 5);
        for (int i = 0; i < 5; ++i) {
            const Item& card = r.Ctl("cardImage0", i);
            ExpectAt(card, c.own.lefts[i], c.own.top);
            EXPECT_TRUE(card.visible);
            EXPECT_TRUE(card.enabled);
            // The hand is laid out from the right: control 0 shows the fifth code and control 4
            // the first.
            EXPECT_EQ(card.pictureId, r.client->view.pictureIds.CardPicId[FaceCode(kDealtHand[4 - i])]) << i;
        }
        // Control 5 serves as the deck while the deal runs and has to be gone afterwards.
        EXPECT_FALSE(r.Ctl("cardImage0", 5).visible);
        EXPECT_FALSE(r.client->TimerDcard->Enabled());
        ExpectChoiceOffered(r, 2);
        ExpectChoiceOffered(r, 3);
        // The choice buttons must lie above the cards.
        EXPECT_GT(r.Ctl("Operation", 2).z, r.Ctl("cardImage0", 0).z);
        EXPECT_TRUE(t.MustAct);
        EXPECT_TRUE(t.ActionOpen);
        EXPECT_FALSE(t.ActionSent);
        EXPECT_TRUE(t.BullPickOpen);
        // Arms the capture of anchors, which the first hand shown after this deal will carry out.
        EXPECT_TRUE(t.CaptureCardHomes);
        EXPECT_TRUE(t.RoundActive);
        EXPECT_FALSE(t.FirstHandPending);
        EXPECT_FALSE(t.ContinueCountdownOn);
        EXPECT_EQ(r.client->pick.HintCards, (std::array<std::int16_t, 3>{-1, -1, -1}));
        EXPECT_EQ(r.Ctl("AnNiu", 2).pictureId, r.client->view.pictureIds.ButtonPicId[6]);
        EXPECT_FALSE(r.client->transport.TimerKeepAlive->Enabled());
        EXPECT_FALSE(r.client->view.frmExit.visible);
        EXPECT_FALSE(r.Ctl("ok", 1).visible);
        EXPECT_FALSE(r.Ctl("wait_img").visible);
        EXPECT_TRUE(t.TurnCountdownOn);
        EXPECT_EQ(t.Countdown, 25);
        ExpectClockCentred(r);
    }
}

TEST(DealHandTest, ACardCodeWithItsTopByteSetKeepsItsBits) {
    RoundTable r;
    // 0x80000301 is negative as a signed 32-bit number. It has to be stored bit for bit, without a
    // range check ending the program.
    const Frame frame = DealFrame({0x0101, 0x0201, static_cast<std::int32_t>(0x80000301u), 0x0D08, 0x1101});
    DealHand(*r.client, r.client->view, r.client->table, r.client->deal, r.client->pick, r.client->transport,
             *r.client->TimerDcard, r.client->ports.waits, deal_hand::Read(frame));
    EXPECT_FALSE(r.fake.desktop.ProgramEnded());
    EXPECT_EQ(static_cast<std::uint32_t>(r.Table().Seats[0].Cards[2].Code), 0x80000301u);
}

// Frames that arrive during the deal wait until the deal handler has returned: the deal's wait runs inside the
// pump's tick, so what happens meanwhile is sampled from inside it.
TEST(DealHandTest, ThePumpHandlesTheNextFrameOnlyAfterTheDeal) {
    RoundTable r;
    r.GoLive();
    r.Arrive(DealFrame());
    r.Arrive(HandShownFrame(RoundTable::SeatOf(1), 7));
    // shownType starts at -1, which no check expects, so a sample that was never taken fails. A 0
    // means that it was taken before the hand was handled.
    struct Sample {
        std::int64_t atMs;
        int dealStep = 0;
        std::int16_t shownType = -1;
    };
    // The samples fall in the middle of the deal, after the last card but still inside the
    // handler's wait, and after the handler has returned.
    Sample samples[] = {{3000}, {6050}, {6300}};
    for (Sample& sample : samples) {
        // The callback keeps a reference to its sample and runs during the Advance below, so the
        // array has to outlive that call.
        r.fake.time.At(sample.atMs, [&r, &sample] {
            sample.dealStep = r.client->deal.DealStep;
            sample.shownType = r.Table().ShownHand[1].HandType;
        });
    }
    r.fake.time.Advance(6400);
    EXPECT_LT(samples[0].dealStep, kDealDone);
    EXPECT_EQ(samples[0].shownType, 0);
    EXPECT_EQ(samples[1].dealStep, kDealDone);
    EXPECT_EQ(samples[1].shownType, 0);
    EXPECT_EQ(samples[2].shownType, 7);
    EXPECT_FALSE(r.fake.desktop.ProgramEnded());
}

TEST(HandShownTest, EachHandTurnsUpWithItsBullApartAndItsBadgeUnderIt) {
    struct Case {
        int position;
        std::uint8_t handType;
        double lefts[5];
        double top;
    };
    // After the deal the anchors are 530, 128, 530 and 870; the own step is 20, the others' 18.
    const Case cases[] = {{0, 7, {445, 465, 485, 525, 545}, 565},
                          {1, 11, {43, 61, 79, 97, 133}, 312},
                          {3, 5, {785, 803, 821, 857, 875}, 312},
                          {2, 0, {445, 463, 481, 499, 517}, 102},
                          {2, 13, {445, 463, 481, 499, 535}, 102}};
    for (const Case& c : cases) {
        SCOPED_TRACE("position " + std::to_string(c.position) + " type " + std::to_string(c.handType));
        RoundTable r;
        TableState& t = r.Table();
        DealHand(*r.client, r.client->view, r.client->table, r.client->deal, r.client->pick, r.client->transport,
                 *r.client->TimerDcard, r.client->ports.waits, deal_hand::Read(DealFrame()));
        // None of these codes was dealt, so the own hand too must show what this message brings
        // and not what the deal stored.
        const std::array<std::int32_t, 5> shown = {0x0508, 0x0604, 0x0702, 0x0801, 0x0908};
        HandShown(*r.client, r.client->view, r.client->table, r.client->deal, r.client->sounds, *r.client->TimerDcard,
                  r.client->ports.waits,
                  hand_shown::Read(HandShownFrame(RoundTable::SeatOf(c.position), c.handType, shown)));
        const SeatRecord& seat = t.Seats[c.position];
        const std::string cards = "cardImage" + std::to_string(c.position);
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(seat.Cards[j].Code, shown[j]);
            // The order of the hand and the order of the controls differ, so a card's control is
            // found through its ImageSlot.
            const Item& card = r.Ctl(cards, seat.Cards[j].ImageSlot);
            ExpectAt(card, c.lefts[j], c.top);
            EXPECT_TRUE(card.visible);
            EXPECT_EQ(card.pictureId, FaceCode(shown[j])) << j;
        }
        EXPECT_EQ(t.ShownHand[c.position].HandType, c.handType);
        const Item& badge = r.Ctl("img_paiType", c.position);
        const Item& first = r.Ctl(cards, 0);
        EXPECT_EQ(badge.pictureId, 900 + c.handType);
        EXPECT_TRUE(badge.visible);
        // The badge lines up with the left edge of control 2, and its bottom edge lies 20 above
        // the bottom of the cards.
        ExpectAt(badge, r.Ctl(cards, 2).left, first.top + first.height - badge.height - 20);
        // The first shown hand has used up the capture that the deal armed.
        EXPECT_FALSE(t.CaptureCardHomes);
        // The own cards can no longer be picked once the own hand is out.
        EXPECT_EQ(r.Ctl("cardImage0", 0).enabled, c.position != 0);
    }
}

// On a machine too busy to tick at the deal's pace the deal is still running when the first hand comes: the rest
// of the deal lands at once, so that hand turns up in its own place, and nothing flies any more.
TEST(HandShownTest, AHandShownBeforeTheDealHasPlayedOutLandsTheRestOfTheDealFirst) {
    RoundTable r;
    // A slower tick than the deal is made for, so the handler's wait ends before the last card has
    // landed. The ASSERT below confirms that the deal really is unfinished.
    r.client->TimerDcard->SetInterval(40);
    DealHand(*r.client, r.client->view, r.client->table, r.client->deal, r.client->pick, r.client->transport,
             *r.client->TimerDcard, r.client->ports.waits, deal_hand::Read(DealFrame()));
    ASSERT_LT(r.client->deal.DealStep, kDealDone);
    HandShown(*r.client, r.client->view, r.client->table, r.client->deal, r.client->sounds, *r.client->TimerDcard,
              r.client->ports.waits, hand_shown::Read(HandShownFrame(RoundTable::SeatOf(1), 11)));

    const TableState& t = r.Table();
    // 128 can only be read from a card that has landed, so the rest of the deal has to land before
    // the anchors are taken.
    EXPECT_EQ(t.Seats[1].CardHomeX, 128);
    const double lefts[] = {43, 61, 79, 97, 133};
    for (int j = 0; j < 5; ++j) ExpectAt(r.Ctl("cardImage1", t.Seats[1].Cards[j].ImageSlot), lefts[j], 312);
    const double ownLefts[] = {530, 510, 490, 470, 450};
    for (int i = 0; i < 5; ++i) {
        ExpectAt(r.Ctl("cardImage0", i), ownLefts[i], 565);
        // It was the left seat's hand that came out, so the own cards can still be picked.
        EXPECT_TRUE(r.Ctl("cardImage0", i).enabled) << i;
    }
    EXPECT_FALSE(r.Ctl("cardImage0", 5).visible) << "the deck";
    EXPECT_FALSE(r.client->TimerDcard->Enabled());
    // Long enough for a deal timer left running to move the cards again; they have to stay where
    // they were shown.
    r.fake.time.Advance(5000);
    for (int j = 0; j < 5; ++j) ExpectAt(r.Ctl("cardImage1", t.Seats[1].Cards[j].ImageSlot), lefts[j], 312);
}

// The anchors set by ResetTable, such as 500 and 430 for the own seat, are replaced here by the
// places of the dealt cards, 530 and 565.
TEST(HandShownTest, TheFirstShownHandTakesTheAnchorsFromTheDealtCards) {
    struct Case {
        int width;
        int height;
        std::int16_t homes[4][2];
        double ownLefts[5];
    };
    const Case cases[] = {{1024, 768, {{530, 565}, {128, 312}, {530, 102}, {870, 312}}, {445, 465, 485, 525, 545}},
                          // The left hand is anchored on item 3 at the small factor, 94.875 rounded.
                          {800, 600, {{425, 441}, {95, 244}, {425, 80}, {680, 244}}, {359, 374, 389, 419, 434}}};
    for (const Case& c : cases) {
        RoundTable r(c.width, c.height);
        TableState& t = r.Table();
        DealHand(*r.client, r.client->view, r.client->table, r.client->deal, r.client->pick, r.client->transport,
                 *r.client->TimerDcard, r.client->ports.waits, deal_hand::Read(DealFrame()));
        HandShown(*r.client, r.client->view, r.client->table, r.client->deal, r.client->sounds, *r.client->TimerDcard,
                  r.client->ports.waits, hand_shown::Read(HandShownFrame(RoundTable::SeatOf(0), 3)));
        for (int p = 0; p < kPositions; ++p) {
            EXPECT_EQ(t.Seats[p].CardHomeX, c.homes[p][0]) << c.width << " " << p;
            EXPECT_EQ(t.Seats[p].CardHomeY, c.homes[p][1]) << c.width << " " << p;
        }
        for (int j = 0; j < 5; ++j) {
            ExpectAt(r.Ctl("cardImage0", t.Seats[0].Cards[j].ImageSlot), c.ownLefts[j], c.homes[0][1]);
        }
        // Later hands keep these anchors even when cards have moved since.
        r.Main().Move(r.Ctl("cardImage3", 2), 10, 10);
        // Card 2 of the right seat now lies at 10, 10. If this second hand took the anchors again,
        // the right seat's anchor could follow the moved card.
        HandShown(*r.client, r.client->view, r.client->table, r.client->deal, r.client->sounds, *r.client->TimerDcard,
                  r.client->ports.waits, hand_shown::Read(HandShownFrame(RoundTable::SeatOf(3), 0)));
        EXPECT_EQ(t.Seats[3].CardHomeX, c.homes[3][0]);
    }
}

TEST(HandShownTest, EachShownHandClearsTheRecordsOfTheOthers) {
    RoundTable r;
    TableState& t = r.Table();
    DealHand(*r.client, r.client->view, r.client->table, r.client->deal, r.client->pick, r.client->transport,
             *r.client->TimerDcard, r.client->ports.waits, deal_hand::Read(DealFrame()));
    HandShown(*r.client, r.client->view, r.client->table, r.client->deal, r.client->sounds, *r.client->TimerDcard,
              r.client->ports.waits, hand_shown::Read(HandShownFrame(RoundTable::SeatOf(1), 12)));
    // Grouped follows the order of the hand: 1 for a card of the bull, 0 for one set apart. Type
    // 12 groups four cards, type 9 below only three.
    EXPECT_EQ(t.ShownHand[1].Grouped, (std::array<std::int16_t, 5>{1, 1, 1, 1, 0}));
    EXPECT_EQ(t.ShownHand[1].HandType, 12);
    HandShown(*r.client, r.client->view, r.client->table, r.client->deal, r.client->sounds, *r.client->TimerDcard,
              r.client->ports.waits, hand_shown::Read(HandShownFrame(RoundTable::SeatOf(2), 9)));
    // Only the last shown hand has a filled record, so code that needs an earlier hand's type or
    // grouping has to read it before the next one arrives.
    EXPECT_EQ(t.ShownHand[1].Grouped, (std::array<std::int16_t, 5>{}));
    EXPECT_EQ(t.ShownHand[1].HandType, 0);
    EXPECT_EQ(t.ShownHand[2].Grouped, (std::array<std::int16_t, 5>{1, 1, 1, 0, 0}));
    EXPECT_EQ(t.ShownHand[2].HandType, 9);
    // The first hand's cards and badge stay where they were shown.
    EXPECT_TRUE(r.Ctl("img_paiType", 1).visible);
}

TEST(HandShownTest, ATypeAbove13GroupsNothingButIsKept) {
    RoundTable r;
    TableState& t = r.Table();
    DealHand(*r.client, r.client->view, r.client->table, r.client->deal, r.client->pick, r.client->transport,
             *r.client->TimerDcard, r.client->ports.waits, deal_hand::Read(DealFrame()));
    HandShown(*r.client, r.client->view, r.client->table, r.client->deal, r.client->sounds, *r.client->TimerDcard,
              r.client->ports.waits, hand_shown::Read(HandShownFrame(RoundTable::SeatOf(3), 14)));
    EXPECT_EQ(t.ShownHand[3].HandType, 14);
    EXPECT_EQ(t.ShownHand[3].Grouped, (std::array<std::int16_t, 5>{}));
    // With nothing grouped the cards run on in even steps of 18 from 870 - 85 = 785, with no gap.
    const double lefts[5] = {785, 803, 821, 839, 857};
    for (int j = 0; j < 5; ++j) ExpectAt(r.Ctl("cardImage3", t.Seats[3].Cards[j].ImageSlot), lefts[j], 312);
}

TEST(HandShownTest, ACardCodeWithItsTopByteSetIsShownWithoutEndingTheTable) {
    RoundTable r;
    const Frame frame = HandShownFrame(RoundTable::SeatOf(2), 3,
                                       {0x0101, 0x0201, 0x0301, 0x0D08, static_cast<std::int32_t>(0xFF001101u)});
    DispatchFrame(*r.client, frame);
    EXPECT_FALSE(r.fake.desktop.ProgramEnded());
    // Ending the table would bring the lobby window back, so this rules out that path as well as
    // the end of the program.
    EXPECT_FALSE(r.fake.lobby.RestoreSent());
}

TEST(BankerCallTest, ARoundTagOf2To31OrMoreIsKeptUnsigned) {
    // The first value is the smallest that no longer fits a signed 32-bit number, and the last has
    // all bits set. Each has to come back unchanged from the unsigned field.
    for (std::uint32_t tag : {0x80000000u, 0xC0573412u, 0xFFFFFFFFu}) {
        RoundTable r;
        DispatchFrame(*r.client, BankerCallFrame(RoundTable::SeatOf(1), 0, tag));
        EXPECT_FALSE(r.fake.desktop.ProgramEnded()) << tag;
        EXPECT_EQ(r.Table().RoundTag, tag);
    }
}

}  // namespace
}  // namespace tandrel
