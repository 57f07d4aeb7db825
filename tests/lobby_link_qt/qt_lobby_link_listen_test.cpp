// The Qt lobby link as a receiver: messages from other processes reach the handler on the event loop, sends are
// answered with its result, and peers that misbehave or belong to another user do not disturb it.
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <cerrno>

#include "lobby_link_qt/winmsg_peers.h"
#include "platform/qt/qt_lobby_link.h"
#include "platform/winmsg/connection.h"
#include "platform/winmsg/socket_paths.h"

namespace {

using tandrel::QtLobbyLink;
using tandrel::WindowMessage;
using tandrel::winmsg::Connection;
using tandrel::winmsg::Mode;
using tandrel::winmsg::Packet;
using namespace tandrel::winmsg_test;

// Titles are kept as UTF-8 here for the socket paths and the tool, while the link takes UTF-16, so
// each one is converted at the call.
std::u16string U16(const std::string& utf8) { return QString::fromStdString(utf8).toStdU16String(); }

// The condition never holds, so the full time passes with the event loop running. That gives an
// unwanted message the chance to arrive before a test checks that it did not.
void Spin(int ms) {
    SpinUntil([] { return false; }, ms);
}

// A link listening under a fresh title that records what it is given and answers twice the first parameter.
class ListeningLink : public ::testing::Test {
protected:
    // Runs before each test of the fixture; if listening fails, gtest skips the test body. The
    // handler fills `numbers` while the test spins the event loop, so a test has to spin before it
    // looks at the list.
    void SetUp() override {
        ASSERT_TRUE(link.Listen(U16(title), [this](const WindowMessage& message) {
            numbers.push_back(message.message);
            return message.first * 2;
        }));
    }

    const std::string title = UniqueTitle("Wexo山庄");
    QtLobbyLink link;
    std::vector<std::uint32_t> numbers;
};

TEST_F(ListeningLink, SendFromAnotherProcessGetsTheHandlersResult) {
    // The handler lives in this process, so the tool gets its answer only because RunTool keeps
    // the event loop going while it waits. 61728 * 2 gives the 123456 expected below.
    const ToolResult send = RunTool({"send", QString::fromStdString(title), "274", "61728", "5"});
    EXPECT_TRUE(send.finished);
    EXPECT_EQ(send.exitCode, 0) << send.err;
    EXPECT_EQ(send.out, "123456\n");

    const ToolResult post = RunTool({"post", QString::fromStdString(title), "771"});
    EXPECT_EQ(post.exitCode, 0) << post.err;
    // A post is not answered, so the tool can end before the handler has seen the message; the
    // send above needed no such wait.
    ASSERT_TRUE(SpinUntil([&] { return numbers.size() == 2; }));
    EXPECT_EQ(numbers, (std::vector<std::uint32_t>{274, 771}));
}

TEST_F(ListeningLink, SeveralMessagesFollowOneAnotherOnOneConnection) {
    const std::string target = title;
    // The child reports through its exit code, with a different number for each step, so a failure
    // in the assertion below tells how far it came.
    ForkedProcess client([&target] {
        std::optional<Connection> connection = Connection::Open(target);
        if (!connection) {
            return 10;
        }
        if (!connection->Write(Packet{Mode::Post, {1, 1, 0}}) || !connection->Write(Packet{Mode::Send, {2, 2, 0}})) {
            return 11;
        }
        // Post 1 must leave no answer on the connection: otherwise this first read would give 1 *
        // 2 = 2 instead of 2 * 2 = 4.
        if (connection->ReadAnswer(2000) != 4) {
            return 12;
        }
        // Back to back, without waiting in between.
        if (!connection->Write(Packet{Mode::Post, {3, 3, 0}}) || !connection->Write(Packet{Mode::Send, {4, 4, 0}}) ||
            !connection->Write(Packet{Mode::Send, {5, -5, 0}})) {
            return 13;
        }
        // The answers come in the order of the sends, 4 * 2 = 8 and then -5 * 2 = -10, with
        // nothing in between for post 3, which would have shown up as 6.
        return connection->ReadAnswer(2000) == 8 && connection->ReadAnswer(2000) == -10 ? 0 : 14;
    });
    // The child blocks on answers that only this process can give, so waiting for it without the
    // event loop would leave it to time out.
    EXPECT_EQ(WaitSpinning(client, 5000), 0);
    // The child read the answer to the last send before it ended with 0, so all five messages have
    // been handled by now and no further wait is needed.
    EXPECT_EQ(numbers, (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));
}

// One way of misbehaving and what the listener must make of it. The chunks are written with a
// short pause between them, then the peer hangs up if `hangUp` is set.
struct BadPeer {
    const char* name;
    std::vector<std::vector<std::uint8_t>> chunks;
    bool hangUp;
    // The exact numbers the handler must see, in order; empty when nothing may get through.
    std::vector<std::uint32_t> handled;
    // The listener closes the connection on its side.
    bool dropped;
    // Checked only when set; the rows without it say nothing about an answer.
    std::optional<std::int32_t> answer;
};

// Copies the half-open range [from, to), so Cut(post1, 0, 7) gives bytes 0 to 6. The caller keeps
// from <= to <= bytes.size(), as nothing is checked here.
std::vector<std::uint8_t> Cut(std::span<const std::uint8_t> bytes, std::size_t from, std::size_t to) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to)};
}

