// Where the sockets of windows live and what their files are called.
#include "platform/winmsg/socket_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/winmsg/connection.h"
#include "platform/winmsg/listener.h"
#include "platform/winmsg/poll_loop.h"
#include "platform_winmsg/peer_windows.h"

namespace tandrel::winmsg {
namespace {

using winmsg_test::LocalWindow;
using winmsg_test::ScopedRuntimeDir;

TEST(WinmsgNames, SocketFileIsLowercaseHexOfTheUtf8Title) {
    EXPECT_EQ(SocketFileName("Wexo山庄"), "5765786fe5b1b1e5ba84.sock");
    EXPECT_EQ(SocketFileName("\x7f\xff"), "7fff.sock");
}

TEST(WinmsgNames, FolderIsUnderTheRuntimeDirElseInTmpByUserId) {
    const ScopedRuntimeDir runtime;
    EXPECT_EQ(Folder(), runtime.Path() + "/winmsg");
    const std::string inTmp = "/tmp/winmsg-" + std::to_string(geteuid());
    setenv("XDG_RUNTIME_DIR", "", 1);
    EXPECT_EQ(Folder(), inTmp);
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(Folder(), inTmp);
}

// Both parities of the folder's length, so that the longest usable title ends on the last byte of the socket
// address once and one short of it once.
TEST(WinmsgNames, TitlesWhosePathOverflowsTheSocketAddressAreRefused) {
    for (const std::size_t pad : {std::size_t{0}, std::size_t{1}}) {
        const ScopedRuntimeDir runtime(pad);
        const std::size_t fixed = Folder().size() + std::string("/.sock").size();
        const std::string longest((std::size_t{107} - fixed) / 2, 'a');
        const std::string tooLong = longest + "a";

        ASSERT_TRUE(SocketPath(longest));
        EXPECT_LE(SocketPath(longest)->size(), 107u);
        LocalWindow window;
        EXPECT_TRUE(window.Listen(longest)) << window.error;
        EXPECT_TRUE(WindowExists(longest));

        EXPECT_FALSE(SocketPath(tooLong));
        LocalWindow refused;
        EXPECT_FALSE(refused.Listen(tooLong));
        EXPECT_NE(refused.error.find("too long"), std::string::npos);
        EXPECT_FALSE(WindowExists(tooLong));
        EXPECT_FALSE(Connection::Open(tooLong));
    }
    EXPECT_FALSE(SocketPath(""));
}

// A program that starts another with a runtime folder of its own reaches that program's windows, and listens for
// them, in the folder under it; the environment's folder does not see them.
TEST(WinmsgNames, AWindowInTheFolderUnderAnotherRuntimeIsFoundThereOnly) {
    const ScopedRuntimeDir own;
    const ScopedRuntimeDir other;
    const std::string folder = FolderUnder(other.Path());
    setenv("XDG_RUNTIME_DIR", own.Path().c_str(), 1);
    ASSERT_EQ(Folder(), FolderUnder(own.Path()));

    const std::string title = winmsg_test::UniqueTitle();
    PollLoop loop;
    Listener listener(loop, folder);
    std::string error;
    ASSERT_TRUE(listener.Listen(title, [](const Packet&) { return 0; }, error)) << error;
    EXPECT_EQ(SocketPath(title, folder), folder + "/" + SocketFileName(title));
    EXPECT_TRUE(WindowExists(title, folder));
    EXPECT_FALSE(WindowExists(title)) << "the environment's folder holds no such window";
}

}  // namespace
}  // namespace tandrel::winmsg
