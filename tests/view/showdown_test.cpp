/*
 * Checks how ArrangeHandGroups lays out a shown hand of five cards: the flagged cards stand
 * together, and a gap of one extra step parts them from the rest. Each test deals a table, gives
 * every seat its anchor and the same cards, turns the hands up and then arranges one position. The
 * left edges depend on the anchor, the table's scale and the position.
 */
#include "view/showdown.h"

#include <gtest/gtest.h>

#include <array>

#include "deal_fixture.h"
#include "launch/client.h"

namespace tandrel {
namespace {

using Flags = std::array<std::int16_t, 5>;

// A table after the deal with the anchors the first shown hand takes from it, and every hand face up.
struct ShownTable : DealTable {
    ShownTable(int width, int height, std::array<double, 4> anchorX, std::array<double, 4> anchorY)
        : DealTable(width, height) {
        Deal(0);
        // Each seat has its anchor and its cards before RevealHand shows them, since the shown
        // hand takes its place from the anchor.
        for (int p = 0; p < 4; ++p) {
            client->table.Seats[p].CardHomeX = static_cast<std::int16_t>(anchorX[p]);
            client->table.Seats[p].CardHomeY = static_cast<std::int16_t>(anchorY[p]);
            SetHand(p, kOwnHand);
            RevealHand(*client, client->view, client->table, client->ports.waits, p);
        }
    }

    // The item is found through the card's ImageSlot and not through j, because the index in the
    // hand need not be the slot of the picture.
    const Item& CardOf(int position, int j) {
        return CardItem(position, client->table.Seats[position].Cards[j].ImageSlot);
    }
};

// The arrays run by position: 0 is the own hand at the bottom, 1 the left, 2 the top and 3 the
// right.
ShownTable LargeTable() { return ShownTable(1024, 768, {530, 128, 530, 870}, {565, 312, 102, 312}); }

TEST(ShowdownTest, TheBullStandsApartFromTheOtherCards) {
    struct Case {
        int position;
        Flags flags;
        double lefts[5];
        double top;
    };
    // In the first case the hand starts at 530 - 85 = 445 and steps by 20; after the third card,
    // the last one flagged, the step is doubled, from 485 to 525. With no flag set the steps stay
    // even.
    const Case cases[] = {
        {0, {1, 1, 1, 0, 0}, {445, 465, 485, 525, 545}, 565},
        {0, {0, 0, 0, 0, 0}, {445, 465, 485, 505, 525}, 565},
        {1, {1, 1, 1, 1, 0}, {43, 61, 79, 97, 133}, 312},
        {3, {1, 1, 1, 0, 0}, {785, 803, 821, 857, 875}, 312},
        // The top cards are narrower than the own: their step is 18.
        {2, {1, 1, 1, 1, 0}, {445, 463, 481, 499, 535}, 102},
        {2, {0, 0, 0, 0, 0}, {445, 463, 481, 499, 517}, 102},
    };
    for (const Case& c : cases) {
        ShownTable t = LargeTable();
        ArrangeHandGroups(t.client->view, t.client->table, c.flags, c.position);
        for (int j = 0; j < 5; ++j) {
            SCOPED_TRACE("position " + std::to_string(c.position) + " card " + std::to_string(j));
            ExpectPlace(t.CardOf(c.position, j), c.lefts[j], c.top);
        }
    }
}

TEST(ShowdownTest, OnlyPlacesChange) {
    ShownTable t = LargeTable();
    // These are copies, so they keep the old values while the form's own items change.
    std::array<Item, 5> before;
    for (int j = 0; j < 5; ++j) before[j] = t.CardOf(1, j);
    ArrangeHandGroups(t.client->view, t.client->table, {1, 1, 1, 0, 0}, 1);
    for (int j = 0; j < 5; ++j) {
        const Item& card = t.CardOf(1, j);
        EXPECT_EQ(card.z, before[j].z) << j;
        EXPECT_EQ(card.width, before[j].width) << j;
        EXPECT_EQ(card.height, before[j].height) << j;
        EXPECT_EQ(card.pictureId, before[j].pictureId) << j;
        EXPECT_EQ(card.visible, before[j].visible) << j;
    }
}

TEST(ShowdownTest, TheSmallTableStepsBy15ForTheOwnCardsAnd18ForTheOthers) {
    ShownTable t(800, 600, {425, 95, 425, 680}, {441, 244, 80, 244});
    ArrangeHandGroups(t.client->view, t.client->table, {1, 1, 1, 0, 0}, 0);
    // The steps are 15, and the gap after the third card is 30, from 389 to 419.
    const double own[5] = {359, 374, 389, 419, 434};
    for (int j = 0; j < 5; ++j) ExpectPlace(t.CardOf(0, j), own[j], 441);
    ArrangeHandGroups(t.client->view, t.client->table, {1, 1, 1, 1, 0}, 3);
    // 680 - 66.09375 = 613.90625, then steps of 17.82 rounded.
    const double right[5] = {614, 632, 650, 668, 704};
    for (int j = 0; j < 5; ++j) ExpectPlace(t.CardOf(3, j), right[j], 244);
}

TEST(ShowdownTest, PositionsOutsideTheTableChangeNothing) {
    ShownTable t = LargeTable();
    // An equal revision shows that no item was touched at all, not even set to the values it
    // already had.
    const std::uint64_t revision = t.client->model.Revision();
    ArrangeHandGroups(t.client->view, t.client->table, {1, 1, 1, 0, 0}, 4);
    ArrangeHandGroups(t.client->view, t.client->table, {1, 1, 1, 0, 0}, -1);
    EXPECT_EQ(t.client->model.Revision(), revision);
}

}  // namespace
}  // namespace tandrel
