/*
 * Checks how the table client acts on the server's answers to a login and to a relogin. Each test
 * builds a raw frame, decodes it with the matching Read and hands the result straight to
 * LoginAnswer or ReconnectAnswer, so neither the socket nor the pump takes part. The effects are
 * then read back from the table state, the controls and the fakes for the lobby, web panes,
 * message box and desktop. Anything an answer has to clear is set beforehand, since a flag or line
 * that was empty from the start would prove nothing.
 */
#include "table/login_answers.h"

#include <gtest/gtest.h>

#include <string>

#include "launch/lobby.h"
#include "table_fixture.h"

namespace tandrel {
namespace {

// The player reads these texts word for word: connected, welcome, start failed with a hint to
// check the firewall, and verification failed. Both failures tell the player to take a seat in the
// lobby again.
constexpr char16_t kConnected[] = u"连接服务器成功！";
constexpr char16_t kWelcome[] = u"欢迎进入www.tandrel.net  bbs.tandrel.net";
constexpr char16_t kStartFailed[] = u"启动游戏失败，请检查您的防火墙，并重新在大厅就座后进入游戏！";
constexpr char16_t kVerification[] = u"验证错误，请重新在大厅就座后进入游戏！";

// Builds a type 18 answer with the outcome in kParam15, the turn countdown in kParam11 and the
// page address as ASCII from byte 16. The address field is 100 bytes long, so text after byte 115
// of the frame lies outside it.
Frame LoginAnswerFrame(std::uint8_t outcome, std::uint8_t countdown = 30, const std::string& address = "") {
    Frame frame = FrameOfType(18);
    frame[offset::kParam15] = outcome;
    frame[offset::kParam11] = countdown;
    PutAscii(frame, 16, address);
    return frame;
}

class LoginAnswerTest : public TableFixture {
protected:
    // Sets up a login in progress: the sent flag on, the message window open and one entry in each
    // system list. The tests compare whole lists, so an entry the handler failed to clear would
    // show up beside the new line.
    LoginAnswerTest() {
        client->table.LoginSent = true;
        client->view.frmOtherExit.Show();
        Main().AddEntry(Ctl("Sysmsg", 0), u"正在连接服务器...");
        Main().AddEntry(Ctl("Sysmsg", 1), u"older line");
    }
};

TEST_F(LoginAnswerTest, AcceptedLoginGoesLive) {
    LoginAnswer(*client, client->view, client->table, client->transport, client->settings, client->ports.webPanes,
                login_answer::Read(LoginAnswerFrame(1, 30)));
    const TableState& t = client->table;
    EXPECT_TRUE(client->transport.TimerKeepAlive->Enabled());
    EXPECT_FALSE(client->view.frmOtherExit.visible);
    EXPECT_FALSE(t.LoginSent);
    EXPECT_TRUE(t.SessionLive);
    EXPECT_TRUE(t.LoggedIn);
    EXPECT_EQ(t.CountdownDefault, 30);
    // The vector is compared whole, so exactly one post is allowed. A refused login posts
    // kEndSession instead.
    EXPECT_EQ(LobbyPosts(), std::vector<std::uint32_t>{lobbymsg::kClear});
    EXPECT_EQ(SystemLine(0), std::vector<std::u16string>{kConnected});
    EXPECT_EQ(SystemLine(1), std::vector<std::u16string>{kWelcome});
    EXPECT_FALSE(client->Ended());
    EXPECT_FALSE(LobbyRestored());
    EXPECT_EQ(fake.desktop.EndProgramCalls(), 0);
}

TEST_F(LoginAnswerTest, AcceptedLoginWhileHiddenAnswersTurnsAfterTwoSeconds) {
    client->table.HiddenMode = true;
    LoginAnswer(*client, client->view, client->table, client->transport, client->settings, client->ports.webPanes,
                login_answer::Read(LoginAnswerFrame(1, 30)));
    // Hidden mode overrides the 30 that the frame carries.
    EXPECT_EQ(client->table.CountdownDefault, 2);
}

struct Refusal {
    std::uint8_t outcome;
    const char16_t* line;
};

class RefusedLoginTest : public LoginAnswerTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedLoginTest, GivesItsReasonAndEnds) {
    // The refusal carries a countdown of 30 and a loadable address on purpose. The checks below
    // expect 10 and no pane, so neither value may be taken from an answer that was not accepted.
    LoginAnswer(*client, client->view, client->table, client->transport, client->settings, client->ports.webPanes,
                login_answer::Read(LoginAnswerFrame(GetParam().outcome, 30, "http://x.example/")));
    const TableState& t = client->table;
    // These three effects are the same as for an accepted login: whatever the outcome, the
    // keep-alive timer runs, the message window closes and the login no longer counts as pending.
    EXPECT_TRUE(client->transport.TimerKeepAlive->Enabled());
    EXPECT_FALSE(client->view.frmOtherExit.visible);
    EXPECT_FALSE(t.LoginSent);
    EXPECT_EQ(LobbyPosts(), std::vector<std::uint32_t>{lobbymsg::kEndSession});
    EXPECT_EQ(SystemLine(0), std::vector<std::u16string>{GetParam().line});
    EXPECT_TRUE(LobbyRestored());
    EXPECT_TRUE(client->Ended());
    EXPECT_EQ(fake.desktop.EndProgramCalls(), 1);
    EXPECT_FALSE(t.SessionLive);
    EXPECT_FALSE(t.LoggedIn);
    EXPECT_EQ(t.CountdownDefault, 10);
    EXPECT_TRUE(fake.webPanes.Panes().empty());
}

// 0 counts as a failed verification, not as a failed start.
INSTANTIATE_TEST_SUITE_P(Outcomes, RefusedLoginTest,
                         ::testing::Values(Refusal{2, kStartFailed}, Refusal{0, kVerification},
                                           Refusal{3, kVerification}, Refusal{255, kVerification}),
                         [](const ::testing::TestParamInfo<Refusal>& info) {
                             // to_string promotes the byte to int, which gives names such as
                             // Outcome255. GoogleTest takes only letters, digits and underscores
                             // here, and the names must be unique.
                             return "Outcome" + std::to_string(info.param.outcome);
                         });

TEST_F(LoginAnswerTest, AWebAddressOpensInTheFirstPane) {
    LoginAnswer(*client, client->view, client->table, client->transport, client->settings, client->ports.webPanes,
                login_answer::Read(LoginAnswerFrame(1, 30, "http://www.tandrel.net/news?id=7")));
    EXPECT_EQ(client->table.WebPageUrl, u"http://www.tandrel.net/news?id=7");
    // An ASSERT, because the next line dereferences the pane pointer.
    ASSERT_EQ(fake.webPanes.PanesMadeFor("MainForm"), 1);
    const FakeWebPaneRecord& pane = *fake.webPanes.LastPane("MainForm");
    EXPECT_EQ(pane.navigations, std::vector<std::string>{"http://www.tandrel.net/news?id=7"});
    EXPECT_TRUE(pane.visible);
}

TEST_F(LoginAnswerTest, AnAddressFillingTheWholeFieldIsTakenWhole) {
    // 8 characters of scheme and 92 letters make exactly 100, which leaves no room for a
    // terminating zero. The 19 characters that follow must not be read as part of the address.
    const std::string address = "https://" + std::string(92, 'a');
    LoginAnswer(*client, client->view, client->table, client->transport, client->settings, client->ports.webPanes,
                login_answer::Read(LoginAnswerFrame(1, 30, address + "tail past the field")));
    EXPECT_EQ(client->table.WebPageUrl, std::u16string(address.begin(), address.end()));
}

// The pane is made once and then navigated again. An upper-case scheme is accepted and passed on
// unchanged.
TEST_F(LoginAnswerTest, ASecondAcceptedLoginReusesThePane) {
    LoginAnswer(*client, client->view, client->table, client->transport, client->settings, client->ports.webPanes,
                login_answer::Read(LoginAnswerFrame(1, 30, "http://a.example/1")));
    LoginAnswer(*client, client->view, client->table, client->transport, client->settings, client->ports.webPanes,
                login_answer::Read(LoginAnswerFrame(1, 30, "HTTPS://b.example/2")));
    EXPECT_EQ(fake.webPanes.PanesMadeFor("MainForm"), 1);
    EXPECT_EQ(fake.webPanes.LastPane("MainForm")->navigations,
              (std::vector<std::string>{"http://a.example/1", "HTTPS://b.example/2"}));
}

// An empty address clears WebPageUrl but does not touch the pane: none is made where there was
// none, and an existing one keeps its page and stays visible.
TEST_F(LoginAnswerTest, AnEmptyAddressLeavesThePaneAsItWas) {
    LoginAnswer(*client, client->view, client->table, client->transport, client->settings, client->ports.webPanes,
                login_answer::Read(LoginAnswerFrame(1, 30)));
    EXPECT_TRUE(client->table.WebPageUrl.empty());
    EXPECT_TRUE(fake.webPanes.Panes().empty());

    LoginAnswer(*client, client->view, client->table, client->transport, client->settings, client->ports.webPanes,
                login_answer::Read(LoginAnswerFrame(1, 30, "http://a.example/")));
    LoginAnswer(*client, client->view, client->table, client->transport, client->settings, client->ports.webPanes,
                login_answer::Read(LoginAnswerFrame(1, 30)));
    EXPECT_TRUE(client->table.WebPageUrl.empty());
    const FakeWebPaneRecord& pane = *fake.webPanes.LastPane("MainForm");
    EXPECT_EQ(pane.navigations.size(), 1u);
    EXPECT_TRUE(pane.visible);
    EXPECT_EQ(pane.hideCalls, 0);
}

// What the server sends as the page, what the first pane loads; nothing for an address no pane may load.
TEST_F(LoginAnswerTest, OnlyWebAddressesAndHostNamesAreOpened) {
    struct Case {
        std::string sent;
        std::string loaded;
    };
    const Case cases[] = {
        {"http://www.tandrel.net/news?id=7", "http://www.tandrel.net/news?id=7"},
        {"HTTPS://b.example/2", "HTTPS://b.example/2"},
        {"www.x.com", "http://www.x.com"},
        {"www.example.com/x", "http://www.example.com/x"},
        {"127.0.0.1:8080/rules.html", "http://127.0.0.1:8080/rules.html"},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"ftp://x.example/", ""},
        {"about:blank", ""},
        {"localhost/x", ""},
        {"www.x.com/a b", ""},
    };
    for (const Case& c : cases) {
        // Each case gets its own platform and client, because a pane or address kept from the case
        // before would distort the checks. The lobby window must exist under the title the client
        // holds, as an accepted login posts to it.
        FakePlatform platform;
        auto fresh = std::make_unique<Client>(platform.Ports());
        fresh->launch.LobbyTitle = kLobbyTitle;
        platform.lobby.AddWindow(kLobbyTitle);
        LoginAnswer(*fresh, fresh->view, fresh->table, fresh->transport, fresh->settings, fresh->ports.webPanes,
                    login_answer::Read(LoginAnswerFrame(1, 30, c.sent)));
        EXPECT_EQ(fresh->table.WebPageUrl, std::u16string(c.loaded.begin(), c.loaded.end())) << c.sent;
        // An address that may not be loaded does not turn the login itself into a failure.
        EXPECT_TRUE(fresh->table.LoggedIn) << c.sent;
        const FakeWebPaneRecord* pane = platform.webPanes.LastPane("MainForm");
        if (c.loaded.empty()) {
            EXPECT_EQ(pane, nullptr) << c.sent;
        } else if (pane == nullptr) {
            // ADD_FAILURE lets the loop go on with the remaining cases, where an ASSERT would
            // leave the test. The branch also keeps the null pointer from being read below.
            ADD_FAILURE() << "no pane for " << c.sent;
        } else {
            EXPECT_EQ(pane->navigations, std::vector<std::string>{c.loaded}) << c.sent;
            EXPECT_TRUE(pane->visible) << c.sent;
        }
    }
}

