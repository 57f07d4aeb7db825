/*
 * Drives the player's side of a bull round: clicking cards up and down, asking for a hint, showing
 * the hand and answering the banker question. Tests that need a hand deal it with StartPick or
 * DealOwnHand, call one of the table functions on the shared client, then read back the controls,
 * the TableState flags and the queued frames. StartPick has to come before Raise, since it deals
 * the cards lying down and empties the queue that OnlyFrame later reads.
 */
#include "table/bull_picking.h"

#include <gtest/gtest.h>

#include <optional>

#include "action_fixture.h"
#include "rules/hand_rules.h"
#include "wire/outgoing.h"

namespace tandrel {
namespace {

constexpr int kLeft = 1;
constexpr int kRight = 2;

// Ids 10..14. Cards 2, 3, 4 (2 + 3 + 5) make the bull; 7 + 9 leave bull six.
constexpr std::array<std::int32_t, 5> kBullHand = {Card(7, 10), Card(9, 11), Card(2, 12), Card(3, 13), Card(5, 14)};
// Four fives and a two.
constexpr std::array<std::int32_t, 5> kBombHand = {Card(5, 20, 1), Card(2, 21), Card(5, 22, 2), Card(5, 23, 4),
                                                   Card(5, 24, 8)};
// No three of ace, ace, two, two, four sum to a multiple of ten.
constexpr std::array<std::int32_t, 5> kNoBullHand = {Card(1, 30), Card(1, 31, 2), Card(2, 32), Card(2, 33, 2),
                                                     Card(4, 34)};

// Starts with the pick open, the clock running and the choices visible, so that a check for
// something closed or hidden sees a real change.
class BullPickingTest : public ActionFixture {
protected:
    BullPickingTest() {
        TableState& t = Table();
        t.BullPickOpen = true;
        t.TurnCountdownOn = true;
        // 12 differs from the default of 25, so a test can tell a countdown put back to its
        // default from one left where it was.
        t.Countdown = 12;
        t.CountdownDefault = 25;
        for (int k = 0; k < 4; ++k) {
            Main().SetVisible(Ctl("Operation", k), true);
            client->pick.OperationActive[k] = true;
        }
        Main().SetVisible(Ctl("Time_Img"), true);
        Main().SetVisible(Ctl("Number"), true);
    }

    // A fresh pick over the hand: every card down, the choices shown, the clock running.
    void StartPick(const std::array<std::int32_t, 5>& hand, std::int16_t countdown) {
        TableState& t = Table();
        DealOwnHand(hand);
        // The loops below reuse one client for many hands, so what an earlier show or choice
        // closed or hid is set back here; a stale ActionOpen of false would block the next press.
        t.HandCategory = 0;
        t.ActionSent = false;
        t.SessionLive = true;
        t.ActionOpen = true;
        t.BullPickOpen = true;
        t.TurnCountdownOn = true;
        t.Countdown = countdown;
        for (int k = 0; k < 4; ++k) {
            Main().SetVisible(Ctl("Operation", k), true);
            Main().SetEnabled(Ctl("Operation", k), true);
        }
        Prompt().Hide();
        // The result is not needed: reading the queue empties it, so frames from an earlier case
        // do not reach the next OnlyFrame.
        QueuedFrames();
    }

    // Empties the send queue and returns its frame, or nullopt when nothing was sent. A second
    // frame is recorded as a failure but the first is still returned; the check is an EXPECT
    // because gtest's ASSERT macros need a function returning void.
    std::optional<Frame> OnlyFrame() {
        const std::vector<Frame> frames = QueuedFrames();
        EXPECT_LE(frames.size(), 1u);
        if (frames.empty()) return std::nullopt;
        return frames[0];
    }

