// The Qt lobby link as a sender: finding, sending to and posting to windows of other processes.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <climits>

#include "lobby_link_qt/winmsg_peers.h"
#include "platform/qt/qt_lobby_link.h"
#include "platform/winmsg/socket_paths.h"
#include "platform/winmsg/unique_fd.h"

namespace {

using tandrel::QtLobbyLink;
using tandrel::WindowMessage;
using tandrel::winmsg::Mode;
using tandrel::winmsg::Packet;
using namespace tandrel::winmsg_test;

std::u16string U16(const std::string& utf8) { return QString::fromStdString(utf8).toStdU16String(); }

// The assertion keeps an empty result from being read below. It leaves only this function, so the
// calling test is marked as failed but goes on.
void ExpectPacket(const std::optional<Packet>& got, Mode mode, const WindowMessage& message) {
    ASSERT_TRUE(got);
    EXPECT_EQ(got->mode, mode);
    EXPECT_EQ(got->message.message, message.message);
    EXPECT_EQ(got->message.first, message.first);
    EXPECT_EQ(got->message.second, message.second);
}

TEST(QtLobbyLinkSend, FindsAWindowOfAnotherProcessByItsExactTitle) {
    const std::string title = UniqueTitle("Wexo山庄");
    ChildWindow lobby(title);
    ASSERT_TRUE(lobby.Listening());
    QtLobbyLink link;
    EXPECT_TRUE(link.FindWindow(U16(title)));
    // One trailing space is enough to make it another title; nothing is trimmed.
    EXPECT_FALSE(link.FindWindow(U16(title + " ")));
    lobby.Stop();
    EXPECT_FALSE(link.FindWindow(U16(title)));
}

TEST(QtLobbyLinkSend, SendReturnsTheReceiversResult) {
    const std::string title = UniqueTitle();
    ChildWindow lobby(title);
    ASSERT_TRUE(lobby.Listening());
    QtLobbyLink link;

    // The results expected from the child window are the sum of both parameters: 61728 + 0 here,
    // -9 + 2 = -7 below.
    const WindowMessage restore{tandrel::kWmSysCommand, tandrel::kScRestore, 0};
    EXPECT_EQ(link.Send(U16(title), restore), tandrel::kScRestore);
    ExpectPacket(lobby.NextMessage(), Mode::Send, restore);

    EXPECT_EQ(link.Send(U16(title), {7, -9, 2}), -7);
    ExpectPacket(lobby.NextMessage(), Mode::Send, {7, -9, 2});
    // Both fields at their upper limit: the message number must survive as unsigned, and INT_MAX +
    // 1 is expected to wrap round to INT_MIN.
    EXPECT_EQ(link.Send(U16(title), {0xffffffffu, INT_MAX, 1}), INT_MIN);
    ExpectPacket(lobby.NextMessage(), Mode::Send, {0xffffffffu, INT_MAX, 1});
}

TEST(QtLobbyLinkSend, PostsDoNotWaitForTheReceiverAndArriveInOrder) {
    const std::string title = UniqueTitle();
    // The second argument slows the receiver down, so a post that waited for it would show in the
    // time measured below.
    ChildWindow slowLobby(title, 100);
    ASSERT_TRUE(slowLobby.Listening());
    QtLobbyLink link;

    QElapsedTimer elapsed;
    elapsed.start();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(link.Post(U16(title), {770u + i, i, -i}));
    }
    // All three posts together must take less than the delay of a single message.
    EXPECT_LT(elapsed.elapsed(), 100);
    for (int i = 1; i <= 3; ++i) {
        // The values differ for each post, {772, 2, -2} for the second, so a swapped or repeated
        // message is noticed.
        ExpectPacket(slowLobby.NextMessage(), Mode::Post, {770u + i, i, -i});
    }
}

TEST(QtLobbyLinkSend, PostsAndSendsToOneWindowKeepTheirOrder) {
    const std::string title = UniqueTitle();
    ChildWindow lobby(title, 20);
    ASSERT_TRUE(lobby.Listening());
    QtLobbyLink link;

    EXPECT_TRUE(link.Post(U16(title), {1, 0, 0}));
    // The send has to queue behind the post before it and still bring back its own result, 20 + 2
    // = 22, not something left by the post.
    EXPECT_EQ(link.Send(U16(title), {2, 20, 2}), 22);
    EXPECT_TRUE(link.Post(U16(title), {3, 0, 0}));
    EXPECT_TRUE(link.Post(U16(title), {4, 0, 0}));
    EXPECT_EQ(link.Send(U16(title), {5, 50, 5}), 55);
    const Mode modes[] = {Mode::Post, Mode::Send, Mode::Post, Mode::Post, Mode::Send};
    for (std::uint32_t number = 1; number <= 5; ++number) {
        const std::optional<Packet> got = lobby.NextMessage();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->message.message, number);
        // The message numbers start at 1 and the array at 0, so message 2 is compared with
        // modes[1], a send.
        EXPECT_EQ(got->mode, modes[number - 1]);
    }
}

