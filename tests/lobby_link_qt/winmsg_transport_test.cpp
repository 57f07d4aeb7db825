// The wire form of window messages, where their sockets live, and how a listener claims and gives back a title.
#include "platform/qt/winmsg_transport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "lobby_link_qt/winmsg_peers.h"

namespace {

using namespace tandrel::winmsg;
using tandrel::winmsg_test::ChildWindow;
using tandrel::winmsg_test::ScopedRuntimeDir;
using tandrel::winmsg_test::UniqueTitle;

// A listener in this process, driven by a poll loop.
struct LocalWindow {
    // The listener is handed this loop, so the loop is declared first: members are built in order
    // and destroyed in reverse, which keeps the loop there until the listener is gone.
    PollLoop loop;
    Listener listener{loop};
    std::vector<Packet> got;
    std::string error;

    bool Listen(const std::string& title) {
        // The callback holds the address of this object, so the window must stay where it is while
        // it listens. The callback answers 0 to every message, which tells its answers from those
        // of a child window.
        return listener.Listen(
            title,
            [this](const Packet& packet) {
                got.push_back(packet);
                return 0;
            },
            error);
    }

    // Serves readable descriptors until enough packets have come, giving up after 100 waits, so a
    // lost packet makes the test fail instead of hang.
    bool PumpUntil(std::size_t count) {
        for (int turn = 0; turn < 100 && got.size() < count; ++turn) {
            for (const int fd : loop.Wait(20)) {
                listener.OnReadable(fd);
            }
        }
        return got.size() >= count;
    }
};

// Uses lstat, so it reports the directory entry itself, whether or not anything still listens
// behind it.
bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

TEST(WinmsgCodec, PacketIsModeNumberAndParametersLittleEndian) {
    const Packet packet{Mode::Send, {274, 61728, -2}};
    // Four fields of four bytes, lowest byte first: mode 1, then 274 = 0x0112 as 12 01 00 00,
    // 61728 = 0xF120 as 20 f1 00 00, and -2 as fe ff ff ff.
    const std::array<std::uint8_t, kPacketBytes> expected{1,    0,    0, 0, 0x12, 0x01, 0,    0,
                                                          0x20, 0xf1, 0, 0, 0xfe, 0xff, 0xff, 0xff};
    EXPECT_EQ(EncodePacket(packet), expected);

    const std::optional<Packet> decoded = DecodePacket(expected);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->mode, Mode::Send);
    EXPECT_EQ(decoded->message.message, 274u);
    EXPECT_EQ(decoded->message.first, 61728);
    EXPECT_EQ(decoded->message.second, -2);
}

TEST(WinmsgCodec, ModesOtherThanPostAndSendAreRejected) {
    // 0x01000001 has the low byte 1, the same as Send, so a decoder that looked at the first byte
    // alone would let it through. All four bytes of the mode have to count.
    for (const std::uint32_t mode : {2u, 256u, 0x01000001u, 0xffffffffu}) {
        std::array<std::uint8_t, kPacketBytes> bytes = EncodePacket(Packet{Mode::Post, {771, 1, 2}});
        // Only the mode bytes are overwritten. The rest stays a well-formed packet, so nothing but
        // the mode can cause the refusal.
        for (std::size_t i = 0; i < 4; ++i) {
            bytes[i] = static_cast<std::uint8_t>(mode >> (8 * i));
        }
        EXPECT_FALSE(DecodePacket(bytes)) << "mode " << mode;
    }
}

TEST(WinmsgCodec, AnswerIsSignedLittleEndian) {
    EXPECT_EQ(EncodeAnswer(-5), (std::array<std::uint8_t, kAnswerBytes>{0xfb, 0xff, 0xff, 0xff}));
    // 0x3039 is 12345. The smallest value below has nothing but the sign bit set and must survive
    // the round trip as well.
    EXPECT_EQ(DecodeAnswer(std::array<std::uint8_t, kAnswerBytes>{0x39, 0x30, 0, 0}), 12345);
    EXPECT_EQ(DecodeAnswer(EncodeAnswer(INT32_MIN)), INT32_MIN);
}

TEST(WinmsgNames, SocketFileIsLowercaseHexOfTheUtf8Title) {
    EXPECT_EQ(SocketFileName("Wexo山庄"), "5765786fe5b1b1e5ba84.sock");
    // These two bytes are not valid UTF-8. The name is built byte by byte without checking, and
    // 0xff must give exactly two digits, not a sign-extended number.
    EXPECT_EQ(SocketFileName("\x7f\xff"), "7fff.sock");
}

TEST(WinmsgNames, FolderIsUnderTheRuntimeDirElseInTmpByUserId) {
    const ScopedRuntimeDir runtime;
    EXPECT_EQ(Folder(), runtime.Path() + "/winmsg");
    // The shared /tmp needs a folder per user, hence the effective user id in the name. A variable
    // set to the empty string counts as unset.
    const std::string in_tmp = "/tmp/winmsg-" + std::to_string(::geteuid());
    ::setenv("XDG_RUNTIME_DIR", "", 1);
    EXPECT_EQ(Folder(), in_tmp);
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(Folder(), in_tmp);
}

