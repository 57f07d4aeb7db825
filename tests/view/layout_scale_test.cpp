/*
 * Checks how the screen size picks the layout scale and what follows from it: the surface's place
 * in the window, the table picture, the two bars and the font sizes. Each case builds a
 * TableOnScreen, which sets the fake screen before it runs start-up, so the assertions read a
 * finished layout. The scale is one choice for both axes, while the surface is fitted per axis;
 * screens with one short side keep the two rules apart.
 */
#include <gtest/gtest.h>

#include "launch/start_up.h"
#include "layout_fixture.h"
#include "platform/ports/desktop.h"
#include "view/design_pictures.h"

namespace tandrel {
namespace {

TEST(LayoutScaleTest, OnlyAScreenOfAtLeast1024By768GetsTheFullScale) {
    // One short side is enough for the small scale on both axes: 1920 by 700 gives 0.78125 for
    // ScaleX too, although the width would do.
    const struct {
        ScreenSize screen;
        float scale;
    } cases[] = {
        {{1024, 768}, 1.0f},     {{1280, 1024}, 1.0f},   {{1023, 768}, 0.78125f},
        {{1024, 767}, 0.78125f}, {{800, 600}, 0.78125f}, {{1920, 700}, 0.78125f},
    };
    for (const auto& c : cases) {
        TableOnScreen table(c.screen.width, c.screen.height);
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        EXPECT_EQ(table.client->view.ScaleX, c.scale);
        EXPECT_EQ(table.client->view.ScaleY, c.scale);
    }
}

// The surface is the table picture's box inside the window: framed by the skin on a large screen, filling a
// smaller one in each direction on its own.
TEST(LayoutScaleTest, StartUpPlacesTheSurfaceInsideTheWindow) {
    // The frame offset appears only where the screen exceeds the table picture: 1280 by 700 is
    // wide enough for left 8, but its height gives top 0 and a surface cut to 700.
    const struct {
        ScreenSize screen;
        int left, top, width, height;
    } cases[] = {
        {{1280, 1024}, 8, 20, 1024, 768},
        {{1024, 768}, 0, 0, 1024, 768},
        {{1280, 700}, 8, 0, 1024, 700},
        {{800, 600}, 0, 0, 800, 600},
    };
    for (const auto& c : cases) {
        TableOnScreen table(c.screen.width, c.screen.height);
        const Form& main = table.Main();
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        EXPECT_EQ(main.surfaceLeft, c.left);
        EXPECT_EQ(main.surfaceTop, c.top);
        EXPECT_EQ(main.SurfacePixelWidth(), c.width);
        EXPECT_EQ(main.SurfacePixelHeight(), c.height);
    }
}

// At the small scale the bars are stretched to the small table's 800 pixels whatever the surface's width, and
// the bottom bar sits on the surface's lower edge.
TEST(LayoutScaleTest, BarsAndTablePictureFollowTheScale) {
    // The bottom bar's height is 117 * 0.78125 = 91.40625, so on 600 pixels its top is 508.59375.
    // The top bar's 75 is a value of its own; 94 scaled would be 73.4375.
    const struct {
        ScreenSize screen;
        int tablePicture;
        bool stretched;
        Box top;
        Box bottom;
    } cases[] = {
        {{1280, 1024}, design::kTableLarge, false, {0, 0, 1024, 94}, {0, 651, 1024, 117}},
        {{1024, 768}, design::kTableLarge, false, {0, 0, 1024, 94}, {0, 651, 1024, 117}},
        {{800, 600}, design::kTableSmall, true, {0, 0, 800, 75}, {0, 600 - 91.40625, 800, 91.40625}},
        {{1024, 600}, design::kTableSmall, true, {0, 0, 800, 75}, {0, 600 - 91.40625, 800, 91.40625}},
        {{1280, 700}, design::kTableSmall, true, {0, 0, 800, 75}, {0, 700 - 91.40625, 800, 91.40625}},
    };
    for (const auto& c : cases) {
        TableOnScreen table(c.screen.width, c.screen.height);
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        EXPECT_EQ(table.Main().backgroundPictureId, c.tablePicture);
        const Item& top = table.Ctl("imgDinglan");
        const Item& bottom = table.Ctl("imgDilan");
        ExpectBox(top, c.top);
        ExpectBox(bottom, c.bottom);
        EXPECT_EQ(top.stretch, c.stretched);
        EXPECT_EQ(bottom.stretch, c.stretched);
        EXPECT_EQ(top.pictureId, design::kTopBar);
        EXPECT_EQ(bottom.pictureId, design::kBottomBar);
    }
}

TEST(LayoutScaleTest, SmallScaleShrinksOnlyTheFontsItNames) {
    struct FontCase {
        const char* name;
        int index;
        double large;
        double small;
    };
    // The small sizes are set, not multiplied: 18 becomes 12, where the factor would give about
    // 14. Within one array the elements can differ, as Cash 0 keeps 9 while Cash 1 and 3 drop to
    // 8.
    const FontCase cases[] = {
        {"Sysmsg", 0, 9, 8}, {"Sysmsg", 1, 9, 8},    {"Cash", 0, 9, 9},        {"Cash", 1, 9, 8},
        {"Cash", 3, 9, 8},   {"Level", 0, 10.5, 8},  {"Level", 2, 10.5, 8},    {"Nid", 0, 9, 9},
        {"Nid", 2, 9, 9},    {"Number", -1, 18, 12}, {"Location", -1, 12, 10}, {"Chat", -1, 15.75, 15.75},
    };
    TableOnScreen large(1024, 768);
    TableOnScreen small(800, 600);
    for (const FontCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.index) + ")");
        EXPECT_EQ(large.Ctl(c.name, c.index).font.points, c.large);
        EXPECT_EQ(small.Ctl(c.name, c.index).font.points, c.small);
    }
}

}  // namespace
}  // namespace tandrel
