// The development lobby's window: the client's restore and minimise commands act on it, every message is listed
// by name, and its buttons post the lobby's messages to the client's window.
#include <gtest/gtest.h>

#include <QPushButton>

#include "lobby_window.h"
#include "message_names.h"
#include "platform/fake/fake_lobby_link.h"

namespace tandrel::lobby {
namespace {

TEST(LobbyWindow, RestoresAndMinimisesItselfAtTheClientsCommand) {
    FakeLobbyLink link;
    LobbyWindow window(link);
    window.show();
    // The message is handed straight to the window, without the link, and 0 is the answer the
    // sender would get.
    EXPECT_EQ(window.Receive({kWmSysCommand, kScMinimize, 0}), 0);
    EXPECT_TRUE(window.isMinimized());
    EXPECT_EQ(window.Receive({kWmSysCommand, kScRestore, 0}), 0);
    EXPECT_FALSE(window.isMinimized());
    ASSERT_EQ(window.Lines().count(), 2);
    // Only the end of the line is compared; whatever the list puts in front of the message is left
    // open.
    EXPECT_TRUE(window.Lines().item(0)->text().endsWith("274 WM_SYSCOMMAND SC_MINIMIZE"));
    EXPECT_TRUE(window.Lines().item(1)->text().endsWith("274 WM_SYSCOMMAND SC_RESTORE"));
}

TEST(LobbyWindow, NamesEveryMessageOfTheLink) {
    // Numbers above WM_USER are named by their distance from it: 1125 - 1024 = 101. A system
    // command without a known name keeps its number, and an unknown message shows both parameters
    // instead.
    const struct {
        WindowMessage message;
        const char* name;
    } cases[] = {
        {{22, 0, 0}, "22 WM_ENDSESSION"},      {{771, 0, 0}, "771 WM_CLEAR"},
        {{1024, 0, 0}, "1024 WM_USER"},        {{1125, 0, 0}, "1125 WM_USER+101"},
        {{1126, 0, 0}, "1126 WM_USER+102"},    {{kWmSysCommand, 5, 0}, "274 WM_SYSCOMMAND 5"},
        {{9999, -1, 2}, "9999 (-1, 2)"},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageName(c.message), c.name);
}

TEST(LobbyWindow, ButtonsPostTheLobbysMessagesToTheClient) {
    FakeLobbyLink link;
    link.AddWindow(u"qorv");
    LobbyWindow window(link);
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        // A button that posts a message starts with its number; the others are left alone. Reading
        // the first character requires every button to have a text.
        if (button->text().front().isDigit()) button->click();
    }
    EXPECT_EQ(link.PostedMessages(), (std::vector<std::uint32_t>{22, 771, 1024, 1125}));
    for (const auto& record : link.Records()) EXPECT_EQ(record.title, u"qorv");

    link.RemoveWindow(u"qorv");
    // The client's window is gone by now, so the click must leave a line saying that the message
    // was not sent.
    window.findChildren<QPushButton*>().front()->click();
    EXPECT_TRUE(window.Lines().item(window.Lines().count() - 1)->text().contains("未发出"));
}

}  // namespace
}  // namespace tandrel::lobby
