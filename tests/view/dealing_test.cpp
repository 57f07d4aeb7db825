/*
 * Checks how cards are dealt, turned face up and labelled, and how the seat-change banner runs, on
 * a table built over fake time, windows and web panes. Some tests run the whole deal through its
 * timer and 6 s wait; others call DealTick directly, after PrepareDeal and with DealStep set to 1,
 * to stop at a chosen landing. The step counter carries the deal from card to card, and the
 * results are read from the view items: place, picture, visibility and stacking order. RevealHand
 * and ShowHandType then work on the hands and types stored in the table.
 */
#include "view/dealing.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "deal_fixture.h"
#include "launch/client.h"
#include "rules/card_code.h"

namespace tandrel {
namespace {

// Where the deal leaves the cards: lefts of items 0..4 and the top of each position.
struct DealtPlaces {
    // Indexed by position, then item. Items of positions 0 and 2 run from right to left, those of
    // 1 and 3 from left to right.
    double lefts[4][5];
    double tops[4];
};

// The middle item of a finished hand lies where that position's first card landed: 490, 88, 490
// and 870. The hand has spread 40 pixels to either side of it.
constexpr DealtPlaces kLargePlaces{
    {{530, 510, 490, 470, 450}, {48, 68, 88, 108, 128}, {530, 510, 490, 470, 450}, {830, 850, 870, 890, 910}},
    {565, 312, 102, 312}};
// Not simply the large table times 0.78125. The tops, the gap (20 becomes 15.625) and the lefts of
// position 3 scale, but positions 0 and 2 start at 425 and position 1 keeps its 48.
constexpr DealtPlaces kSmallPlaces{{{425, 409.375, 393.75, 378.125, 362.5},
                                    {48, 63.625, 79.25, 94.875, 110.5},
                                    {425, 409.375, 393.75, 378.125, 362.5},
                                    {648.4375, 664.0625, 679.6875, 695.3125, 710.9375}},
                                   {441.40625, 243.75, 79.6875, 243.75}};

// The places are held by reference, so they must outlive the entry, as the two namespace constants
// do.
struct Screen {
    int width;
    int height;
    const DealtPlaces& places;
};
const Screen kScreens[] = {{1024, 768, kLargePlaces}, {800, 600, kSmallPlaces}};

TEST(DealTest, EveryCardLandsAtItsPlaceWhoeverIsBankerAndTheOwnHandEndsFaceUpAndClickable) {
    for (const Screen& screen : kScreens) {
        for (int banker = 0; banker < 4; ++banker) {
            SCOPED_TRACE("screen " + std::to_string(screen.width) + " banker " + std::to_string(banker));
            DealTable t(screen.width, screen.height);
            t.SetHand(0, kOwnHand);
            // Returns after the wait of 6 s in fake time, so the checks below see the finished
            // deal with the own hand already turned up.
            t.Deal(banker);
            for (int p = 0; p < 4; ++p) {
                for (int i = 0; i < 5; ++i) {
                    const Item& card = t.CardItem(p, i);
                    ExpectPlace(card, screen.places.lefts[p][i], screen.places.tops[p]);
                    EXPECT_TRUE(card.visible);
                    EXPECT_EQ(card.enabled, p == 0);
                }
            }
            for (int p = 1; p < 4; ++p) EXPECT_EQ(t.CardItem(p, 0).pictureId, 18) << p;
            // Card j of the own hand shows on item 4 - j, so card 0 is on the left.
            for (int j = 0; j < 5; ++j) {
                // The expected picture goes through the view's picture table because the small
                // screen draws a face with another picture number than the large one.
                EXPECT_EQ(t.CardItem(0, 4 - j).pictureId, t.client->view.pictureIds.CardPicId[FaceCode(kOwnHand[j])])
                    << j;
                EXPECT_EQ(t.client->table.Seats[0].Cards[j].ImageSlot, 4 - j);
            }
            EXPECT_EQ(t.client->deal.DealStep, kDealDone);
            EXPECT_FALSE(t.client->TimerDcard->Enabled());
            // Item 5 of position 0 is the deck, not a card of the hand; closing the deal hides it.
            EXPECT_FALSE(t.CardItem(0, 5).visible);
            EXPECT_FALSE(t.fake.desktop.ProgramEnded());
        }
    }
}

// Deal does not return before its wait is over, so the state in between is recorded by callbacks
// on the fake clock. On this table 235 ticks land the cards and one more closes the deal;
// finishing between 3400 and 3600 ms puts a tick at about 15 ms.
TEST(DealTest, TheDealPlaysInAboutThreeAndAHalfSecondsInsideTheSixSecondWait) {
    DealTable t(1024, 768);
    t.SetHand(0, kOwnHand);
    struct Sample {
        std::int64_t atMs;
        int step = 0;
        bool running = false;
    };
    // The callbacks keep references to these elements, so the vector must not grow once they are
    // registered.
    std::vector<Sample> samples = {{15}, {3400}, {3600}};
    const std::int64_t start = t.fake.time.TickMs();
    for (Sample& sample : samples) {
        t.fake.time.At(start + sample.atMs, [&t, &sample] {
            sample.step = t.client->deal.DealStep;
            sample.running = t.client->TimerDcard->Enabled();
        });
    }
    t.Deal(0);
    EXPECT_EQ(t.client->TimerDcard->Interval(), kDealTickMs);
    EXPECT_EQ(samples[0].step, 1);  // the first card has only begun to fly
    EXPECT_TRUE(samples[0].running);
    EXPECT_LT(samples[1].step, kDealDone);
    EXPECT_TRUE(samples[1].running);
    EXPECT_EQ(samples[2].step, kDealDone);
    EXPECT_FALSE(samples[2].running);
    EXPECT_EQ(t.fake.time.WaitLog().front(), 6);
    // The cards are down long before this, yet the caller still gets the full wait.
    EXPECT_GE(t.fake.time.TickMs() - start, 6000);
}

// Counts the ticks until the last card lands, then the one more that closes the deal.
TEST(DealTest, AllTwentyCardsLandIn235TicksAtFactorOneAndOneMoreTickClosesTheDeal) {
    struct Case {
        const Screen& screen;
        int banker;
        int ticksToLand;
    };
    const Case cases[] = {{kScreens[0], 0, 235},
                          {kScreens[0], 1, 235},
                          {kScreens[0], 2, 235},
                          {kScreens[0], 3, 235},
                          {kScreens[1], 0, 231},
                          {kScreens[1], 2, 231},
                          // Served first, the left position's first card tests its own limit: one more step.
                          {kScreens[1], 1, 232}};
    for (const Case& c : cases) {
        DealTable t(c.screen.width, c.screen.height);
        PrepareDeal(t.client->view);
        t.client->deal.DealStep = 1;
        t.client->TimerDcard->SetEnabled(true);
        int ticks = 0;
        // The cap turns a deal that never finishes into a wrong count instead of an endless loop.
        while (t.client->deal.DealStep != kDealDone && ticks < 1000) {
            DealTick(*t.client, t.client->view, t.client->deal, *t.client->TimerDcard, c.banker);
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticksToLand) << c.screen.width << " banker " << c.banker;
        // The last landing leaves the timer running and the deck in view; the extra tick below is
        // what stops the one and hides the other.
        EXPECT_TRUE(t.client->TimerDcard->Enabled());
        EXPECT_TRUE(t.CardItem(0, 5).visible);
        DealTick(*t.client, t.client->view, t.client->deal, *t.client->TimerDcard, c.banker);
        EXPECT_FALSE(t.client->TimerDcard->Enabled());
        EXPECT_FALSE(t.CardItem(0, 5).visible);
        EXPECT_FALSE(t.CardItem(0, 5).enabled);
    }
}

// The card starts at top 312 and falls 30 per tick. Eight steps bring it to 552 and the ninth to
// 582, already past 565, so the tenth tick pulls it back to 565 and moves DealStep on to the
// second card.
TEST(DealTest, TheOwnFirstCardFliesNineStepsDownAndSnapsTo565OnTheTenth) {
    DealTable t(1024, 768);
    PrepareDeal(t.client->view);
    t.client->deal.DealStep = 1;
    const Item& card = t.CardItem(0, 0);
    EXPECT_FALSE(card.visible);
    ExpectPlace(card, 480, 312);
    for (int move = 1; move <= 9; ++move) {
        DealTick(*t.client, t.client->view, t.client->deal, *t.client->TimerDcard, 0);
        EXPECT_DOUBLE_EQ(card.top, 312 + 30 * move);
        EXPECT_TRUE(card.visible);
        EXPECT_EQ(t.client->deal.DealStep, 1);
    }
    DealTick(*t.client, t.client->view, t.client->deal, *t.client->TimerDcard, 0);
    // Landing also fixes the left edge at 490, ten pixels to the right of the deck's 480.
    ExpectPlace(card, 490, 565);
    EXPECT_EQ(t.client->deal.DealStep, 2);
}

// Runs the deal until `landings` cards have landed and answers, per landing, the position whose card landed:
// one card flies at a time and shows from its first step, so it is the position with one more card showing.
std::vector<int> LandingPositions(DealTable& t, int banker, int landings) {
    // Counts the visible hand cards per position. The deck, item 5, is left out because it shows
    // throughout the deal and belongs to no hand.
    const auto showing = [&t] {
        std::array<int, 4> count{};
        for (int p = 0; p < 4; ++p) {
            for (int i = 0; i < 5; ++i) count[p] += t.CardItem(p, i).visible ? 1 : 0;
        }
        return count;
    };
    PrepareDeal(t.client->view);
    t.client->deal.DealStep = 1;
    std::vector<int> order;
    std::array<int, 4> before = showing();
    // At most 20 landings may be asked for, four hands of five cards; with more the loop would
    // wait for a card that never comes.
    while (static_cast<int>(order.size()) < landings) {
        const int step = t.client->deal.DealStep;
        DealTick(*t.client, t.client->view, t.client->deal, *t.client->TimerDcard, banker);
        // DealStep moves on only when a card lands, so an unchanged step means the card is still
        // in flight and there is nothing to record.
        if (t.client->deal.DealStep == step) continue;
        const std::array<int, 4> after = showing();
        for (int p = 0; p < 4; ++p) {
            if (after[p] != before[p]) order.push_back(p);
        }
        before = after;
    }
    return order;
}

TEST(DealTest, CardsGoFromTheBankerRoundTheTableAndFillTheItemsInRounds) {
    DealTable t(1024, 768);
    // The position number falls by one per card and wraps from 0 to 3, so banker 2 gives 2, 1, 0,
    // 3.
    EXPECT_EQ(LandingPositions(t, 2, 4), (std::vector<int>{2, 1, 0, 3}));
    // After the first round every position holds item 0 and none item 1 yet.
    for (int p = 0; p < 4; ++p) {
        EXPECT_TRUE(t.CardItem(p, 0).visible) << p;
        EXPECT_FALSE(t.CardItem(p, 1).visible) << p;
    }
    // A second table is needed because the first is already four cards into its deal. Eight
    // landings from banker 1 show that the next round repeats the order of the first.
    DealTable u(1024, 768);
    EXPECT_EQ(LandingPositions(u, 1, 8), (std::vector<int>{1, 0, 3, 2, 1, 0, 3, 2}));
}

TEST(DealTest, TheSideFirstCardsStopAt870AndSnapTo88) {
    DealTable t(1024, 768);
    PrepareDeal(t.client->view);
    // DealStep starts at 1 and grows by one per landing, so the loop below, which ends at 5, stops
    // after one card for each of the four positions.
    t.client->deal.DealStep = 1;
    while (t.client->deal.DealStep < 5) DealTick(*t.client, t.client->view, t.client->deal, *t.client->TimerDcard, 0);
    ExpectPlace(t.CardItem(3, 0), 870, 312);
    ExpectPlace(t.CardItem(1, 0), 88, 312);
    ExpectPlace(t.CardItem(2, 0), 490, 102);
    // The fifth card has not taken its first step yet, so it is still hidden.
    EXPECT_FALSE(t.CardItem(0, 1).visible);
}

// Neighbouring cards overlap, so the stacking order decides which one is seen whole. A card dealt
// later must have a higher z than the one before it in the same hand.
TEST(DealTest, TheNewestCardLiesOnTopDuringTheDeal) {
    DealTable t(1024, 768);
    PrepareDeal(t.client->view);
    t.client->deal.DealStep = 1;
    // Ends at the last landing, before the tick that closes the deal, so the order is the one the
    // dealing itself produced.
    while (t.client->deal.DealStep < kDealDone)
        DealTick(*t.client, t.client->view, t.client->deal, *t.client->TimerDcard, 0);
    for (int p = 0; p < 4; ++p) {
        for (int i = 1; i < 5; ++i) EXPECT_GT(t.CardItem(p, i).z, t.CardItem(p, i - 1).z) << p << " " << i;
    }
}

TEST(DealTest, ADealTickAfterTheLastLandingClosesTheDealEvenWhenTheHandIsUp) {
    DealTable t(1024, 768);
    t.SetHand(0, kOwnHand);
    // Brings the deck into view, so that finding it hidden at the end means something.
    PrepareDeal(t.client->view);
    t.client->TimerDcard->SetEnabled(true);
    t.client->deal.DealStep = kDealDone;
    RevealHand(*t.client, t.client->view, t.client->table, t.client->ports.waits, 0);
    DealTick(*t.client, t.client->view, t.client->deal, *t.client->TimerDcard, 0);
    EXPECT_FALSE(t.client->TimerDcard->Enabled());
    EXPECT_FALSE(t.CardItem(0, 5).visible);
    // Any other start does nothing at all.
    t.client->TimerDcard->SetEnabled(true);
    // Closing the deal hid the deck, so it is shown again along with the restarted timer. Start 4
    // lies outside positions 0 to 3, and both must stay exactly as set here.
    t.Main().SetVisible(t.CardItem(0, 5), true);
    DealTick(*t.client, t.client->view, t.client->deal, *t.client->TimerDcard, 4);
    EXPECT_TRUE(t.client->TimerDcard->Enabled());
    EXPECT_TRUE(t.CardItem(0, 5).visible);
}

TEST(DealTest, PrepareDealPutsTheDeckAndEveryHandFaceDownAtTheDeckPoint) {
    for (const Screen& screen : kScreens) {
        DealTable t(screen.width, screen.height);
        PrepareDeal(t.client->view);
        // Width and height shrink by the same factor, 800 / 1024 = 600 / 768 = 0.78125, so one
        // number serves both axes: the deck point 480, 312 becomes 375, 243.75.
        const double s = screen.width == 1024 ? 1 : kSmall;
        const Item& deck = t.CardItem(0, 5);
        ExpectPlace(deck, 480 * s, 312 * s);
        EXPECT_TRUE(deck.visible);
        EXPECT_FALSE(deck.enabled);
        EXPECT_TRUE(deck.stretch);
        // Picture 18 is the card back, the same number on both screen sizes.
        EXPECT_EQ(deck.pictureId, 18);
        for (int p = 0; p < 4; ++p) {
            for (int i = 0; i < 5; ++i) {
                const Item& card = t.CardItem(p, i);
                ExpectPlace(card, 480 * s, 312 * s);
                EXPECT_FALSE(card.visible);
                EXPECT_FALSE(card.enabled);
                EXPECT_TRUE(card.stretch);
                EXPECT_EQ(card.pictureId, 18);
            }
        }
    }
}

// The codes tried lie below, between and beyond the drawable ones, and none may minimise the
// table, send a restore to the lobby or end the program. Code 18 is the back itself, while its
// neighbours 17 and 19 draw their own faces.
TEST(CardFaceTest, AFaceNoDeckHoldsShowsTheBackAndLeavesTheTableInView) {
    struct Case {
        int code;
        int picture;  // what the card shows afterwards; it showed the face of code 3 before
    };
    const Case cases[] = {{0, 18},  {2, 18}, {34, 18}, {98, 18}, {130, 18}, {-1, 18}, {80, 18}, {82, 18}, {100, 18},
                          {64, 18}, {3, 3},  {14, 14}, {16, 16}, {17, 17},  {18, 18}, {63, 63}, {19, 19}};
    for (const Case& c : cases) {
        DealTable t(1024, 768);
        Item& card = t.CardItem(1, 2);
        // Starting from a face makes a skipped draw visible: a refused code must replace picture 3
        // by the back, not leave the old face standing.
        t.Main().SetPicture(card, 3);
        t.Main().minimized = false;
        SetCardFace(t.client->view, 1, 2, c.code);
        EXPECT_EQ(card.pictureId, c.picture) << c.code;
        EXPECT_FALSE(t.Main().minimized) << c.code;
        EXPECT_FALSE(t.fake.lobby.RestoreSent()) << c.code;
        EXPECT_FALSE(t.fake.desktop.ProgramEnded()) << c.code;
    }
}

TEST(CardFaceTest, SmallTablesDrawTheSmallFacesAndNoItemOrPositionDrawsNothing) {
    DealTable t(800, 600);
    SetCardFace(t.client->view, 0, 4, 14);
    EXPECT_EQ(t.CardItem(0, 4).pictureId, 301);
    SetCardFace(t.client->view, 2, 0, 61);
    EXPECT_EQ(t.CardItem(2, 0).pictureId, 352);
    // A copy, not a reference, so it keeps the picture from before the calls with a bad item or
    // position.
    const Item before = t.CardItem(3, 0);
    SetCardFace(t.client->view, 3, -1, 14);
    SetCardFace(t.client->view, 4, 0, 14);
    SetCardFace(t.client->view, -1, 0, 14);
    EXPECT_EQ(t.CardItem(3, 0).pictureId, before.pictureId);
    EXPECT_FALSE(t.fake.lobby.RestoreSent());
}

// Cards are turned in hand order, but the item that shows card j depends on the position. For
// position 0, card 0 goes to item 4 at left 450 and card 4 to item 0 at left 530; for position 1,
// card 0 goes to item 0 at left 48.
TEST(RevealTest, CardsTurnUpLeftToRightEachOverItsLeftNeighbour) {
    struct Case {
        int position;
        bool rightToLeft;  // item 0 on the right
    };
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, true}, Case{3, false}}) {
        DealTable t(1024, 768);
        t.SetHand(c.position, kOwnHand);
        t.Deal(0);
        // Hidden first, so that the visibility checked below comes from this reveal and not from
        // the deal before it.
        for (int i = 0; i < 5; ++i) t.Main().SetVisible(t.CardItem(c.position, i), false);
        RevealHand(*t.client, t.client->view, t.client->table, t.client->ports.waits, c.position);
        const SeatRecord& seat = t.client->table.Seats[c.position];
        for (int j = 0; j < 5; ++j) {
            const int item = c.rightToLeft ? 4 - j : j;
            const Item& card = t.CardItem(c.position, item);
            EXPECT_EQ(seat.Cards[j].ImageSlot, item) << c.position << " " << j;
            // On the large table the picture number equals the face code, so no picture table is
            // needed here.
            EXPECT_EQ(card.pictureId, FaceCode(kOwnHand[j])) << c.position << " " << j;
            EXPECT_TRUE(card.visible);
            if (j > 0) {
                // The left neighbour is found through ImageSlot, which the reveal has just filled
                // in, so the check follows the recorded mapping and not the item numbers.
                const Item& left = t.CardItem(c.position, seat.Cards[j - 1].ImageSlot);
                EXPECT_LT(left.left, card.left);
                EXPECT_GT(card.z, left.z);
            }
        }
    }
}