// A host name filling the whole field still loads whole, with the scheme in front.
TEST_F(LoginAnswerTest, AHostNameFillingTheWholeFieldLoadsWhole) {
    const std::string address = "www." + std::string(60, 'a') + "." + std::string(35, 'b');
    ASSERT_EQ(address.size(), 100u);
    LoginAnswer(*client, client->view, client->table, client->transport, client->settings, client->ports.webPanes,
                login_answer::Read(LoginAnswerFrame(1, 30, address)));
    EXPECT_EQ(fake.webPanes.LastPane("MainForm")->navigations, std::vector<std::string>{"http://" + address});
}

class ReconnectAnswerTest : public TableFixture {};

TEST_F(ReconnectAnswerTest, AcceptedReloginGoesLiveAgain) {
    TableState& t = client->table;
    // The cleared flag and the 17 show that a relogin leaves the login state and the countdown
    // alone, although the frame below carries a 30 and an address.
    t.LoggedIn = false;
    t.CountdownDefault = 17;
    Main().AddEntry(Ctl("Sysmsg", 1), u"older line");
    Frame frame = FrameOfType(29);
    frame[offset::kParam15] = 1;
    PutAscii(frame, 16, "http://x.example/");
    frame[offset::kParam11] = 30;
    ReconnectAnswer(*client, client->view, client->table, client->ports.messageBox, reconnect_answer::Read(frame));
    EXPECT_TRUE(t.SessionLive);
    EXPECT_TRUE(t.Reconnected);
    EXPECT_EQ(SystemLine(0), std::vector<std::u16string>{u"正在重连服务器，请等待...！"});
    EXPECT_TRUE(SystemLine(1).empty());
    EXPECT_FALSE(t.LoggedIn);
    EXPECT_EQ(t.CountdownDefault, 17);
    EXPECT_TRUE(t.WebPageUrl.empty());
    EXPECT_TRUE(fake.webPanes.Panes().empty());
    EXPECT_TRUE(fake.messageBox.ShownBoxes().empty());
    EXPECT_FALSE(client->Ended());
    // Nothing at all goes to the lobby, whereas an accepted login posts kClear.
    EXPECT_TRUE(fake.lobby.Records().empty());
}

class RefusedReloginTest : public TableFixture, public ::testing::WithParamInterface<std::uint8_t> {};

TEST_P(RefusedReloginTest, TellsThePlayerAndEnds) {
    Frame frame = FrameOfType(29);
    frame[offset::kParam15] = GetParam();
    ReconnectAnswer(*client, client->view, client->table, client->ports.messageBox, reconnect_answer::Read(frame));
    EXPECT_EQ(fake.messageBox.ShownBoxes(),
              (std::vector<FakeMessageBox::Shown>{{u"重连服务器失败，退出后请重新入座！", u"警告"}}));
    EXPECT_TRUE(LobbyRestored());
    EXPECT_TRUE(client->Ended());
    EXPECT_EQ(fake.desktop.EndProgramCalls(), 1);
    EXPECT_FALSE(client->table.SessionLive);
    EXPECT_FALSE(client->table.Reconnected);
}

// The values lie on both sides of 1, the accepted outcome. Unlike a refused login, a refused
// relogin gives the same text for each of them.
INSTANTIATE_TEST_SUITE_P(Outcomes, RefusedReloginTest, ::testing::Values(0, 2, 255),
                         [](const ::testing::TestParamInfo<std::uint8_t>& info) {
                             return "Outcome" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace tandrel