std::vector<BadPeer> BadPeers() {
    const auto post1 = Bytes(Mode::Post, 1);
    const auto post2 = Bytes(Mode::Post, 2);
    const auto send4 = Bytes(Mode::Send, 4, 4);
    const auto send5 = Bytes(Mode::Send, 5, 5);
    auto badMode = Bytes(Mode::Post, 3);
    // Spoils only the mode of an otherwise well-formed post, so the mode alone is the reason to
    // refuse it.
    badMode[0] = 2;

    // Each byte becomes a chunk of its own, so the listener has to put the packet together from
    // many small reads before it handles message 4 and answers 8.
    std::vector<std::vector<std::uint8_t>> oneByOne;
    for (std::size_t i = 0; i < send4.size(); ++i) {
        oneByOne.push_back(Cut(send4, i, i + 1));
    }
    // Both packets go out in one write. The good post behind the bad one must not be handled
    // either, because the bad mode costs the peer its whole connection.
    std::vector<std::uint8_t> badThenGood = Cut(badMode, 0, 16);
    badThenGood.insert(badThenGood.end(), post1.begin(), post1.end());
    // 16 bytes of a complete post followed by 5 bytes of the next: the first is handled, the rest
    // is dropped when the peer hangs up.
    std::vector<std::uint8_t> wholeThenHalf = Cut(post1, 0, 16);
    wholeThenHalf.insert(wholeThenHalf.end(), post2.begin(), post2.begin() + 5);

    return {
        {"short message, then hang up", {Cut(post1, 0, 7)}, true, {}, false, std::nullopt},
        {"hang up in the middle of the second message", {wholeThenHalf}, true, {1}, false, std::nullopt},
        {"unknown mode, then a good message", {badThenGood}, false, {}, true, std::nullopt},
        {"a send one byte at a time", oneByOne, false, {4}, false, 8},
        {"hang up before the answer", {Cut(send5, 0, 16)}, true, {5}, false, std::nullopt},
    };
}

TEST_F(ListeningLink, MisbehavingPeersDoNotDisturbTheListener) {
    for (const BadPeer& bad : BadPeers()) {
        SCOPED_TRACE(bad.name);
        // The listener and its list serve all the cases, so what the previous one left has to go
        // first.
        numbers.clear();
        RawPeer peer(title);
        ASSERT_TRUE(peer.Connected());
        for (std::size_t i = 0; i < bad.chunks.size(); ++i) {
            if (i > 0) {
                Spin(10);
            }
            peer.Write(bad.chunks[i]);
        }
        if (bad.hangUp) {
            peer.Close();
        }
        // This only shortens the wait and its result is not used. When nothing may be handled it
        // returns at once, and the fixed time after it is what lets a message too many show up.
        SpinUntil([&] { return numbers.size() >= bad.handled.size(); }, 1000);
        Spin(30);
        EXPECT_EQ(numbers, bad.handled);
        if (bad.dropped) {
            EXPECT_TRUE(peer.ClosedByListener());
        }
        if (bad.answer) {
            EXPECT_EQ(peer.Answer(), bad.answer);
        }

        // After each bad peer a new one must still be served normally, with 21 * 2 = 42 as its
        // answer and no late message from the bad one in the list.
        numbers.clear();
        RawPeer good(title);
        good.Write(Bytes(Mode::Send, 9, 21));
        EXPECT_EQ(good.Answer(), 42);
        EXPECT_EQ(numbers, (std::vector<std::uint32_t>{9}));
    }
}