// Both parities of the folder's length, so that the longest usable title ends on the last byte of the socket
// address once and one short of it once.
TEST(WinmsgNames, TitlesWhosePathOverflowsTheSocketAddressAreRefused) {
    for (const std::size_t pad : {std::size_t{0}, std::size_t{1}}) {
        const ScopedRuntimeDir runtime(pad);
        const std::size_t fixed = Folder().size() + std::string("/.sock").size();
        // Every title byte becomes two hex digits, so half of what the folder and "/.sock" leave
        // of 107 bytes is usable. A folder of 41 bytes gives (107 - 47) / 2 = 30 letters and a
        // path of exactly 107; one of 40 bytes also gives 30 letters, and a path of 106.
        const std::string longest((std::size_t{107} - fixed) / 2, 'a');
        const std::string too_long = longest + "a";

        ASSERT_TRUE(SocketPath(longest));
        EXPECT_LE(SocketPath(longest)->size(), 107u);
        LocalWindow window;
        // Really listening on the longest title shows that the system accepts the path, not just
        // that it was computed.
        EXPECT_TRUE(window.Listen(longest)) << window.error;
        EXPECT_TRUE(WindowExists(longest));

        EXPECT_FALSE(SocketPath(too_long));
        LocalWindow refused;
        EXPECT_FALSE(refused.Listen(too_long));
        EXPECT_NE(refused.error.find("too long"), std::string::npos);
        // Looking up or connecting to an impossible title is an ordinary "not there", with no
        // cut-off path tried in its place.
        EXPECT_FALSE(WindowExists(too_long));
        EXPECT_FALSE(Connection::Open(too_long));
    }
    EXPECT_FALSE(SocketPath(""));
}

TEST(WinmsgListener, CreatesItsFolderForTheOwnerOnlyWhateverTheUmask) {
    const ScopedRuntimeDir runtime;
    // Under this mask mkdir gives a folder without any permission bits, whatever mode it is
    // passed, so the 0700 expected below has to be set separately. The mask belongs to the whole
    // process and is put back before the first assertion that could leave the test.
    const mode_t saved = ::umask(0777);
    LocalWindow window;
    const bool listening = window.Listen(UniqueTitle());
    ::umask(saved);
    ASSERT_TRUE(listening) << window.error;
    struct stat info {};
    ASSERT_EQ(::stat(Folder().c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0700u);
}

TEST(WinmsgListener, RefusesAFolderThatBelongsToAnotherUser) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give the folder away";
    }
    const ScopedRuntimeDir runtime;
    ASSERT_EQ(::mkdir(Folder().c_str(), 0700), 0);
    // The test runs as user 0 here, so this id makes the folder someone else's although root could
    // still use it. Ownership is what is judged, not access.
    ASSERT_EQ(::chown(Folder().c_str(), 65534, 65534), 0);
    LocalWindow window;
    EXPECT_FALSE(window.Listen(UniqueTitle()));
    EXPECT_NE(window.error.find("another user"), std::string::npos) << window.error;
}

TEST(WinmsgListener, LiveWindowKeepsItsTitle) {
    const std::string title = UniqueTitle();
    ChildWindow other(title);
    ASSERT_TRUE(other.Listening());

    LocalWindow window;
    EXPECT_FALSE(window.Listen(title));
    EXPECT_NE(window.error.find("already listens"), std::string::npos) << window.error;

    // The refused attempt must leave the first owner working. The answer 3 can only come from the
    // child, since a LocalWindow answers 0.
    std::optional<Connection> connection = Connection::Open(title);
    ASSERT_TRUE(connection);
    ASSERT_TRUE(connection->Write(Packet{Mode::Send, {5, 1, 2}}));
    EXPECT_EQ(connection->ReadAnswer(2000), 3);
}

TEST(WinmsgListener, SocketFileOfADeadWindowIsNotFoundAndIsTakenOver) {
    const std::string title = UniqueTitle();
    {
        ChildWindow dead(title);
        ASSERT_TRUE(dead.Listening());
        dead.Kill();
    }
    // The killed process leaves its socket file behind. Without that file the checks below would
    // only show that an unused title is free.
    ASSERT_TRUE(Exists(*SocketPath(title)));
    EXPECT_FALSE(WindowExists(title));
    EXPECT_FALSE(Connection::Open(title));

    LocalWindow window;
    ASSERT_TRUE(window.Listen(title)) << window.error;
    std::optional<Connection> connection = Connection::Open(title);
    ASSERT_TRUE(connection);
    // A Post needs no answer, so this one thread can write first and pump afterwards.
    ASSERT_TRUE(connection->Write(Packet{Mode::Post, {771, 0, 0}}));
    ASSERT_TRUE(window.PumpUntil(1));
    EXPECT_EQ(window.got[0].message.message, 771u);
}

TEST(WinmsgListener, AnotherKindOfFileUnderTheTitleIsLeftAlone) {
    const std::string title = UniqueTitle();
    LocalWindow claim;
    // Listening once creates the folder, and stopping frees the path, so that a plain file can be
    // put in the socket's place.
    ASSERT_TRUE(claim.Listen(title)) << claim.error;
    claim.listener.Stop();
    const std::string path = *SocketPath(title);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next window tries the title.
    std::ofstream(path) << "not a socket";

    LocalWindow window;
    EXPECT_FALSE(window.Listen(title));
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    std::filesystem::remove(path);
}

TEST(WinmsgListener, StoppingRemovesItsOwnSocketFileOnly) {
    const std::string title = UniqueTitle();
    const std::string path = *SocketPath(title);
    LocalWindow first;
    ASSERT_TRUE(first.Listen(title)) << first.error;
    EXPECT_TRUE(Exists(path));
    first.listener.Stop();
    EXPECT_FALSE(Exists(path));
    EXPECT_FALSE(WindowExists(title));

    // A window that took the title over after our file went astray keeps its own.
    ASSERT_TRUE(first.Listen(title)) << first.error;
    // The first window still listens but has lost its file, so the second can bind a new one at
    // the same path. When the first stops, the path alone no longer tells it whether the file is
    // its own.
    ASSERT_EQ(::unlink(path.c_str()), 0);
    LocalWindow second;
    ASSERT_TRUE(second.Listen(title)) << second.error;
    first.listener.Stop();
    EXPECT_TRUE(WindowExists(title));
}

}  // namespace
