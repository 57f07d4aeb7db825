// The player's mouse events reach the handler of the control they fell on.
#include <gtest/gtest.h>

#include <memory>

#include "launch/client.h"
#include "platform/fake/fake_platform.h"
#include "view/table_controls.h"

namespace tandrel {
namespace {

class EventRoutingTest : public ::testing::Test {
protected:
    void Click(const std::string& form, const std::string& name, int index = -1) {
        client->OnItemEvent(ItemEvent{form, name, index, MouseAction::Click, 1, 0, 0});
    }

    FakePlatform fake;
    // Built after fake, whose ports it takes, and destroyed before it, because members are
    // destroyed in reverse order of declaration.
    std::unique_ptr<Client> client = std::make_unique<Client>(fake.Ports());
};

TEST_F(EventRoutingTest, TheExitButtonOpensTheExitDialogAndItsCancelClosesIt) {
    Click("MainForm", "AnNiu", 8);
    EXPECT_TRUE(client->view.frmExit.visible);
    Click("frmExit", "pbCancel");
    EXPECT_FALSE(client->view.frmExit.visible);
}

TEST_F(EventRoutingTest, AClickOnThePromptHidesIt) {
    Form& prompt = *client->model.FindForm("ChuPai");
    // Shown first, so that the check below fails if the click never reaches the prompt.
    prompt.Show();
    Click("ChuPai", "");
    EXPECT_FALSE(prompt.visible);
}

TEST_F(EventRoutingTest, EventsOtherThanClicksOnDialogsDoNothing) {
    client->view.frmExit.Show();
    // The same control closes the dialog on a click in the first test; only the action differs
    // here, so the action alone must stop it.
    client->OnItemEvent(ItemEvent{"frmExit", "pbCancel", -1, MouseAction::Down, 1, 0, 0});
    EXPECT_TRUE(client->view.frmExit.visible);
}

}  // namespace
}  // namespace tandrel
