/*
 * Launches a client on fake ports, one launch line at a time, and checks what start-up leaves
 * behind: the connection attempt, the login frame, the window, the link to the lobby, or the exit
 * status of a refused start. What start-up reads from its surroundings, such as the screen size,
 * another running copy or the lobby's window, is set on the fakes before Launch. Tests that loop
 * over cases build a new TableClient for each one, so no writes, posts or window state carry over.
 * The placement and scale functions are also called directly, and a later test checks that a
 * launch applies the same numbers.
 */
#include "launch/start_up.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "launch/launch_line.h"
#include "launch/program_end.h"
#include "launch_fixture.h"
#include "view/table_controls.h"
#include "wire/frame.h"

namespace tandrel {
namespace {

using Target = FakeSocket::Target;

// `caption` and `linkName` are kept apart because the two can differ: the first row shows
// "Wexo游戏--Tandrel" on the desktop but listens as "qorv".
struct LineCase {
    const char* what;
    std::u16string line;
    std::u16string lobbyTitle;
    std::u16string caption;
    std::u16string linkName;
    bool spectator;
};

// Only the first character of field 11 counts: "1abc" takes the titles from the line just as "1"
// does, while "0" falls back to the built-in ones. The spectator line has five terminated fields
// and a loose tail, so it has no field 11 and gets the built-in titles too.
TEST(StartUpTest, LobbyLinesStartADirectConnectionAndChooseTheLobbyTitle) {
    const LineCase cases[] = {
        {"field 11 not 1", LineWith(11, u"0"), u"Wexo山庄", u"Wexo游戏--Tandrel", u"qorv", false},
        {"field 11 is 1", LineWith(11, u"1"), u"Lobby", u"Cap", u"Cap", false},
        {"field 11 starts with 1", LineWith(11, u"1abc"), u"Lobby", u"Cap", u"Cap", false},
        {"spectator", Terminated({u"a", u"k", u"10.0.0.5", u"8001", u"Room 1"}) + u"12345", u"Wexo山庄",
         u"Wexo游戏--Tandrel", u"qorv", true},
    };
    for (const auto& c : cases) {
        TableClient t;
        t.Launch(c.line);
        auto& [fake, client] = t;
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(client->Ended());
        EXPECT_TRUE(fake.messageBox.ShownBoxes().empty());
        // Exactly one attempt, to the address in field 3 and the port in field 4.
        EXPECT_EQ(fake.socket.ConnectTargets(), (std::vector<Target>{{"10.0.0.5", 8001}}));
        EXPECT_EQ(client->launch.LobbyTitle, c.lobbyTitle);
        EXPECT_EQ(client->view.MainForm.caption, c.caption);
        EXPECT_EQ(client->launch.Spectator, c.spectator);
        // The desktop shows the window by its caption; the lobby reaches it by the name it has always used, which
        // a lobby that sets the caption chooses with it.
        EXPECT_TRUE(fake.lobby.Listening());
        EXPECT_EQ(fake.lobby.ListenTitle(), c.linkName);
    }
}

// Launch itself writes nothing. It marks the login as pending and turns the timer on; the pump
// sends the frame on a later tick, once the connection is accepted.
TEST_F(LaunchTest, DirectStartLeavesThePumpToSendTheLogin) {
    Launch(LineWith(11, u"0"));
    EXPECT_TRUE(client->transport.TimerBong->Enabled());
    EXPECT_TRUE(client->transport.pump.LoginPending);
    EXPECT_EQ(client->transport.pump.LoginTick, 0);
    EXPECT_TRUE(client->transport.net.GameDataMode);
    EXPECT_EQ(client->table.CountdownDefault, 10);
    EXPECT_EQ(client->table.Seats[0].SeatBit, 0);
    EXPECT_TRUE(client->view.MainForm.visible);
    EXPECT_TRUE(client->view.MainForm.minimized);
    EXPECT_FALSE(Control(client->view.MainForm, "img_dizhu").visible);
    EXPECT_TRUE(fake.socket.Writes().empty());

    // The pump needs the accepted connection and some elapsed time, so both are supplied here. The
    // window is added so that the posts have a lobby to go to.
    fake.lobby.AddWindow(u"Wexo山庄");
    fake.socket.AcceptConnection();
    fake.time.Advance(200);
    ASSERT_EQ(fake.socket.Writes().size(), 1u);
    // With both end iterators given, std::equal compares the lengths as well, so a shortened frame
    // fails.
    EXPECT_TRUE(std::equal(client->transport.net.LoginFrame.begin(), client->transport.net.LoginFrame.end(),
                           fake.socket.Writes()[0].begin(), fake.socket.Writes()[0].end()));
    EXPECT_EQ(Posts(), (std::vector<std::uint32_t>{22, 771}));
}

// Depends on the system lines of the table module.
TEST_F(LaunchTest, ShowsTheConnectingLine) {
    Launch(LineWith(11, u"0"));
    EXPECT_EQ(Control(client->view.MainForm, "Sysmsg", 0).entries, (std::vector<std::u16string>{u"正在连接服务器..."}));
}

// Proxy type 3 is not a refusal: the window opens and the lobby can still reach it, but no
// connection is tried and neither the timer nor the pending login is set.
TEST_F(LaunchTest, OtherProxyTypeOpensTheWindowWithoutConnecting) {
    Launch(LineWith(6, u"3"));
    EXPECT_FALSE(client->Ended());
    EXPECT_TRUE(client->view.MainForm.visible);
    EXPECT_EQ(fake.socket.ConnectCalls(), 0);
    EXPECT_FALSE(client->transport.TimerBong->Enabled());
    EXPECT_FALSE(client->transport.pump.LoginPending);
    EXPECT_TRUE(fake.lobby.Listening());
}

// LoginPending has to stay off here. Were it on, the pump would send the login as soon as the
// connection stood, as in the direct start, and it would get in ahead of the proxy's handshake.
TEST_F(LaunchTest, ProxyTypeFiveLeavesTheLoginToTheHandshake) {
    Launch(LineWith({{6, u"5"}, {7, u"192.168.1.9"}, {8, u"1080"}}));
    EXPECT_FALSE(client->transport.pump.LoginPending);
    for (const auto& target : fake.socket.ConnectTargets()) EXPECT_NE(target, (Target{"10.0.0.5", 8001}));
    EXPECT_TRUE(client->view.MainForm.visible);
}

// `expected` starts zeroed and the whole frame is compared, so every byte outside the name at 16,
// the key at 32 and byte 3 must be zero.
TEST_F(LaunchTest, LoginFrameCarriesNameAndKeyOneBytePerCharacter) {
    Launch(LineWith({{1, u"ab"}, {2, u"xyz"}}));
    Frame expected{};
    expected[3] = 18;
    expected[16] = 'a';
    expected[17] = 'b';
    expected[32] = 'x';
    expected[33] = 'y';
    expected[34] = 'z';
    EXPECT_EQ(client->transport.net.LoginFrame, expected);
    // The key is dropped once the frame holds it. A reconnect resends LoginFrame, so that frame
    // must be kept unchanged.
    EXPECT_TRUE(client->launch.SessionKey.empty());
    EXPECT_EQ(client->launch.PlayerName, u"ab");
}

// Sixteen characters from byte 16 end at 31, and 240 from byte 32 end at 271. A key of 241
// characters is refused, as a later test shows.
TEST_F(LaunchTest, LongestNameAndKeyFillTheFrameToItsEnd) {
    const std::u16string key(240, u'K');
    Launch(LineWith({{1, u"ABCDEFGHIJKLMNOP"}, {2, key}}));
    const Frame& frame = client->transport.net.LoginFrame;
    EXPECT_EQ(frame[16], 'A');
    EXPECT_EQ(frame[31], 'P');
    EXPECT_EQ(frame[32], 'K');
    EXPECT_EQ(frame[271], 'K');
}

// The name is not cut at 16 characters. Of the 18 here, P lands on byte 31, Q on 32 and R on 33;
// the key then overwrites Q with 'k', and R stays because the key is only one character long.
TEST_F(LaunchTest, NameOverSixteenCharactersRunsOnUnderTheKey) {
    Launch(LineWith({{1, u"ABCDEFGHIJKLMNOPQR"}, {2, u"k"}}));
    EXPECT_EQ(client->transport.net.LoginFrame[31], 'P');
    EXPECT_EQ(client->transport.net.LoginFrame[32], 'k');
    EXPECT_EQ(client->transport.net.LoginFrame[33], 'R');
}

TEST(StartUpTest, RefusedLinesRestoreAKnownLobbyAndEndWithoutAMessage) {
    for (const auto& c : InvalidCases()) {
        TableClient t;
        t.fake.lobby.AddWindow(u"Lobby");
        t.Launch(c.line);
        auto& [fake, client] = t;
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(client->Ended());
        EXPECT_EQ(fake.desktop.EndProgramCalls(), 1);
        EXPECT_EQ(fake.desktop.ExitStatus(), kExitBadLaunchLine);
        EXPECT_TRUE(fake.messageBox.ShownBoxes().empty());
        std::vector<Sent> restore;
        // The lobby can be restored only if its title was read before the line was refused;
        // otherwise nothing is sent, although the window exists.
        if (c.lobbyTitleRead) restore.push_back({u"Lobby", 274, 61728, 0});
        EXPECT_EQ(t.Sends(), restore);
        EXPECT_TRUE(t.Posts().empty());
        EXPECT_EQ(fake.socket.ConnectCalls(), 0);
        EXPECT_FALSE(client->view.MainForm.visible);
        EXPECT_FALSE(fake.lobby.Listening());
    }
}

// The key is one character over the 240 that fit. With no lobby window there is nothing to
// restore, but the exit status and the single end call stay the same.
TEST_F(LaunchTest, RefusedLineWithTheLobbyGoneStillEndsOnce) {
    Launch(LineWith(2, std::u16string(241, u'k')));
    EXPECT_TRUE(client->Ended());
    EXPECT_EQ(fake.desktop.EndProgramCalls(), 1);
    EXPECT_EQ(fake.desktop.ExitStatus(), kExitBadLaunchLine);
    EXPECT_TRUE(fake.lobby.Records().empty());
}

// A line of spaces counts as empty. It ends with its own status and a message box, unlike a
// malformed line, and the lobby window stays untouched because no title was read that could name
// it.
TEST(StartUpTest, EmptyLineIsRefusedWithAMessage) {
    for (const std::u16string line : {u"", u"   "}) {
        TableClient t;
        t.fake.lobby.AddWindow(u"Lobby");
        t.Launch(line);
        auto& [fake, client] = t;
        EXPECT_TRUE(client->Ended());
        EXPECT_EQ(fake.desktop.EndProgramCalls(), 1);
        EXPECT_EQ(fake.desktop.ExitStatus(), kExitNotFromLobby);
        EXPECT_EQ(fake.messageBox.ShownBoxes(),
                  (std::vector<FakeMessageBox::Shown>{{u"本游戏需从游戏大厅中启动！", u"警告"}}));
        EXPECT_TRUE(fake.lobby.Records().empty());
        EXPECT_EQ(fake.socket.ConnectCalls(), 0);
        EXPECT_FALSE(client->view.MainForm.visible);
    }
}

// The line is one that starts normally elsewhere, so the refusal comes from the other copy alone.
// The empty PlayerName shows that the check comes before the line's fields are stored.
TEST_F(LaunchTest, SecondInstanceIsRefusedWithAMessage) {
    fake.desktop.SetHeldByAnotherCopy(true);
    Launch(LineWith(11, u"1"));
    EXPECT_TRUE(client->Ended());
    EXPECT_EQ(fake.desktop.EndProgramCalls(), 1);
    EXPECT_EQ(fake.desktop.ExitStatus(), kExitAlreadyRunning);
    EXPECT_EQ(fake.messageBox.ShownBoxes(), (std::vector<FakeMessageBox::Shown>{{u"Tandrel已经运行！", u"警告"}}));
    EXPECT_TRUE(client->launch.PlayerName.empty());
    EXPECT_EQ(fake.socket.ConnectCalls(), 0);
    EXPECT_FALSE(client->view.MainForm.visible);
    EXPECT_FALSE(fake.lobby.Listening());
}

struct ScreenCase {
    ScreenSize screen;
    WindowPlacement place;
};

// Sizes are 15 units per pixel: 1024 x 768 gives 15360 x 11520. The first four numbers are the
// window, the next four the table inside it, and the flag tells whether there is a frame. A width
// over 1024 gives a fixed 15600 with the table at 120; a height over 768 gives 11940 with the
// table at 300. Each direction is decided by itself, but either one sets the flag.
TEST(PlaceMainWindowTest, FillsScreensBelow769By1025AndFramesLargerOnes) {
    const ScreenCase cases[] = {
        {{1024, 768}, {0, 0, 15360, 11520, 0, 0, 15360, 11520, false}},
        {{1280, 1024}, {0, 0, 15600, 11940, 120, 300, 15360, 11520, true}},
        {{1024, 600}, {0, 0, 15360, 9000, 0, 0, 15360, 9000, false}},
        {{1025, 768}, {0, 0, 15600, 11520, 120, 0, 15360, 11520, true}},
        {{1024, 769}, {0, 0, 15360, 11940, 0, 300, 15360, 11520, true}},
        {{800, 600}, {0, 0, 12000, 9000, 0, 0, 12000, 9000, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceMainWindow(c.screen), c.place) << c.screen.width << "x" << c.screen.height;
    }
}

// Both dimensions must reach the limit: 1920 x 700 is wide enough and still gets the small scale.
// 0.78125 is 25/32, which a float holds exactly, so comparing with EXPECT_EQ works.
TEST(ScaleForScreenTest, FullScaleFrom1024By768) {
    const std::pair<ScreenSize, float> cases[] = {
        {{1024, 768}, 1.0f},     {{1280, 1024}, 1.0f},    {{1023, 768}, 0.78125f},
        {{1024, 767}, 0.78125f}, {{1024, 600}, 0.78125f}, {{1920, 700}, 0.78125f},
    };
    for (const auto& [screen, scale] : cases) {
        EXPECT_EQ(ScaleForScreen(screen), scale) << screen.width << "x" << screen.height;
    }
}

TEST(StartUpTest, ScreenSizePlacesTheWindowAndSetsTheScale) {
    const std::pair<ScreenSize, std::array<int, 4>> expectations[] = {
        {{1024, 768}, {0, 0, 15360, 11520}},
        {{1280, 1024}, {0, 0, 15600, 11940}},
        {{1024, 600}, {0, 0, 15360, 9000}},
    };
    for (const auto& [screen, place] : expectations) {
        TableClient t;
        t.fake.desktop.SetScreenPixels(screen.width, screen.height);
        t.Launch(LineWith(11, u"0"));
        const Client* client = t.client.get();
        const Form& main = client->view.MainForm;
        // The form takes the outer rectangle of the placement, frame included: 15600 x 11940 at
        // 1280 x 1024.
        EXPECT_EQ((std::array<int, 4>{main.left, main.top, main.width, main.height}), place) << screen.height;
        EXPECT_EQ(client->view.ScaleX, ScaleForScreen(screen));
        EXPECT_EQ(client->view.ScaleY, client->view.ScaleX);
    }
}

// The size starts at 12 points and loses 2 on a small screen and 2 more when the text is longer
// than 10 characters. So 11 characters give 10 points at 1024 x 768 and 8 at 1024 x 600. The
// caption itself is never shortened.
TEST(StartUpTest, LocationFontShrinksOnSmallScreensAndForLongTexts) {
    struct Case {
        ScreenSize screen;
        std::u16string location;
        double points;
    };
    const Case cases[] = {
        {{1024, 768}, u"Room 1", 12},
        {{1024, 768}, u"0123456789", 12},
        {{1024, 768}, u"第一号房间第一号桌子甲", 10},
        {{1024, 600}, u"0123456789", 10},
        {{1024, 600}, u"01234567890", 8},
    };
    for (const auto& c : cases) {
        TableClient t;
        t.fake.desktop.SetScreenPixels(c.screen.width, c.screen.height);
        t.Launch(LineWith(5, c.location));
        const Item& location = Control(t.client->view.MainForm, "Location");
        EXPECT_EQ(location.caption, c.location);
        EXPECT_EQ(location.font.points, c.points) << c.screen.height << " " << c.location.size();
    }
}

}  // namespace
}  // namespace tandrel
