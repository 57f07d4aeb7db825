// The player's mouse events reach the handler of the control they fell on, named by its handle as the shell names it.
#include "launch/event_routing.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "launch/client.h"
#include "platform/fake/fake_platform.h"
#include "view/table_controls.h"

namespace tandrel {
namespace {

class EventRoutingTest : public ::testing::Test {
protected:
    // Enters at OnItemEvent, so a test covers the lookup of the handler as well as the handler
    // itself. The event carries button 1 at position (0, 0); a null control means the form's own
    // surface.
    void Send(const Form& form, const Item* control, MouseAction action) {
        client->OnItemEvent(ItemEvent{&form, control, action, 1, 0, 0});
    }
    void Click(const Form& form, const Item& control) { Send(form, &control, MouseAction::Click); }

    // The order of these three matters: the client is built from the ports of `fake` and `ui`
    // refers into the client, so each needs the one before it, and destruction runs the other way.
    FakePlatform fake;
    std::unique_ptr<Client> client = std::make_unique<Client>(fake.Ports());
    TableControls& ui = client->view.ui;
};

TEST_F(EventRoutingTest, TheExitButtonOpensTheExitDialogAndItsCancelClosesIt) {
    Click(client->view.MainForm, ui.main.AnNiu[kExitButton]);
    EXPECT_TRUE(client->view.frmExit.visible);
    Click(client->view.frmExit, ui.exit.pbCancel);
    EXPECT_FALSE(client->view.frmExit.visible);
}

TEST_F(EventRoutingTest, AClickAnywhereOnThePromptHidesIt) {
    Form& prompt = ui.ChuPai.form;
    const Item* const controls[] = {nullptr, &ui.ChuPai.Label1, &ui.ChuPai.Label2};
    for (const Item* control : controls) {
        // Shown again each round, because the click before has hidden it.
        prompt.Show();
        Send(prompt, control, MouseAction::Click);
        EXPECT_FALSE(prompt.visible) << (control == nullptr ? "the bare prompt" : control->name);
    }
}

TEST_F(EventRoutingTest, EventsOtherThanClicksOnDialogsDoNothing) {
    client->view.frmExit.Show();
    // The same button closes the dialog on a Click in the test above, so only the kind of action
    // can make the difference here.
    Send(client->view.frmExit, &ui.exit.pbCancel, MouseAction::Down);
    EXPECT_TRUE(client->view.frmExit.visible);
}

TEST_F(EventRoutingTest, TheFrameStandsForTheDragStripAndTheExitButton) {
    // Addresses are compared: the frame must point at the very items of the form, not at equal
    // copies.
    EXPECT_EQ(client->view.MainForm.frameDragStrip, &ui.main.LbMove);
    EXPECT_EQ(client->view.MainForm.frameCloseButton, &ui.main.AnNiu[kExitButton]);
    EXPECT_FALSE(ui.main.LbMove.visible) << "the shell draws the strip with the frame, not on the surface";
}

// The chat windows stand over the table where they were placed; the table's window is about to move away.
TEST_F(EventRoutingTest, APressOnTheDragStripHidesTheChatWindowsAndNothingElse) {
    Form& talk = ui.Talk.form;
    Form& phrases = ui.huifu.form;
    Form& board = ui.Hero.form;
    for (Form* window : {&talk, &phrases, &board}) window->Show();
    // These actions run while the windows are still shown; Down comes last because it hides them.
    for (const MouseAction action : {MouseAction::Move, MouseAction::Up, MouseAction::Click, MouseAction::Leave}) {
        Send(client->view.MainForm, &ui.main.LbMove, action);
        EXPECT_TRUE(talk.visible && phrases.visible) << static_cast<int>(action);
    }
    Send(client->view.MainForm, &ui.main.LbMove, MouseAction::Down);
    EXPECT_FALSE(talk.visible);
    EXPECT_FALSE(phrases.visible);
    EXPECT_TRUE(board.visible) << "the history board is not the chat's";
}

TEST_F(EventRoutingTest, AControlIsBoundToOneHandlerOnly) {
    // The returned routes already hold a handler for the strip and one for the main form's
    // surface, so a second binding of either must throw instead of replacing the first or running
    // beside it.
    EventRoutes routes = BindEventRoutes(client->view);
    EXPECT_THROW(routes.mouse.Bind(ui.main.LbMove, [](Client&, const ItemEvent&) {}), std::logic_error);
    EXPECT_THROW(routes.mouse.BindSurface(client->view.MainForm, [](Client&, const ItemEvent&) {}), std::logic_error);
}

}  // namespace
}  // namespace tandrel
