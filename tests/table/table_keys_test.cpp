// The keys of the table: Esc for the exit dialog, F1 to hide, Alt then C for the chat history; and the table window
// minimised or restored from outside.
#include "table/table_keys.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "round_fixture.h"
#include "table/main_window_state.h"

namespace tandrel {
namespace {

// Feeds key codes to the table's key handler, and minimise or restore notices to the window-state
// handler, then reads the windows, the table state and the commands sent to the lobby. The key
// handler remembers things between calls: whether Alt was seen, whether the exit dialog is open
// and whether the table is hidden. Tests that run several cases therefore build a new table for
// each one. Hiding and restoring form a pair: F1 sets hidden mode and a zero countdown, and the
// restore notice takes both back.
class TableKeysTest : public ::testing::Test {
protected:
    Client& C() { return *table.client; }
    void Keys(std::initializer_list<int> keys) {
        for (int key : keys)
            TableKeyDown(*table.client, table.client->view, table.client->table, table.client->buttons,
                         table.client->soundSettings, table.client->launch, key);
    }
    // Counts the system commands of one kind posted to the lobby; each comparison adds 0 or 1.
    int LobbyCommands(std::int32_t command) const {
        int count = 0;
        for (const auto& record : table.fake.lobby.Records()) {
            count += record.message.message == kWmSysCommand && record.message.first == command;
        }
        return count;
    }
    Form& Exit() { return table.client->view.frmExit; }
    Form& Talk() { return table.client->view.ui.Talk.form; }

