/*
 * Checks where start-up puts the table's controls, how large they are and which of them show,
 * against worked values at factor 1 and factor 0.78125. Each test starts its own clients through
 * TableOnScreen, whose constructor runs the whole start-up, and then reads controls by name and
 * index, with -1 for one that is not in an array. No state passes between tests. Some controls
 * scale in place and size, others only in place, and the tables of expected numbers pin down which
 * is which.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "layout_fixture.h"
#include "platform/fake/fake_web_pane.h"
#include "table/resets.h"
#include "view/table_layout.h"

namespace tandrel {
namespace {

// Choice buttons 0 and 2 share the right place, 1 and 3 the left one.
TEST(LayoutTableTest, ChoiceButtonsClockMessageLinesChatAndBrandCorner) {
    // Most small values are the large ones times 0.78125: 537 gives 419.53125. The message lines
    // differ: 13 scales to 10.15625 but 12.15625 is expected, two more, and the first line starts
    // two higher than 696 * 0.78125 = 543.75. So it still ends where the second begins: 541.75 +
    // 12.15625 = 553.90625. The two Shuffle controls scale in place only and keep their width of
    // 185.
    ExpectPlacements({
        {"Operation", 0, {537, 497, 0, 0}, {419.53125, 388.28125, 0, 0}},
        {"Operation", 1, {406, 497, 0, 0}, {317.1875, 388.28125, 0, 0}},
        {"Operation", 2, {537, 497, 0, 0}, {419.53125, 388.28125, 0, 0}},
        {"Operation", 3, {406, 497, 0, 0}, {317.1875, 388.28125, 0, 0}},
        {"Sysmsg", 0, {312, 696, 281, 13}, {243.75, 541.75, 219.53125, 12.15625}},
        {"Sysmsg", 1, {312, 709, 281, 13}, {243.75, 553.90625, 219.53125, 12.15625}},
        {"Lbchat", -1, {594, 695, 25, 33}, {464.0625, 542.96875, 19.53125, 25.78125}},
        {"Chat", -1, {312, 732, 250, 33}, {243.75, 571.875, 195.3125, 25.78125}},
        {"Bird", -1, {936, 680, 82, 80}, {731.25, 531.25, 64.0625, 62.5}},
        {"ImgShuffle", -1, {26, 526, 185, 35}, {20.3125, 410.9375, 185, 35}},
        {"LblShuffle", -1, {26, 532, 185, 25}, {20.3125, 415.625, 185, 25}},
    });
}

// The number is 24 square, so its height at the small scale is 24 * 0.78125 = 18.75. Both controls
// must start hidden at either scale.
TEST(LayoutTableTest, ClockKeepsItsPlaceForWhoeverShowsItAndTakesItsScaledSize) {
    TableOnScreen large(1024, 768);
    TableOnScreen small(800, 600);
    EXPECT_DOUBLE_EQ(large.Ctl("Time_Img").width, 81);
    EXPECT_DOUBLE_EQ(large.Ctl("Time_Img").height, 38);
    EXPECT_TRUE(large.Ctl("Time_Img").stretch);
    EXPECT_DOUBLE_EQ(small.Ctl("Time_Img").width, 63.28125);
    EXPECT_DOUBLE_EQ(small.Ctl("Time_Img").height, 29.6875);
    EXPECT_DOUBLE_EQ(large.Ctl("Number").width, 24);
    EXPECT_DOUBLE_EQ(small.Ctl("Number").height, 18.75);
    for (TableOnScreen* table : {&large, &small}) {
        EXPECT_FALSE(table->Ctl("Time_Img").visible);
        EXPECT_FALSE(table->Ctl("Number").visible);
    }
}

// Every control that a key plays names its key in its tool tip; the show button also says what to do first.
TEST(LayoutTableTest, TheControlsThatKeysPlayNameTheirKeysInTheirToolTips) {
    // One text for two controls, as the bar and its knob are worked by the same keys.
    const std::u16string slider = u"↑ ↓ 加减一格，PageUp 最大，PageDown 最小";
    const struct {
        std::string name;
        int index;
        std::u16string tip;
    } cases[] = {
        {"Operation", 1, u"叫庄（F2）"}, {"Operation", 0, u"不叫（F3）"},
        {"Operation", 3, u"提示（F4）"}, {"Operation", 2, u"请选择三张牌组合成牛（F5）"},
        {"sendcoin", -1, u"下注（F6）"}, {"AnNiu", 2, u"开始、继续（F7）"},
        {"zhutiao_img", -1, slider},     {"move_img", -1, slider},
    };
    for (const int width : {1024, 800}) {
        // Whole-number arithmetic gives 1024 x 768 and 800 x 600, one screen for each scale.
        TableOnScreen table(width, width * 3 / 4);
        for (const auto& c : cases) EXPECT_EQ(table.Ctl(c.name, c.index).tooltip, c.tip) << c.name << c.index;
        // Every index but 2, the one button of this array with a key; a tip set on the whole array
        // would show up here.
        for (const int other : {0, 1, 3, 4, 5, 6, 7, 8}) {
            EXPECT_TRUE(table.Ctl("AnNiu", other).tooltip.empty()) << "AnNiu " << other << " has no key";
        }
    }
}

// The other positions' cards keep their design size at every scale; the own cards are sized by the reset.
TEST(LayoutTableTest, OtherPositionsCardsKeepTheirSizeWhileTheOwnFollowTheScale) {
    // The own sizes follow the factor: 90 * 0.78125 = 70.3125 and 120 * 0.78125 = 93.75.
    struct Case {
        int width, height;
        double ownWidth, ownHeight;
    };
    for (const Case& c : {Case{1024, 768, 90, 120}, Case{800, 600, 70.3125, 93.75}}) {
        TableOnScreen table(c.width, c.height);
        ResetTable(table.client->view, table.client->table, table.client->reconnect, *table.client->TimerDcard);
        SCOPED_TRACE(c.width);
        for (int i = 0; i < 14; ++i) {
            SCOPED_TRACE(i);
            const Item& own = table.Ctl("cardImage0", i);
            EXPECT_DOUBLE_EQ(own.width, c.ownWidth);
            EXPECT_DOUBLE_EQ(own.height, c.ownHeight);
            EXPECT_TRUE(own.handCursor);
            for (int p = 1; p < 4; ++p) {
                const Item& card = table.Ctl("cardImage" + std::to_string(p), i);
                EXPECT_DOUBLE_EQ(card.width, 81);
                // Position 3 has taller cards than 1 and 2, at both scales.
                EXPECT_DOUBLE_EQ(card.height, p == 3 ? 105 : 97);
                EXPECT_TRUE(card.stretch);
                EXPECT_FALSE(card.handCursor);
                EXPECT_FALSE(card.visible);
            }
        }
    }
}

// The bet controls stack on the surface's centre line, at their pictures' own sizes: button, slider and knob,
// amount box with the amount inset.
TEST(LayoutTableTest, BetControlsAreCentredOnTheSurfaceAboveTheChoiceButtons) {
    // Picture sizes stay fixed while the gaps scale. On a width of 1024 the centre is 512: 473 +
    // 78 / 2 for the button, 405 + 214 / 2 for the bar. The gap between button, bar and box is 10
    // at factor 1 and 7.8125 at the small one: 388.28125 - 9 - 7.8125 = 371.46875. The knob starts
    // at the bar's left end and is centred on its height. The amount's inset of 5 becomes 3.90625.
    const struct {
        int width, height;
        Box button, bar, knob, box;
        double amountLeft, amountTop;
    } cases[] = {
        {1024, 768, {473, 497, 78, 33}, {405, 478, 214, 9}, {405, 472.5, 35, 20}, {466.5, 433, 91, 35}, 471.5, 438},
        {800,
         600,
         {361, 388.28125, 78, 33},
         {293, 371.46875, 214, 9},
         {293, 365.96875, 35, 20},
         {354.5, 328.65625, 91, 35},
         358.40625,
         332.5625},
        // A wider surface at the small scale: the controls centre on it, not on the 800 pixels of the table.
        {1024,
         600,
         {473, 388.28125, 78, 33},
         {405, 371.46875, 214, 9},
         {405, 365.96875, 35, 20},
         {466.5, 328.65625, 91, 35},
         470.40625,
         332.5625},
    };
    for (const auto& c : cases) {
        TableOnScreen table(c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ExpectBox(table.Ctl("sendcoin"), c.button);
        ExpectBox(table.Ctl("zhutiao_img"), c.bar);
        ExpectBox(table.Ctl("move_img"), c.knob);
        ExpectBox(table.Ctl("imgXuanZe"), c.box);
        ExpectPlace(table.Ctl("Cash_other0"), c.amountLeft, c.amountTop);
        // Lab_max and Lab_min are checked only for being hidden, not for their place.
        for (const char* name :
             {"sendcoin", "zhutiao_img", "move_img", "imgXuanZe", "Cash_other0", "Lab_max", "Lab_min"}) {
            EXPECT_FALSE(table.Ctl(name).visible) << name;
        }
    }
}

// At factor 1 the pane leaves one pixel free at the left, top and right of the 82 x 80 picture,
// but reaches its bottom: 681 + 79 = 680 + 80. At the small scale the edges are rounded, not the
// size: 794.53125 becomes 795, and 795 - 732 = 63.
TEST(LayoutTableTest, FirstBrowserPaneLiesInsideTheBrandPictureInWholePixels) {
    const struct {
        int width, height;
        PixelRect place;
    } cases[] = {
        {1024, 768, {937, 681, 80, 79}},
        // 732.03125, 532.03125 to 794.53125, 593.75: each edge rounded.
        {800, 600, {732, 532, 63, 62}},
    };
    for (const auto& c : cases) {
        TableOnScreen table(c.width, c.height);
        // Worked out from the view alone; no login has happened and no page is needed.
        const PixelRect place = FirstBrowserPanePlace(table.client->view);
        EXPECT_EQ(place.left, c.place.left);
        EXPECT_EQ(place.top, c.place.top);
        EXPECT_EQ(place.width, c.place.width);
        EXPECT_EQ(place.height, c.place.height);
    }
}

// The empty table as start-up leaves it: the bars, faces, plates, buttons, chat and message lines show; every
// control of a round waits hidden.
TEST(LayoutTableTest, EmptyTableShowsOnlyItsStandingControls) {
    // Compares whole sets of names, so a control that wrongly shows fails the test just as a
    // missing one does. A new control that is visible after start-up has to be added to the
    // expected set.
    TableOnScreen table(1024, 768);
    std::set<std::string> shown;
    for (const Item& item : table.Main().Items()) {
        // Array members are written with their index, such as "Tou(2)", and single controls by
        // name alone; the expected names below are built the same way.
        if (item.visible) shown.insert(item.index < 0 ? item.name : item.name + "(" + std::to_string(item.index) + ")");
    }
    std::set<std::string> expected = {"imgDinglan", "imgDilan", "Location", "imgword1",  "imgword2",
                                      "Lbchat",     "Chat",     "Bird",     "Sysmsg(0)", "Sysmsg(1)"};
    for (int p = 0; p < 4; ++p) {
        for (const char* name : {"Tou", "Nid", "Cash", "Level"})
            expected.insert(name + ("(" + std::to_string(p) + ")"));
    }
    for (int i = 0; i < 9; ++i) expected.insert("AnNiu(" + std::to_string(i) + ")");
    EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace tandrel