// Turning cards raises them, which could cover the bar at the bottom. From back to front the order
// must end up as the five cards, Location, imgword1, imgword2.
TEST(RevealTest, TheOwnRevealKeepsTheBottomBarTextsOnTopAndWaitsBetweenFaces) {
    DealTable t(1024, 768);
    t.SetHand(0, kOwnHand);
    const std::size_t waitsBefore = t.fake.time.WaitLog().size();
    RevealHand(*t.client, t.client->view, t.client->table, t.client->ports.waits, 0);
    // Taken as a difference, so waits logged while the table was set up do not count. Five cards
    // account for ten waits.
    EXPECT_EQ(t.fake.time.WaitLog().size() - waitsBefore, 10u);
    const int location = t.Ctl("Location").z;
    EXPECT_GT(t.Ctl("imgword1").z, location);
    EXPECT_GT(t.Ctl("imgword2").z, t.Ctl("imgword1").z);
    for (int i = 0; i < 5; ++i) EXPECT_LT(t.CardItem(0, i).z, location) << i;
}

// The second card has code 0x0000, which names no face. It shows the back, picture 18, and the
// cards after it must still get theirs: 0x0501 gives 5, 0x0601 gives 6 and 0x0701 gives 7.
TEST(RevealTest, AnUndrawableCardShowsItsBackAndTheOtherCardsStillTurnUp) {
    DealTable t(1024, 768);
    t.SetHand(3, {0x0301, 0x0000, 0x0501, 0x0601, 0x0701});
    PrepareDeal(t.client->view);
    t.Main().minimized = false;
    RevealHand(*t.client, t.client->view, t.client->table, t.client->ports.waits, 3);
    EXPECT_FALSE(t.Main().minimized);
    EXPECT_FALSE(t.fake.lobby.RestoreSent());
    // Listed by item. At position 3 card j lies on item j, so hand order and item order are the
    // same.
    const int expected[5] = {3, 18, 5, 6, 7};
    for (int j = 0; j < 5; ++j) EXPECT_EQ(t.CardItem(3, j).pictureId, expected[j]) << j;
}