TEST(QtLobbyLinkSend, MissingWindowFailsAtOnce) {
    const std::string deadTitle = UniqueTitle();
    {
        ChildWindow dead(deadTitle);
        ASSERT_TRUE(dead.Listening());
        // A killed window has no chance to tidy up, so its socket file can stay behind with nobody
        // listening; the unlink at the end of the test clears it away.
        dead.Kill();
    }
    // Each of these characters takes three bytes in UTF-8, so the title has 180 bytes, more than
    // the 108 of a socket address on Linux can hold.
    std::string tooLong;
    for (int i = 0; i < 60; ++i) {
        tooLong += "山";
    }
    QtLobbyLink link;
    // Three ways to be missing: a title nobody used, one whose process died, and one that cannot
    // have a socket at all.
    for (const std::string& title : {UniqueTitle(), deadTitle, tooLong}) {
        QElapsedTimer elapsed;
        elapsed.start();
        EXPECT_FALSE(link.FindWindow(U16(title)));
        EXPECT_FALSE(link.Send(U16(title), {274, 0, 0}));
        EXPECT_FALSE(link.Post(U16(title), {274, 0, 0}));
        // The limit covers all three calls and is far below the five seconds a send waits for an
        // answer, so none of them may wait for one.
        EXPECT_LT(elapsed.elapsed(), 500);
    }
    ::unlink(tandrel::winmsg::SocketPath(deadTitle)->c_str());
}

TEST(QtLobbyLinkSend, ReachesAWindowThatListensAnewUnderTheSameTitle) {
    const std::string title = UniqueTitle();
    QtLobbyLink link;
    {
        ChildWindow first(title);
        ASSERT_TRUE(first.Listening());
        EXPECT_EQ(link.Send(U16(title), {1, 1, 0}), 1);
    }
    // The first window went away with its scope. The post must fail, although the link has just
    // talked to a window of that title.
    EXPECT_FALSE(link.Post(U16(title), {2, 0, 0}));
    {
        ChildWindow second(title);
        ASSERT_TRUE(second.Listening());
        EXPECT_EQ(link.Send(U16(title), {3, 3, 0}), 3);
        // The first message the new window sees is 3: the failed post 2 was not kept back and
        // delivered later.
        ExpectPacket(second.NextMessage(), Mode::Send, {3, 3, 0});
        // This time the window dies without an orderly end, right after the link has used it.
        second.Kill();
    }
    ChildWindow third(title);
    ASSERT_TRUE(third.Listening());
    // The very first post after that must reach the third window and not vanish towards the dead
    // one while still returning true.
    EXPECT_TRUE(link.Post(U16(title), {4, 0, 0}));
    ExpectPacket(third.NextMessage(), Mode::Post, {4, 0, 0});
}

// The one test that waits out the full answer time: the link and the winmsg tool wait on the same silent window.
TEST(QtLobbyLinkSend, SilentWindowIsGivenUpAfterFiveSeconds) {
    const std::string title = UniqueTitle();
    const std::string path = *tandrel::winmsg::SocketPath(title);
    ::mkdir(tandrel::winmsg::Folder().c_str(), 0700);
    // Listens, so connecting succeeds, but never accepts, so nothing is ever answered.
    tandrel::winmsg::UniqueFd silent(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::copy(path.begin(), path.end(), address.sun_path);
    ASSERT_EQ(::bind(silent.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Nothing is ever taken from this queue, so it needs room for the tool and for each connection
    // the link makes.
    ASSERT_EQ(::listen(silent.Get(), 8), 0);

    QProcess tool;
    // Started before the link's own send, so both waits overlap and the test takes about five
    // seconds instead of ten.
    tool.start(ToolPath(), {"send", QString::fromStdString(title), "274", "61728"});
    QtLobbyLink link;
    EXPECT_TRUE(link.FindWindow(U16(title)));
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(link.Send(U16(title), {274, 61728, 0}));
    // The answer time is five seconds; the lower limit allows 100 ms of inaccuracy and the upper
    // one 1.5 s for a busy machine.
    EXPECT_GE(elapsed.elapsed(), 4900);
    EXPECT_LT(elapsed.elapsed(), 6500);

    // The tool began its wait before the link did and should be about to end, so a short timeout
    // is enough.
    const ToolResult result = FinishTool(tool, 3000);
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("did not answer"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
    ::unlink(path.c_str());
}

TEST(QtLobbyLinkSend, SendToOurOwnTitleIsHandledAtOnceAndAPostComesRound) {
    const std::string title = UniqueTitle();
    QtLobbyLink link;
    std::vector<WindowMessage> got;
    ASSERT_TRUE(link.Listen(U16(title), [&](const WindowMessage& message) {
        got.push_back(message);
        return message.first * 2;
    }));

    QElapsedTimer elapsed;
    elapsed.start();
    // The test does not spin the event loop here, so the handler must have run by the time Send
    // returns; 21 * 2 = 42.
    EXPECT_EQ(link.Send(U16(title), {274, 21, 0}), 42);
    EXPECT_LT(elapsed.elapsed(), 1000);
    ASSERT_EQ(got.size(), 1u);

    EXPECT_TRUE(link.Post(U16(title), {771, 0, 0}));
    // Unlike the send, the post must not call the handler inside Post; it is delivered only when
    // the event loop runs.
    EXPECT_EQ(got.size(), 1u);
    ASSERT_TRUE(SpinUntil([&] { return got.size() == 2; }));
    EXPECT_EQ(got[1].message, 771u);
}

}  // namespace