// The child becomes user 65534 and tries to get a send handled; 0 means it was shut out without an answer.
int SendAsStranger(const std::string& path) {
    // The user goes last: once the process has given up root it may no longer change its groups.
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
        return 10;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path is copied without its terminator, which the zeroed address supplies.
    std::copy(path.begin(), path.end(), address.sun_path);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return 11;
    }
    // A well-formed send, so its content gives no reason to refuse it. The result of writing it is
    // ignored, as the listener may have closed the connection already.
    const auto message = Bytes(Mode::Send, 274, 61728);
    ::send(fd, message.data(), message.size(), MSG_NOSIGNAL);
    // Both an answer and a close wake the poll; 12 means that neither came within three seconds.
    pollfd entry{fd, POLLIN, 0};
    if (::poll(&entry, 1, 3000) != 1) {
        return 12;
    }
    char answer[4];
    const ssize_t got = ::recv(fd, answer, sizeof answer, 0);
    // A close with unread data can reach the peer as a reset instead of an end of file, so both
    // count as shut out. A single byte of an answer gives 13.
    return got == 0 || (got < 0 && errno == ECONNRESET) ? 0 : 13;
}

TEST(QtLobbyLinkListen, PeerOfAnotherUserIsClosedUnheard) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to become another user";
    }
    const ScopedRuntimeDir runtime;
    const std::string title = UniqueTitle();
    QtLobbyLink link;
    int handled = 0;
    // The answer is the running count, so the last check can tell from the answer alone how many
    // messages were handled before it.
    ASSERT_TRUE(link.Listen(U16(title), [&](const WindowMessage&) { return ++handled; }));
    const std::string path = *tandrel::winmsg::SocketPath(title);
    // Let the stranger reach the socket, so that only the listener's own check can keep it out.
    ASSERT_EQ(::chmod(tandrel::winmsg::Folder().c_str(), 0711), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0777), 0);

    ForkedProcess stranger([&path] { return SendAsStranger(path); });
    EXPECT_EQ(WaitSpinning(stranger, 5000), 0);
    Spin(30);
    EXPECT_EQ(handled, 0);

    // The listener must still serve its own user. The answer 1 also shows that the stranger's
    // message was never counted.
    const ToolResult own = RunTool({"send", QString::fromStdString(title), "274"});
    EXPECT_EQ(own.out, "1\n") << own.err;
}

TEST(QtLobbyLinkListen, HandlerMayListenAnewOrStopFromInsideAMessage) {
    const std::string title = UniqueTitle();
    QtLobbyLink link;
    std::vector<std::string> log;
    // Each handler goes on using what it captured after it was replaced.
    const QtLobbyLink::Handler second = [&](const WindowMessage&) {
        // Stops the link from inside the handler it is running; `log` is a captured reference and
        // is used after that.
        link.StopListening();
        log.push_back("second stopped");
        return 2;
    };
    ASSERT_TRUE(link.Listen(U16(title), [&](const WindowMessage&) {
        // The title is still held by the window whose message is being handled, yet listening anew
        // under it must succeed.
        EXPECT_TRUE(link.Listen(U16(title), second));
        log.push_back("first replaced");
        return 1;
    }));

    // The window each send reached is gone by the time it would answer.
    EXPECT_TRUE(RunTool({"send", QString::fromStdString(title), "1"}).finished);
    // The replacement made inside the first message is now the window found under the title, and
    // the next send goes to it.
    EXPECT_TRUE(link.FindWindow(U16(title)));
    EXPECT_TRUE(RunTool({"send", QString::fromStdString(title), "2"}).finished);
    EXPECT_EQ(log, (std::vector<std::string>{"first replaced", "second stopped"}));
    EXPECT_FALSE(link.FindWindow(U16(title)));
}

TEST(QtLobbyLinkListen, TitleOfALiveWindowIsRefusedAndOursIsGivenBackOnStop) {
    const std::string taken = UniqueTitle();
    ToolWindow other(taken);
    ASSERT_TRUE(other.Ready());
    QtLobbyLink link;
    // The tool in another process already holds the title, so the link must fail here and not take
    // it over.
    EXPECT_FALSE(link.Listen(U16(taken), [](const WindowMessage&) { return 0; }));

    const std::string ours = UniqueTitle();
    ASSERT_TRUE(link.Listen(U16(ours), [](const WindowMessage&) { return 0; }));
    const std::string path = *tandrel::winmsg::SocketPath(ours);
    struct stat info {};
    // lstat gives 0 while the socket file exists. After stopping it must fail, so that the title
    // is free again.
    EXPECT_EQ(::lstat(path.c_str(), &info), 0);
    link.StopListening();
    EXPECT_NE(::lstat(path.c_str(), &info), 0);
    EXPECT_FALSE(link.FindWindow(U16(ours)));
}

}  // namespace
