/*
 * Pins down where start-up puts the controls that belong to the four positions, and the action
 * buttons, at both scales. ExpectPlacements lays out one large and one small table and compares
 * each listed control with its two boxes; the other tests read pictures, flags, text style and
 * stacking order from tables of their own. In the arrays with one element per position, element 0
 * is the own seat in the bottom bar. Expected places are the design values times 0.78125 on the
 * small table, but sizes follow that factor only for some controls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "layout_fixture.h"
#include "view/form.h"

namespace tandrel {
namespace {

TEST(LayoutSeatTest, FacesLieAtTheBottomForTheOwnSeatAndSideBySideInTheTopBar) {
    // Place and size both scale here: the own face at 16, 662 goes to 12.5, 517.1875, and its
    // width of 85 to 66.40625.
    ExpectPlacements({
        {"Tou", 0, {16, 662, 85, 90}, {12.5, 517.1875, 66.40625, 70.3125}},
        {"Tou", 1, {15, 15, 70, 62}, {11.71875, 11.71875, 54.6875, 48.4375}},
        {"Tou", 2, {353, 15, 70, 62}, {275.78125, 11.71875, 54.6875, 48.4375}},
        {"Tou", 3, {692, 15, 70, 62}, {540.625, 11.71875, 54.6875, 48.4375}},
    });
}

// The plates keep their design size at both scales; only their places scale.
TEST(LayoutSeatTest, NamePlatesLieBesideTheirFaces) {
    // The two imgword entries differ from the plates, as their size scales too: 57 by 13 becomes
    // 44.53125 by 10.15625.
    ExpectPlacements({
        {"Nid", 0, {185, 698, 161, 25}, {144.53125, 545.3125, 161, 25}},
        {"Cash", 0, {185, 722, 161, 17}, {144.53125, 564.0625, 161, 17}},
        {"Level", 0, {185, 742, 161, 17}, {144.53125, 579.6875, 161, 17}},
        {"Nid", 1, {170, 15, 161, 25}, {132.8125, 11.71875, 161, 25}},
        {"Cash", 1, {170, 40, 161, 17}, {132.8125, 31.25, 161, 17}},
        {"Level", 1, {170, 64, 161, 17}, {132.8125, 50, 161, 17}},
        {"Nid", 2, {509, 15, 161, 25}, {397.65625, 11.71875, 161, 25}},
        {"Cash", 2, {509, 40, 161, 17}, {397.65625, 31.25, 161, 17}},
        {"Level", 2, {509, 64, 161, 17}, {397.65625, 50, 161, 17}},
        {"Nid", 3, {852, 15, 161, 25}, {665.625, 11.71875, 161, 25}},
        {"Cash", 3, {852, 40, 161, 17}, {665.625, 31.25, 161, 17}},
        {"Level", 3, {852, 64, 161, 17}, {665.625, 50, 161, 17}},
        {"Location", -1, {763, 666, 161, 25}, {596.09375, 520.3125, 161, 25}},
        {"imgword1", -1, {640, 659, 57, 13}, {500, 514.84375, 44.53125, 10.15625}},
        {"imgword2", -1, {640, 675, 57, 13}, {500, 527.34375, 44.53125, 10.15625}},
    });
}

// Ready marks take their picture's size at both scales.
TEST(LayoutSeatTest, ReadyMarksLieBesideEachPositionsCardsAndStartHidden) {
    ExpectPlacements({
        {"ok", 0, {460, 630, 70, 29}, {359.375, 492.1875, 70, 29}},
        {"ok", 1, {60, 280, 70, 29}, {46.875, 218.75, 70, 29}},
        {"ok", 2, {460, 88, 70, 29}, {359.375, 68.75, 70, 29}},
        {"ok", 3, {900, 280, 70, 29}, {703.125, 218.75, 70, 29}},
    });
    TableOnScreen table(1024, 768);
    // Stretch has to stay off, in keeping with the 70 by 29 that both tables show above.
    for (int p = 0; p < 4; ++p) {
        EXPECT_FALSE(table.Ctl("ok", p).visible) << p;
        EXPECT_FALSE(table.Ctl("ok", p).stretch) << p;
    }
}

TEST(LayoutSeatTest, ActionButtonsFormTwoRowsOfFourAfterTheSendButton) {
    // Buttons 1 to 4 and 5 to 8 start at 648 and step by 70, a width of 60 and a gap of 10, so
    // button 7 lies at 648 + 2 * 70 = 788. Button 0 stands apart with its own size and height.
    ExpectPlacements({
        {"AnNiu", 0, {573, 730, 50, 30}, {447.65625, 570.3125, 39.0625, 23.4375}},
        {"AnNiu", 1, {648, 699, 60, 30}, {506.25, 546.09375, 46.875, 23.4375}},
        {"AnNiu", 2, {718, 699, 60, 30}, {560.9375, 546.09375, 46.875, 23.4375}},
        {"AnNiu", 3, {788, 699, 60, 30}, {615.625, 546.09375, 46.875, 23.4375}},
        {"AnNiu", 4, {858, 699, 60, 30}, {670.3125, 546.09375, 46.875, 23.4375}},
        {"AnNiu", 5, {648, 731, 60, 30}, {506.25, 571.09375, 46.875, 23.4375}},
        {"AnNiu", 6, {718, 731, 60, 30}, {560.9375, 571.09375, 46.875, 23.4375}},
        {"AnNiu", 7, {788, 731, 60, 30}, {615.625, 571.09375, 46.875, 23.4375}},
        {"AnNiu", 8, {858, 731, 60, 30}, {670.3125, 571.09375, 46.875, 23.4375}},
    });
}

// Button 2 holds the start/continue pair, so the buttons after it skip one pair; the small set differs from the
// send button on.
TEST(LayoutSeatTest, ActionButtonsShowTheirPicturePairsNormalStretchedToTheButton) {
    // Each button's normal picture is the first id of a pair, hence the steps of 2 and the jump
    // from 154 to 158 after button 2. From button 1 on, the small id is the large one plus 131, as
    // 158 becomes 289.
    const int large[] = {150, 152, 154, 158, 160, 162, 164, 166, 168};
    const int small[] = {150, 283, 285, 289, 291, 293, 295, 297, 299};
    TableOnScreen largeTable(1024, 768);
    TableOnScreen smallTable(800, 600);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const Item& button = largeTable.Ctl("AnNiu", i);
        EXPECT_EQ(button.pictureId, large[i]);
        EXPECT_EQ(smallTable.Ctl("AnNiu", i).pictureId, small[i]);
        EXPECT_TRUE(button.visible);
        EXPECT_TRUE(button.stretch);
        EXPECT_TRUE(button.handCursor);
    }
    EXPECT_TRUE(largeTable.client->table.ContinueLocked);
}

TEST(LayoutSeatTest, FacesPlatesAndTheSendButtonLieAboveTheBars) {
    TableOnScreen table(1024, 768);
    const Form& main = table.Main();
    // Each point lies inside both a bar and the named control, so it shows which of them is in
    // front. For example 770, 670 is within Location, which starts at 763, 666, and below 651,
    // where the bottom bar begins.
    const struct {
        double x, y;
        const char* name;
        int index;
    } cases[] = {
        {20, 20, "Tou", 1},     {700, 70, "Tou", 3},        {20, 700, "Tou", 0},        {180, 20, "Nid", 1},
        {600, 740, "AnNiu", 0}, {770, 670, "Location", -1}, {650, 665, "imgword1", -1},
    };
    for (const auto& c : cases) {
        const Item* hit = main.HitTest(c.x, c.y);
        // An assertion that ends the test, because hit is dereferenced right after it.
        ASSERT_NE(hit, nullptr) << c.name;
        EXPECT_EQ(hit->name, c.name);
        EXPECT_EQ(hit->index, c.index);
    }
    // The send button was brought in front of the row it leads.
    EXPECT_GT(table.Ctl("AnNiu", 0).z, table.Ctl("AnNiu", 8).z);
}

// Elements made at start-up carry element 0's design: look, stretch and cursor.
TEST(LayoutSeatTest, PlatesOfEveryPositionShareTheDesignTextStyle) {
    TableOnScreen table(1024, 768);
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        for (const char* name : {"Nid", "Cash", "Level"}) {
            const Item& plate = table.Ctl(name, p);
            // Blue sits in the high byte and red in the low one, so red 128, green 255 and blue
            // 255 read as 0xFFFF80.
            EXPECT_EQ(plate.foreColor, 0xFFFF80u) << name;  // 128,255,255
            EXPECT_TRUE(plate.backTransparent) << name;
            EXPECT_TRUE(plate.visible) << name;
        }
        EXPECT_EQ(table.Ctl("Level", p).font.family, u"宋体");
        EXPECT_TRUE(table.Ctl("Tou", p).stretch);
        EXPECT_TRUE(table.Ctl("Tou", p).visible);
    }
    const Item& location = table.Ctl("Location");
    EXPECT_EQ(location.foreColor, 0x00FF00u);
    EXPECT_EQ(location.font.family, u"宋体");
    // The caption comes from the fifth field of the fixture's launch line.
    EXPECT_EQ(location.caption, u"Room 1");
}

TEST(LayoutSeatTest, BetButtonStartsHiddenAndDisabledWithItsNormalPicture) {
    TableOnScreen table(1024, 768);
    const Item& button = table.Ctl("sendcoin");
    // Visibility and enabling are separate flags, so each is checked; a hidden button could still
    // be enabled.
    EXPECT_FALSE(button.visible);
    EXPECT_FALSE(button.enabled);
    EXPECT_EQ(button.pictureId, 590);
    for (const char* name : {"Lblyazhushu", "Cash_other1", "Cash_other2", "Cash_other3"}) {
        EXPECT_FALSE(table.Ctl(name).visible) << name;
    }
}

}  // namespace
}  // namespace tandrel