TEST(RevealTest, PositionsOutsideTheTableDoNothing) {
    DealTable t(1024, 768);
    // An unchanged revision is a wider check than looking at single items, because it covers the
    // whole view model.
    const std::uint64_t revision = t.client->model.Revision();
    RevealHand(*t.client, t.client->view, t.client->table, t.client->ports.waits, 4);
    RevealHand(*t.client, t.client->view, t.client->table, t.client->ports.waits, -1);
    ShowHandType(t.client->view, t.client->table, 4);
    EXPECT_EQ(t.client->model.Revision(), revision);
}

// The badge picture is 900 plus the hand type, so type 13 shows 913 and type 0 shows 900. Its left
// edge is that of card item 2, the middle of the hand.
TEST(HandTypeBadgeTest, TheBadgeShowsItsTypesPictureUnderTheMiddleCard) {
    struct Case {
        int position;
        std::int16_t type;
        double width;
        double height;
    };
    const Case cases[] = {{0, 13, 56, 31}, {1, 0, 47, 43}, {2, 10, 84, 43},
                          {3, 5, 99, 43},  {0, 1, 81, 43}, {1, 11, 82, 43}};
    for (const Screen& screen : kScreens) {
        const double s = screen.width == 1024 ? 1 : kSmall;
        for (const Case& c : cases) {
            DealTable t(screen.width, screen.height);
            t.Deal(0);
            // Added after the deal, so it starts in front of the existing items; the badge must be
            // raised above it to pass the z check.
            t.Main().Add("cover", ItemKind::Picture);
            t.client->table.ShownHand[c.position].HandType = c.type;
            ShowHandType(t.client->view, t.client->table, c.position);
            const Item& badge = t.Ctl("img_paiType", c.position);
            const Item& first = t.CardItem(c.position, 0);
            EXPECT_EQ(badge.pictureId, 900 + c.type);
            // Only the 20 pixel margin shrinks with the screen; the badge keeps its picture's own
            // width and height on both sizes. Its bottom edge therefore ends 20 * s above the
            // bottom of the cards.
            ExpectBox(badge, {t.CardItem(c.position, 2).left, first.top + first.height - c.height - 20 * s, c.width,
                              c.height});
            EXPECT_TRUE(badge.visible);
            EXPECT_GT(badge.z, t.Main().Find("cover")->z);
        }
    }
    DealTable t(1024, 768);
    t.Deal(0);
    t.client->table.ShownHand[0].HandType = 13;
    ShowHandType(t.client->view, t.client->table, 0);
    // 20 pixels above the own cards' bottom edge, under card item 2.
    ExpectBox(t.Ctl("img_paiType", 0), {490, 565 + 120 - 31 - 20, 56, 31});
}