    // One visible or enabled button is enough for true, so a false result means that all four are
    // both hidden and disabled.
    bool ChoicesShown() {
        for (int k = 0; k < 4; ++k) {
            if (Ctl("Operation", k).visible || Ctl("Operation", k).enabled) return true;
        }
        return false;
    }
};

TEST_F(BullPickingTest, LeftClickRaisesAFifthOfTheHeightAndASecondLowers) {
    DealOwnHand(kBullHand);
    Main().SetVisible(Ctl("img_paiType", 0), true);
    const double left = OwnCard(1).left;
    OwnCardMouseDown(client->view, client->table, client->pick, client->transport, client->sounds, OwnCard(1).index,
                     kLeft);
    // A raise moves the card up from CardBaseTop by a fifth of its height of 96, that is 19.2;
    // left and height stay as they were.
    EXPECT_DOUBLE_EQ(OwnCard(1).top, Table().CardBaseTop - 96.0 / 5);
    EXPECT_DOUBLE_EQ(OwnCard(1).left, left);
    EXPECT_DOUBLE_EQ(OwnCard(1).height, 96);
    EXPECT_FALSE(Ctl("img_paiType", 0).visible);
    EXPECT_FALSE(Raised(0));
    OwnCardMouseDown(client->view, client->table, client->pick, client->transport, client->sounds, OwnCard(1).index,
                     kLeft);
    EXPECT_DOUBLE_EQ(OwnCard(1).top, Table().CardBaseTop);
    OwnCardMouseDown(client->view, client->table, client->pick, client->transport, client->sounds, OwnCard(1).index,
                     kLeft);
    EXPECT_TRUE(Raised(1));
}

TEST_F(BullPickingTest, LeftClickOnAPictureThatHoldsNoOwnCardDoesNothing) {
    DealOwnHand(kBullHand);
    Table().Seats[0].CardCount = 3;  // cards 3 and 4 are not dealt yet
    OwnCardMouseDown(client->view, client->table, client->pick, client->transport, client->sounds, OwnCard(4).index,
                     kLeft);
    OwnCardMouseDown(client->view, client->table, client->pick, client->transport, client->sounds, 9, kLeft);
    for (int j = 0; j < 5; ++j) EXPECT_FALSE(Raised(j)) << j;
}

TEST_F(BullPickingTest, ShowingTheHandChecksThePickAgainstTheHand) {
    struct Case {
        const char* what;
        std::array<std::int32_t, 5> hand;
        std::vector<int> raised;
        std::int16_t countdown;
        std::u16string prompt;         // empty: no prompt
        std::optional<int> sentValue;  // nullopt: nothing sent
        // Expected card ids in frame order: the raised cards in hand order, then the rest in hand
        // order.
        std::array<std::uint8_t, 5> ids;
    };
    // For the bull hand 7 + 9 = 16 leaves the value 6, sent when 2, 3 and 5 are up. Two raised
    // cards with 12 left on the clock bring the prompt and no frame, but at countdown 0 they go
    // out with value 0. Three wrong cards, 7 + 9 + 2 = 18, are sent as 0 without a prompt. The
    // bomb needs its four fives raised and is sent as 13; the hand without a bull goes out as 0
    // whatever is up.
    const Case cases[] = {
        {"bull", kBullHand, {2, 3, 4}, 12, u"", 6, {12, 13, 14, 10, 11}},
        {"bull, raised cards in hand order", kBullHand, {4, 2, 3}, 12, u"", 6, {12, 13, 14, 10, 11}},
        {"two of a bull", kBullHand, {2, 3}, 12, u"你手上有牛，请点起3张组成牛！", std::nullopt, {}},
        {"two of a bull at expiry", kBullHand, {2, 3}, 0, u"", 0, {12, 13, 10, 11, 14}},
        {"three that are no bull", kBullHand, {0, 1, 2}, 12, u"", 0, {10, 11, 12, 13, 14}},
        {"three of a bomb", kBombHand, {0, 2, 3}, 12, u"你手上有炸弹，请点起4张组成炸弹！", std::nullopt, {}},
        {"bomb", kBombHand, {0, 2, 3, 4}, 12, u"", 13, {20, 22, 23, 24, 21}},
        {"no bull, nothing raised", kNoBullHand, {}, 12, u"", 0, {30, 31, 32, 33, 34}},
        {"no bull, whatever is raised", kNoBullHand, {1, 4}, 12, u"", 0, {31, 34, 30, 32, 33}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartPick(c.hand, c.countdown);
        // Cards go up one at a time in the listed order, so the second row raises card 4 before 2
        // and 3 while its ids still come out in hand order.
        for (int j : c.raised) Raise({j});
        OperationClick(client->view, client->table, client->pick, client->transport, client->sounds, 2);

        const std::optional<Frame> frame = OnlyFrame();
        EXPECT_EQ(Prompt().visible, !c.prompt.empty());
        if (!c.prompt.empty()) {
            EXPECT_EQ(PromptLine("Label1"), c.prompt);
        }
        EXPECT_FALSE(Table().BullPickOpen) << "the button closes the pick";
        // An ASSERT, because the lines below read both optionals; a mismatch ends the whole test
        // here instead of dereferencing an empty one.
        ASSERT_EQ(frame.has_value(), c.sentValue.has_value());
        if (!frame) {
            // With no frame sent the turn goes on: clock, open action and buttons stay, so the
            // player can correct the raise.
            EXPECT_TRUE(Table().TurnCountdownOn);
            EXPECT_TRUE(Table().ActionOpen);
            EXPECT_TRUE(ChoicesShown());
            continue;
        }
        EXPECT_EQ((*frame)[offset::kType], 7);
        EXPECT_EQ((*frame)[offset::kSeat], kOwnSeat);
        EXPECT_EQ((*frame)[offset::kParam11], *c.sentValue);
        EXPECT_EQ((*frame)[offset::kParam15], 0);
        EXPECT_EQ((*frame)[offset::kKeptPair], 0x12);
        const std::array<std::uint8_t, 5> ids{(*frame)[16], (*frame)[17], (*frame)[18], (*frame)[19], (*frame)[20]};
        EXPECT_EQ(ids, c.ids);
        EXPECT_FALSE(Table().TurnCountdownOn);
        EXPECT_FALSE(Ctl("Time_Img").visible);
        EXPECT_FALSE(Ctl("Number").visible);
        EXPECT_FALSE(ChoicesShown());
        // Only a bull or better closes the turn; a hand shown as nothing leaves it to the countdown's expiry.
        EXPECT_EQ(Table().ActionOpen, *c.sentValue == 0);
    }
}

TEST_F(BullPickingTest, AHandWithNoBullMarksTheActionSent) {
    StartPick(kNoBullHand, 12);
    ShowHand(client->view, client->table, client->pick, client->transport, client->sounds);
    // StartPick cleared the flag, so this show of a hand without a bull has set it; the bull shown
    // below leaves it false.
    EXPECT_TRUE(Table().ActionSent);
    StartPick(kBullHand, 12);
    Raise({2, 3, 4});
    ShowHand(client->view, client->table, client->pick, client->transport, client->sounds);
    EXPECT_FALSE(Table().ActionSent);
    EXPECT_EQ(Table().Countdown, 25);
}

TEST_F(BullPickingTest, AShowAfterTheTurnClosedSendsNothing) {
    StartPick(kBullHand, 12);
    // The raised cards are a valid bull, so the closed turn alone keeps the frame back; the
    // buttons are taken away all the same.
    Table().ActionOpen = false;
    Raise({2, 3, 4});
    ShowHand(client->view, client->table, client->pick, client->transport, client->sounds);
    EXPECT_FALSE(OnlyFrame().has_value());
    EXPECT_FALSE(ChoicesShown());
}

TEST_F(BullPickingTest, RightClickShowsTheHandOnlyWhileThePickIsOpen) {
    StartPick(kBullHand, 12);
    Raise({2, 3, 4});
    Table().BullPickOpen = false;  // as after the show button
    OwnCardMouseDown(client->view, client->table, client->pick, client->transport, client->sounds, OwnCard(0).index,
                     kRight);
    EXPECT_FALSE(OnlyFrame().has_value());
    Table().BullPickOpen = true;
    OwnCardMouseDown(client->view, client->table, client->pick, client->transport, client->sounds, OwnCard(0).index,
                     kRight);
    const std::optional<Frame> frame = OnlyFrame();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ((*frame)[offset::kParam11], 6);
    EXPECT_TRUE(Raised(2)) << "a right click does not raise";
    EXPECT_FALSE(Raised(0));
}

TEST_F(BullPickingTest, HintRaisesWhatTheHandCanFormAndLowersTheRest) {
    struct Case {
        const char* what;
        std::array<std::int32_t, 5> hand;
        std::array<bool, 5> raised;
    };
    const Case cases[] = {
        {"bull", kBullHand, {false, false, true, true, true}},
        {"bomb", kBombHand, {true, false, true, true, true}},
        {"five court cards",
         {Card(11, 1), Card(12, 2), Card(13, 3), Card(10, 4), Card(11, 5, 2)},
         {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartPick(c.hand, 12);
        // Raised first so that the hint has something to undo: the bull needs both cards lowered,
        // the bomb keeps card 0 and lowers card 1, and the court cards keep both.
        Raise({0, 1});
        OperationClick(client->view, client->table, client->pick, client->transport, client->sounds, 3);
        for (int j = 0; j < 5; ++j) EXPECT_EQ(Raised(j), c.raised[j]) << j;
        EXPECT_FALSE(Ctl("img_paiType", 0).visible);
        EXPECT_TRUE(OnlyFrame() == std::nullopt);
        EXPECT_TRUE(Table().ActionOpen);
        EXPECT_TRUE(ChoicesShown());
    }
}

TEST_F(BullPickingTest, HintOnAHandWithNoBullLowersAllAndShowsTheBadgeUnderTheHand) {
    StartPick(kNoBullHand, 12);
    Raise({1, 3});
    Hint(client->view, client->table, client->pick, client->sounds);
    for (int j = 0; j < 5; ++j) EXPECT_FALSE(Raised(j)) << j;
    const Item& badge = Ctl("img_paiType", 0);
    EXPECT_TRUE(badge.visible);
    EXPECT_EQ(badge.pictureId, 900);
    EXPECT_DOUBLE_EQ(badge.left, OwnCard(2).left);
    // The badge's lower edge lies 20 above that of the cards: its top plus its height comes to the
    // card's top + 96 - 20, or 76 below the card's top.
    EXPECT_DOUBLE_EQ(badge.top, OwnCard(0).top + 96 - badge.height - 20);
    for (const Item& item : Main().Items()) EXPECT_LE(item.z, badge.z) << item.name;
    EXPECT_EQ(client->pick.HintCards, (std::array<std::int16_t, 3>{-1, -1, -1}));
}

TEST_F(BullPickingTest, BankerChoiceQueuesTheChoiceAndClosesTheTurn) {
    // Distinct numbers let the last check of the loop tell which slot the picture came from: after
    // either choice button 1 shows slot 3, thus 703.
    client->view.pictureIds.OperationPicId[0] = 700;
    client->view.pictureIds.OperationPicId[3] = 703;
    for (int choice : {0, 1}) {
        SCOPED_TRACE(choice);
        StartPick(kBullHand, 12);
        Table().ActionSent = false;
        ShowPrompt(client->view, u"x");
        OperationClick(client->view, client->table, client->pick, client->transport, client->sounds, choice);
        const std::optional<Frame> frame = OnlyFrame();
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(*frame, [&] {
            // The builder is given just seat and choice, so the pair that the sent frame carries
            // is filled in here before the whole frames are compared.
            Frame expected = BankerChoiceFrame(kOwnSeat, static_cast<std::uint8_t>(choice));
            expected[offset::kKeptPair] = 0x12;
            expected[offset::kKeptPair + 1] = 0x34;
            return expected;
        }());
        EXPECT_EQ((*frame)[offset::kType], 3);
        EXPECT_EQ((*frame)[offset::kParam11], choice);
        EXPECT_TRUE(Table().ActionSent);
        EXPECT_FALSE(Table().ActionOpen);
        EXPECT_FALSE(Table().TurnCountdownOn);
        EXPECT_EQ(Table().Countdown, 25);
        EXPECT_FALSE(Ctl("Time_Img").visible);
        EXPECT_FALSE(Prompt().visible);
        EXPECT_FALSE(ChoicesShown());
        for (int k = 0; k < 4; ++k) EXPECT_FALSE(client->pick.OperationActive[k]) << k;
        EXPECT_EQ(Ctl("Operation", 1).pictureId, 703);
    }
}

TEST_F(BullPickingTest, ChoicesDoNothingUnlessTheTurnIsOpenOnALiveTable) {
    struct Case {
        bool live;
        bool open;
        int index;
    };
    // A dead session, a closed turn, and an index just past either end of the buttons 0 to 3: each
    // stops the click before anything is queued or hidden.
    for (const Case& c : {Case{false, true, 1}, Case{true, false, 1}, Case{true, true, 4}, Case{true, true, -1}}) {
        StartPick(kBullHand, 12);
        Table().SessionLive = c.live;
        Table().ActionOpen = c.open;
        OperationClick(client->view, client->table, client->pick, client->transport, client->sounds, c.index);
        EXPECT_TRUE(QueuedFrames().empty());
        EXPECT_TRUE(ChoicesShown());
    }
}

TEST_F(BullPickingTest, PromptShowsOneLineCentredOnTheTable) {
    ShowPrompt(client->view, u"第一");
    // Text left in the second label must be gone after the next prompt, which fills Label1 and
    // blanks Label2.
    Prompt().SetCaption(*Prompt().Find("Label2"), u"旧的");
    ShowPrompt(client->view, u"第二");
    EXPECT_EQ(PromptLine("Label1"), u"第二");
    EXPECT_EQ(PromptLine("Label2"), u"");
    const Form& main = Main();
    EXPECT_EQ(Prompt().width, 5220);
    EXPECT_EQ(Prompt().height, 945);
    EXPECT_EQ(Prompt().left, main.left + (main.width - 5220) / 2);
    EXPECT_EQ(Prompt().top, main.top + (main.height - 945) / 2);
    EXPECT_TRUE(Prompt().visible);
    EXPECT_EQ(Prompt().Find("Label1")->foreColor, 0xC00000u);
}

}  // namespace
}  // namespace tandrel
