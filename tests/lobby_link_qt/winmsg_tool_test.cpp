// The winmsg command-line tool: its arguments, its exit status, and what `listen` prints.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QString>
#include <QStringList>

#include "lobby_link_qt/winmsg_peers.h"
#include "platform/qt/qt_lobby_link.h"
#include "platform/winmsg/socket_paths.h"

namespace {

using tandrel::QtLobbyLink;
using namespace tandrel::winmsg_test;

std::u16string U16(const std::string& utf8) { return QString::fromStdString(utf8).toStdU16String(); }

TEST(WinmsgTool, BadArgumentsPrintTheUsageAndExitWithTwo) {
    // The numbers lie just outside their ranges: 4294967296 is 2^32, one above the largest 32-bit
    // value, and -2147483649 is one below the smallest signed one. A minus sign is refused for the
    // message number only; the parameters may have one.
    const QStringList cases[] = {
        {},
        {"send"},
        {"send", "T"},
        {"send", "", "1"},
        {"send", "T", "abc"},
        {"send", "T", "1x"},
        {"send", "T", "0x"},
        {"send", "T", "-1"},
        {"send", "T", "4294967296"},
        {"send", "T", "1", "-2147483649"},
        {"send", "T", "1", "4294967296"},
        {"post", "T", "1", "2", "3", "4"},
        {"listen"},
        {"listen", "T", "1"},
        {"frob", "T", "1"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ToolResult result = RunTool(arguments);
        EXPECT_TRUE(result.finished);
        // Wrong usage has its own status, 2, apart from the 1 of a well-formed command that could
        // not be carried out.
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find("usage"), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

TEST(WinmsgTool, MissingWindowExitsWithOneAndSaysSo) {
    std::string tooLong;
    for (int i = 0; i < 60; ++i) {
        tooLong += "山";
    }
    // Both failures end with status 1, so the text on the error output is what tells them apart.
    const struct {
        std::string title;
        const char* says;
    } cases[] = {{UniqueTitle(), "no window"}, {tooLong, "too long"}};
    for (const auto& missing : cases) {
        for (const char* command : {"send", "post"}) {
            SCOPED_TRACE(command);
            const ToolResult result = RunTool({command, QString::fromStdString(missing.title), "274"});
            EXPECT_TRUE(result.finished);
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_NE(result.err.find(missing.says), std::string::npos) << result.err;
            EXPECT_EQ(result.out, "");
        }
    }
}

TEST(WinmsgTool, ListenPrintsEveryMessageOnALineAndAnswersSendsWithZero) {
    const std::string title = UniqueTitle("Wexo山庄");
    ToolWindow window(title);
    ASSERT_TRUE(window.Ready());
    QtLobbyLink link;

    // `listen` answers 0 whatever it is sent, so this also shows that an answer of 0 is not taken
    // for a failed send, which would be empty.
    EXPECT_EQ(link.Send(U16(title), {tandrel::kWmSysCommand, tandrel::kScRestore, 0}), 0);
    // Lines give the mode, the message number and both parameters in decimal.
    EXPECT_EQ(window.NextLine(), "send 274 61728 0");
    EXPECT_TRUE(link.Post(U16(title), {771, 0, 0}));
    EXPECT_EQ(window.NextLine(), "post 771 0 0");

    // Hexadecimal is accepted: 0x112 is 256 + 16 + 2 = 274. A parameter may be written as unsigned
    // too, and 4294967295 has the same 32 bits as -1, which is how it is printed.
    const ToolResult send = RunTool({"send", QString::fromStdString(title), "0x112", "-1", "4294967295"});
    EXPECT_EQ(send.exitCode, 0) << send.err;
    EXPECT_EQ(send.out, "0\n");
    EXPECT_EQ(window.NextLine(), "send 274 -1 -1");
    // The same 4294967295 as a message number stays unsigned in the output. The parameters are the
    // two ends of the signed range, the second with a capital X in its prefix.
    const ToolResult post = RunTool({"post", QString::fromStdString(title), "4294967295", "-2147483648", "0X7fffffff"});
    EXPECT_EQ(post.exitCode, 0) << post.err;
    // There is no result to print for a post, so success shows in the exit status alone.
    EXPECT_EQ(post.out, "");
    EXPECT_EQ(window.NextLine(), "post 4294967295 -2147483648 2147483647");
}

TEST(WinmsgTool, ListenRefusesATitleThatIsTaken) {
    const std::string title = UniqueTitle();
    ToolWindow first(title);
    ASSERT_TRUE(first.Ready());
    // The first window is still running and holds the title, so the second must give up by itself
    // instead of listening until the timeout.
    const ToolResult second = RunTool({"listen", QString::fromStdString(title)});
    EXPECT_TRUE(second.finished);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("already listens"), std::string::npos) << second.err;
}

TEST(WinmsgTool, ListenEndsOnInterruptOrTerminateAndRemovesItsSocket) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const std::string title = UniqueTitle();
        const std::string path = *tandrel::winmsg::SocketPath(title);
        // Every signal gets a window and a title of its own, as each one ends the process it is
        // sent to.
        ToolWindow window(title);
        ASSERT_TRUE(window.Ready());
        struct stat info {};
        // Makes sure the socket file is there first; otherwise its absence at the end would prove
        // nothing.
        EXPECT_EQ(::lstat(path.c_str(), &info), 0);

        ::kill(static_cast<pid_t>(window.Process().processId()), signal);
        // A process that simply died of the signal would not count as finished, so finished with
        // status 0 means that the tool caught it and left in order.
        const ToolResult result = FinishTool(window.Process(), 3000);
        EXPECT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(::lstat(path.c_str(), &info), 0);
    }
}

}  // namespace