// The page address is stored in the table before the banner is shown, because showing the banner
// loads it into the web pane. The constructor body may use the table although it is declared last,
// since members are initialised before the body runs.
class SeatChangeBannerTest : public ::testing::Test {
protected:
    SeatChangeBannerTest() { t.client->table.WebPageUrl = u"http://www.tandrel.net/seat?id=4"; }

    // Returns a reference to the live caption, so its value changes as the timer ticks; a test
    // that needs an earlier text must copy it.
    const std::u16string& Text() { return t.Ctl("LblShuffle").caption; }

    DealTable t{1024, 768};
};

TEST_F(SeatChangeBannerTest, ShowsBannerTextAndPageBelowInFront) {
    t.Main().Add("cover", ItemKind::Picture);
    ShowSeatChangeBanner(t.client->view, t.client->table, t.client->deal, *t.client->TimerShuffle,
                         t.client->ports.webPanes);
    const Item& banner = t.Ctl("ImgShuffle");
    const Item& text = t.Ctl("LblShuffle");
    // The parts are stacked from one origin: the text starts 6 pixels into the banner at 532, and
    // the page begins where the banner ends, 526 + 35 = 561, with the same width of 185.
    ExpectBox(banner, {26, 526, 185, 35});
    ExpectPlace(text, 26, 532);
    EXPECT_TRUE(banner.visible);
    EXPECT_TRUE(text.visible);
    EXPECT_GT(banner.z, t.Main().Find("cover")->z);
    EXPECT_GT(text.z, banner.z);
    EXPECT_EQ(Text(), u"正在随机换座中..");
    EXPECT_TRUE(t.client->TimerShuffle->Enabled());
    EXPECT_EQ(t.client->TimerShuffle->Interval(), kSeatChangeTickMs);
    const FakeWebPaneRecord* pane = t.fake.webPanes.LastPane("MainForm");
    // Stops the test here if no pane was made, since the lines below dereference the pointer; the
    // assertion on the place does the same for the optional.
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->navigations, std::vector<std::string>{"http://www.tandrel.net/seat?id=4"});
    EXPECT_TRUE(pane->visible);
    ASSERT_TRUE(pane->place.has_value());
    EXPECT_EQ(pane->place->left, 26);
    EXPECT_EQ(pane->place->top, 561);
    EXPECT_EQ(pane->place->width, 185);
    EXPECT_EQ(pane->place->height, 70);
}