    RoundTable table;
};

TEST_F(TableKeysTest, EscShowsTheExitDialogCentredWithItsWarningOnlyInARoundAndHidesIt) {
    struct Case {
        bool round;
        bool spectator;
        bool warning;
    };
    // The warning needs a round in progress and a client that plays in it, so a spectator gets the
    // plain dialog even during a round.
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        RoundTable r;
        r.Table().RoundActive = c.round;
        r.client->launch.Spectator = c.spectator;
        TableKeyDown(*r.client, r.client->view, r.client->table, r.client->buttons, r.client->soundSettings,
                     r.client->launch, kEscapeKey);
        Form& dialog = r.client->view.frmExit;
        ASSERT_TRUE(dialog.visible);
        EXPECT_EQ(r.client->view.ui.exit.Label2.visible, c.warning) << c.round << c.spectator;
        const Form& main = r.Main();
        // Half of the spare room goes on each side: a dialog 400 units narrower than the table
        // starts 200 units in from its left edge.
        EXPECT_EQ(dialog.left, main.left + (main.width - dialog.width) / 2);
        EXPECT_EQ(dialog.top, main.top + (main.height - dialog.height) / 2);
        // The same key closes the dialog when it is already open.
        TableKeyDown(*r.client, r.client->view, r.client->table, r.client->buttons, r.client->soundSettings,
                     r.client->launch, kEscapeKey);
        EXPECT_FALSE(dialog.visible);
    }
}

TEST_F(TableKeysTest, F1HidesEveryWindowTheTableAndTheLobbyAndAnswersCountdownsAtOnce) {
    auto& ui = table.client->view.ui;
    Form* windows[] = {&ui.Information.form, &ui.Talk.form,   &ui.huifu.form, &ui.VosSet.form, &Exit(),
                       &ui.Hero.form,        &ui.suanfen.form};
    // All seven windows are opened first, so that none can pass the check by never having been
    // shown.
    for (Form* window : windows) window->Show();
    table.Main().minimized = false;
    // A value other than 0, so the check below sees the hide key change it.
    table.Table().CountdownDefault = 15;
    TableKeyDown(*table.client, table.client->view, table.client->table, table.client->buttons,
                 table.client->soundSettings, table.client->launch, kHideKey);
    for (Form* window : windows) EXPECT_FALSE(window->visible) << window->Name();
    EXPECT_TRUE(table.Main().minimized);
    EXPECT_TRUE(table.Table().HiddenMode);
    EXPECT_EQ(table.Table().CountdownDefault, 0);
    EXPECT_EQ(LobbyCommands(kScMinimize), 1);
}

TEST_F(TableKeysTest, AltThenCInThatOrderOpensTheChatHistoryAndAnyOtherKeyButEscBreaksTheSequence) {
    struct Case {
        std::string name;
        std::initializer_list<int> keys;
        bool opens;
    };
    // Alt arms the sequence and C opens the window only while it is armed. A C before Alt does no
    // harm, a second Alt keeps it armed, and Esc leaves it alone, while F1 or a letter such as A
    // disarms it.
    const Case cases[] = {
        {"Alt, C", {kAltKey, kChatHistoryKey}, true},
        {"C, Alt", {kChatHistoryKey, kAltKey}, false},
        {"Alt, Alt, C", {kAltKey, kAltKey, kChatHistoryKey}, true},
        {"C, Alt, C", {kChatHistoryKey, kAltKey, kChatHistoryKey}, true},
        {"Alt, Esc, C", {kAltKey, kEscapeKey, kChatHistoryKey}, true},
        {"Alt, F1, C", {kAltKey, kHideKey, kChatHistoryKey}, false},
        {"Alt, A, C", {kAltKey, 'A', kChatHistoryKey}, false},
        {"C alone", {kChatHistoryKey}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoundTable r;
        for (int key : c.keys)
            TableKeyDown(*r.client, r.client->view, r.client->table, r.client->buttons, r.client->soundSettings,
                         r.client->launch, key);
        Form& talk = r.client->view.ui.Talk.form;
        EXPECT_EQ(talk.visible, c.opens);
        if (c.opens) {
            const Form& main = r.Main();
            EXPECT_TRUE(talk.topmost);
            // Surface measures are in pixels and form positions in twips, hence the factor. On a
            // surface 600 pixels high the window starts 396 pixels below the surface's top edge;
            // the sum is then cut to a whole number.
            EXPECT_EQ(talk.top, static_cast<int>(main.top + main.surfaceTop * kTwipsPerPixel +
                                                 0.66 * main.SurfacePixelHeight() * kTwipsPerPixel));
            // Without this reset a later C on its own would open the window again.
            EXPECT_FALSE(r.client->buttons.AltSeen) << "the sequence starts again";
        }
    }
}

TEST_F(TableKeysTest, TheChatHistoryStaysInsideTheSmallTable) {
    RoundTable r(800, 600);
    // The premise of the test: the placement below applies to a table scaled down from its full
    // size.
    ASSERT_LT(r.client->view.ScaleY, 1);
    TableKeyDown(*r.client, r.client->view, r.client->table, r.client->buttons, r.client->soundSettings,
                 r.client->launch, kAltKey);
    TableKeyDown(*r.client, r.client->view, r.client->table, r.client->buttons, r.client->soundSettings,
                 r.client->launch, kChatHistoryKey);
    const Form& main = r.Main();
    const Form& talk = r.client->view.ui.Talk.form;
    // The small table uses other shares, 0.6 of the height and 0.27 of the width, taken from the
    // form's own size. That is already in twips, so just the surface offset is converted: a form
    // 9000 high adds 5400.
    EXPECT_EQ(talk.top, static_cast<int>(main.top + main.surfaceTop * kTwipsPerPixel + 0.6 * main.height));
    EXPECT_EQ(talk.left, static_cast<int>(main.left + main.surfaceLeft * kTwipsPerPixel + 0.27 * main.width));
}

TEST_F(TableKeysTest, ARestoreAfterTheHideKeyLeavesHiddenModeAndSendsTheLobbyDown) {
    TableKeyDown(*table.client, table.client->view, table.client->table, table.client->buttons,
                 table.client->soundSettings, table.client->launch, kHideKey);
    // The notice that the window was minimised also follows from hiding it, so it must not count
    // as the end of hidden mode.
    MainWindowStateChanged(*table.client, table.client->view, table.client->table, table.client->chat, true);
    EXPECT_TRUE(table.Table().HiddenMode) << "minimising keeps the table hidden";
    // Hiding has already sent the lobby a minimise command, so the restore is measured against the
    // counts taken here.
    const int lobbyDown = LobbyCommands(kScMinimize);
    const std::uint64_t raises = table.Main().RaiseRequests();

    MainWindowStateChanged(*table.client, table.client->view, table.client->table, table.client->chat, false);
    EXPECT_FALSE(table.Main().minimized);
    EXPECT_FALSE(table.Table().HiddenMode);
    // The hide key set this to 0; leaving hidden mode puts back 20.
    EXPECT_EQ(table.Table().CountdownDefault, 20);
    EXPECT_EQ(LobbyCommands(kScMinimize), lobbyDown + 1);
    EXPECT_EQ(table.Main().RaiseRequests(), raises + 1) << "the restored table comes in front";
}

// The table was not hidden, so the restore must not put the usual 20 over the 15 set here.
TEST_F(TableKeysTest, ARestoreOfAVisibleTableKeepsItsCountdown) {
    table.Table().CountdownDefault = 15;
    MainWindowStateChanged(*table.client, table.client->view, table.client->table, table.client->chat, false);
    EXPECT_EQ(table.Table().CountdownDefault, 15);
    MainWindowStateChanged(*table.client, table.client->view, table.client->table, table.client->chat, true);
    EXPECT_TRUE(table.Main().minimized);
}

// The lobby is looked up by its window title. When no such window exists at the restore, the
// program ends instead of coming back without its lobby.
TEST_F(TableKeysTest, ARestoreWithTheLobbyGoneEndsTheProgram) {
    table.fake.lobby.RemoveWindow(table.client->launch.LobbyTitle);
    MainWindowStateChanged(*table.client, table.client->view, table.client->table, table.client->chat, false);
    EXPECT_TRUE(table.fake.desktop.ProgramEnded());
}

}  // namespace
}  // namespace tandrel
