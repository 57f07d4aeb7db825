// How a listener claims a title, keeps other users out of its folder and gives the title back.
#include "platform/winmsg/listener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/winmsg/connection.h"
#include "platform/winmsg/socket_paths.h"
#include "platform_winmsg/peer_windows.h"

namespace tandrel::winmsg {
namespace {

using winmsg_test::ChildWindow;
using winmsg_test::LocalWindow;
using winmsg_test::ScopedRuntimeDir;
using winmsg_test::UniqueTitle;

bool Exists(const std::string& path) {
    // lstat does not follow symbolic links, so a link counts as existing even when its target is
    // gone.
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

TEST(WinmsgListener, CreatesItsFolderForTheOwnerOnlyWhateverTheUmask) {
    const ScopedRuntimeDir runtime;
    // This mask strips every permission bit from newly made files and folders, so the folder gets
    // mode 0700 only if the listener sets it explicitly.
    const mode_t saved = umask(0777);
    LocalWindow window;
    const bool listening = window.Listen(UniqueTitle());
    // The mask belongs to the whole process, so it is put back before an assertion can leave the
    // test.
    umask(saved);
    ASSERT_TRUE(listening) << window.error;
    struct stat info {};
    ASSERT_EQ(stat(Folder().c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0700u);
}

TEST(WinmsgListener, RefusesAFolderThatBelongsToAnotherUser) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give the folder away";
    const ScopedRuntimeDir runtime;
    // The folder is made in advance with the right mode, so its owner is the only thing the
    // listener can object to.
    ASSERT_EQ(mkdir(Folder().c_str(), 0700), 0);
    ASSERT_EQ(chown(Folder().c_str(), 65534, 65534), 0);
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

    std::optional<Connection> connection = Connection::Open(title);
    ASSERT_TRUE(connection);
    // The child answers a send with the sum of both parameters, 1 + 2 = 3. The answer shows that
    // the refused claim left the first window listening and reachable.
    ASSERT_TRUE(connection->Write(Packet{Mode::Send, {5, 1, 2}}));
    EXPECT_EQ(connection->ReadAnswer(2000), 3);
}

TEST(WinmsgListener, SocketFileOfADeadWindowIsNotFoundAndIsTakenOver) {
    const std::string title = UniqueTitle();
    {
        ChildWindow dead(title);
        ASSERT_TRUE(dead.Listening());
        // SIGKILL gives the child no chance to clean up, so its socket file stays behind with
        // nobody listening. Stop() would let the listener remove it.
        dead.Kill();
    }
    ASSERT_TRUE(Exists(*SocketPath(title)));
    // The file alone does not make a window: with no process behind the socket, both lookups must
    // say there is none.
    EXPECT_FALSE(WindowExists(title));
    EXPECT_FALSE(Connection::Open(title));

    LocalWindow window;
    ASSERT_TRUE(window.Listen(title)) << window.error;
    std::optional<Connection> connection = Connection::Open(title);
    ASSERT_TRUE(connection);
    ASSERT_TRUE(connection->Write(Packet{Mode::Post, {771, 0, 0}}));
    // Sender and receiver share this thread, so the posted packet is handled only once the loop is
    // pumped here.
    ASSERT_TRUE(window.PumpUntil(1));
    EXPECT_EQ(window.got[0].message.message, 771u);
}

TEST(WinmsgListener, AnotherKindOfFileUnderTheTitleIsLeftAlone) {
    const std::string title = UniqueTitle();
    // Listening once and stopping creates the socket's folder and leaves the path itself free for
    // the ordinary file below.
    LocalWindow claim;
    ASSERT_TRUE(claim.Listen(title)) << claim.error;
    claim.listener.Stop();
    const std::string path = *SocketPath(title);
    std::ofstream(path) << "not a socket";

    LocalWindow window;
    EXPECT_FALSE(window.Listen(title));
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    // The listener refuses to touch this file, so the test has to remove it itself.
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
    // The first listener still runs, but its file is gone, so the second can claim the same path.
    // When the first stops, it must notice that the file there now is not its own; removing by
    // path alone would cut off the second window.
    ASSERT_EQ(unlink(path.c_str()), 0);
    LocalWindow second;
    ASSERT_TRUE(second.Listen(title)) << second.error;
    first.listener.Stop();
    EXPECT_TRUE(WindowExists(title));
}

}  // namespace
}  // namespace tandrel::winmsg