// Showing the banner writes two dots and the first tick writes two again, so that text stays for
// 600 ms. Ticks 2, 3 and 4 give three, four and five dots, and tick 5 returns to two.
TEST_F(SeatChangeBannerTest, TheDotsGrowEvery300MsAfterTheFirstTextStaysTwoTicks) {
    ShowSeatChangeBanner(t.client->view, t.client->table, t.client->deal, *t.client->TimerShuffle,
                         t.client->ports.webPanes);
    const std::u16string expected[] = {u"正在随机换座中..",   u"正在随机换座中..",    u"正在随机换座中...",
                                       u"正在随机换座中....", u"正在随机换座中.....", u"正在随机换座中..",
                                       u"正在随机换座中..."};
    EXPECT_EQ(Text(), expected[0]);
    for (int tick = 1; tick < 7; ++tick) {
        // Stopping one millisecond short proves that the text does not change early; the last
        // millisecond then triggers the tick.
        t.fake.time.Advance(299);
        EXPECT_EQ(Text(), expected[tick - 1]) << tick;
        t.fake.time.Advance(1);
        EXPECT_EQ(Text(), expected[tick]) << tick;
    }
}

TEST_F(SeatChangeBannerTest, HidingStopsTheBannerAndAShowStartsItAgainFromTheFirstText) {
    ShowSeatChangeBanner(t.client->view, t.client->table, t.client->deal, *t.client->TimerShuffle,
                         t.client->ports.webPanes);
    t.fake.time.Advance(900);
    HideSeatChangeBanner(t.client->view, *t.client->TimerShuffle);
    EXPECT_FALSE(t.client->TimerShuffle->Enabled());
    EXPECT_FALSE(t.Ctl("ImgShuffle").visible);
    EXPECT_FALSE(t.Ctl("LblShuffle").visible);
    // The page below is the callers' to hide.
    EXPECT_TRUE(t.fake.webPanes.LastPane("MainForm")->visible);
    // Declared as a value so that it copies the caption; a reference would follow the live text
    // and the comparison would always hold.
    const std::u16string hidden = Text();
    t.fake.time.Advance(1000);
    EXPECT_EQ(Text(), hidden);
    // The first run stopped after three ticks, at four dots. If the count were kept, the next tick
    // would show five; a fresh start gives two dots after 300 ms and three after 600 ms.
    ShowSeatChangeBanner(t.client->view, t.client->table, t.client->deal, *t.client->TimerShuffle,
                         t.client->ports.webPanes);
    t.fake.time.Advance(300);
    EXPECT_EQ(Text(), u"正在随机换座中..");
    t.fake.time.Advance(300);
    EXPECT_EQ(Text(), u"正在随机换座中...");
}

// On the 800 by 600 table the banner stands at 20.3125, 410.9375. The 6 pixel inset of the text
// shrinks as well, to 4.6875, which puts the text at top 415.625.
TEST(SeatChangeBannerPlaceTest, TheSmallTablePlacesTheBannerByTheVerticalFactor) {
    DealTable t(800, 600);
    ShowSeatChangeBanner(t.client->view, t.client->table, t.client->deal, *t.client->TimerShuffle,
                         t.client->ports.webPanes);
    ExpectPlace(t.Ctl("ImgShuffle"), 26 * kSmall, 526 * kSmall);
    ExpectPlace(t.Ctl("LblShuffle"), 26 * kSmall, 526 * kSmall + 6 * kSmall);
}

}  // namespace
}  // namespace tandrel
