#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "layout_fixture.h"

namespace tandrel {
namespace {

// What each layout step leaves behind: the own face placed with the action buttons' pictures, which need the
// picture ids (seat controls); the chat line placed and shown (table controls).
bool SeatControlsBuilt(Form& main, double scale) {
    const Item& face = Control(main, "Tou", 0);
    return face.left == 16 * scale && face.top == 662 * scale && Control(main, "AnNiu", 1).pictureId != 0;
}

bool TableControlsBuilt(Form& main, double scale) {
    const Item& chat = Control(main, "Chat");
    return chat.visible && chat.left == 312 * scale && chat.top == 732 * scale;
}

TEST(LayoutStartUpTest, SeatControlsComeBeforeTheLaunchLineAndTableControlsAfterTheWindowIsShown) {
    const struct {
        const char* what;
        std::u16string line;
        bool secondInstance;
        bool seatControls;
        bool tableControls;
    } cases[] = {
        {"window opened", kNoConnectionLine, false, true, true},
        {"launch line empty", u"", false, true, false},
        {"launch line refused", u"a$k$10.0.0.5$port$Room 1$0$$0$$$0$Lobby$Cap$$$", false, true, false},
        {"second instance", kNoConnectionLine, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakePlatform fake;
        fake.desktop.SetLaunchString(c.line);
        fake.desktop.SetHeldByAnotherCopy(c.secondInstance);
        auto client = std::make_unique<Client>(fake.Ports());
        StartUp(*client);
        EXPECT_EQ(SeatControlsBuilt(client->view.MainForm, 1), c.seatControls);
        EXPECT_EQ(TableControlsBuilt(client->view.MainForm, 1), c.tableControls);
        EXPECT_EQ(client->view.MainForm.visible, c.tableControls);
    }
}

// The set-up knows the scale and the surface, the seat controls the picture ids of the scale.
TEST(LayoutStartUpTest, EveryStepSeesTheScaleChosenForTheScreen) {
    TableOnScreen table(800, 600);
    EXPECT_TRUE(SeatControlsBuilt(table.Main(), 0.78125));
    EXPECT_TRUE(TableControlsBuilt(table.Main(), 0.78125));
    EXPECT_EQ(table.Ctl("AnNiu", 1).pictureId, 283);
    EXPECT_DOUBLE_EQ(table.Ctl("imgDilan").top, 600 - 91.40625);
    // Start-up's own line is left alone by the layout.
    EXPECT_EQ(table.Ctl("Sysmsg", 0).entries, (std::vector<std::u16string>{u"正在连接服务器..."}));
}

}  // namespace
}  // namespace tandrel
