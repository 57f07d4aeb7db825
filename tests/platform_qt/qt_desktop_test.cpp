/*
 * Tests the launch string, web address check, folders, single-instance lock and program end of the
 * Qt desktop layer. Folder and lock tests steer the code through environment variables set for one
 * scope. The lock tests also fork, because the lock has to hold between processes and become free
 * when its holder dies.
 */
#include "platform/qt/qt_desktop.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "scoped_environment.h"

namespace tandrel {
namespace {

struct LaunchCase {
    std::vector<const char*> argv;
    std::u16string launch;
};

TEST(QtDesktopTest, LaunchStringJoinsArgumentsAfterTheProgramAndTrimsBlanks) {
    // Blanks are trimmed after joining, not per argument: " a", "" and "b " join to " a  b " and
    // give "a  b", where the empty argument accounts for the second inner blank. Tabs are kept,
    // even at the ends.
    const LaunchCase cases[] = {
        {{"tandrel"}, u""},
        {{"tandrel", "one"}, u"one"},
        {{"tandrel", "  lobby 7 seat  "}, u"lobby 7 seat"},
        {{"tandrel", "lobby", "7", "seat"}, u"lobby 7 seat"},
        {{"tandrel", " a", "", "b "}, u"a  b"},
        {{"tandrel", "   ", " "}, u""},
        {{"tandrel", "Wexo山庄", "x"}, u"Wexo山庄 x"},
        {{"tandrel", "\ttab\t"}, u"\ttab\t"},
    };
    for (const LaunchCase& c : cases) {
        const int argc = static_cast<int>(c.argv.size());
        EXPECT_EQ(LaunchStringOf(argc, c.argv.data()), c.launch) << c.argv.back();
    }
    // With no arguments at all there is no program name to skip, and the null argv must not be
    // read.
    EXPECT_EQ(LaunchStringOf(0, nullptr), u"");
}

TEST(QtDesktopTest, OnlyHttpAndHttpsAreWebAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"http://example.com/", true},
        {"https://example.com/board?id=7", true},
        {"HTTPS://Example.com", true},
        {"ftp://example.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"www.example.com", false},
        {"http://", false},
        {"", false},
    };
    for (const auto& [url, web] : cases) {
        EXPECT_EQ(IsWebAddress(url), web) << url;
    }
}

TEST(QtDesktopTest, ProgramFolderIsTheExecutablesFolderWithoutTrailingSeparator) {
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(QtDesktop(std::u16string()).ProgramFolder(), executable.parent_path().string());
}

TEST(QtDesktopTest, StateFolderFollowsXdgStateHomeOrTheHomeFolder) {
    struct Case {
        const char* stateHome;
        const char* home;
        std::string folder;
    };
    // An empty or relative XDG_STATE_HOME counts as unset, so the folder falls back to
    // .local/state under HOME.
    const Case cases[] = {
        {"/var/state/ann", "/home/ann", "/var/state/ann/tandrel"},
        {nullptr, "/home/ann", "/home/ann/.local/state/tandrel"},
        {"", "/home/ann", "/home/ann/.local/state/tandrel"},
        {"relative/state", "/home/ann", "/home/ann/.local/state/tandrel"},
    };
    for (const Case& c : cases) {
        const ScopedEnvironment state("XDG_STATE_HOME", c.stateHome);
        const ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(QtDesktop(std::u16string()).StateFolder(), c.folder) << (c.stateHome ? c.stateHome : "unset");
    }
}

TEST(QtDesktopTest, LockFileLivesInTheRuntimeFolderOrInTmp) {
    {
        const ScopedEnvironment runtime("XDG_RUNTIME_DIR", "/run/user/1234");
        EXPECT_EQ(SingleInstanceLockPath(), "/run/user/1234/tandrel.lock");
    }
    // The user id in the name keeps users apart, since they all share /tmp.
    const std::string tmpPath = "/tmp/tandrel-" + std::to_string(getuid()) + ".lock";
    {
        const ScopedEnvironment runtime("XDG_RUNTIME_DIR", nullptr);
        EXPECT_EQ(SingleInstanceLockPath(), tmpPath);
    }
    // An empty variable must act like an unset one; otherwise the path would start at the root
    // folder.
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", "");
    EXPECT_EQ(SingleInstanceLockPath(), tmpPath);
}

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Whether a fresh holder in a child process gets the lock.
    static bool ChildAcquires() {
        const pid_t child = fork();
        if (child == 0) {
            // _exit ends the child here, so it never returns into the test run it was forked from.
            // The exit status carries the result back: 0 for acquired, 1 for refused.
            _exit(QtDesktop(std::u16string()).AcquireSingleInstance() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    QTemporaryDir folder;
    // Declared after folder because its initializer reads folder's path. Each test so gets a
    // runtime folder of its own and cannot meet the lock of a running program.
    ScopedEnvironment runtime{"XDG_RUNTIME_DIR", folder.path().toUtf8().constData()};
};

TEST_F(SingleInstanceTest, SecondHolderInTheSameProcessFindsItHeld) {
    auto first = std::make_unique<QtDesktop>(std::u16string());
    QtDesktop second{std::u16string()};
    EXPECT_TRUE(first->AcquireSingleInstance());
    // Asking again while already holding the lock succeeds; only another object is refused.
    EXPECT_TRUE(first->AcquireSingleInstance());
    EXPECT_FALSE(second.AcquireSingleInstance());
    first.reset();
    EXPECT_TRUE(second.AcquireSingleInstance());
}

TEST_F(SingleInstanceTest, AnotherProcessFindsItHeldUntilTheHolderGoes) {
    auto holder = std::make_unique<QtDesktop>(std::u16string());
    ASSERT_TRUE(holder->AcquireSingleInstance());
    EXPECT_FALSE(ChildAcquires());
    holder.reset();
    EXPECT_TRUE(ChildAcquires());
}

TEST_F(SingleInstanceTest, LockIsFreeAfterTheHoldingProcessIsKilled) {
    // The pipe tells the parent when the child has tried for the lock, so the parent's own attempt
    // cannot come too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        QtDesktop holder{std::u16string()};
        const char held = holder.AcquireSingleInstance() ? 'y' : 'n';
        (void)!write(ready[1], &held, 1);
        // The child stays here with the lock until it is killed, so no destructor gets to release
        // it.
        for (;;) {
            pause();
        }
    }
    // With the parent's write end closed, read returns 0 instead of blocking if the child dies
    // before it reports.
    close(ready[1]);
    char held = 0;
    const bool reported = read(ready[0], &held, 1) == 1;
    close(ready[0]);
    QtDesktop desktop{std::u16string()};
    // The result is only stored here and checked after the kill, because a failed ASSERT returns
    // from the test and would leave the child waiting forever.
    const bool takenWhileHeld = desktop.AcquireSingleInstance();
    kill(child, SIGKILL);
    // Waiting for the child makes sure it has ended, and its lock with it, before the last
    // attempt.
    waitpid(child, nullptr, 0);

    ASSERT_TRUE(reported);
    EXPECT_EQ(held, 'y');
    EXPECT_FALSE(takenWhileHeld);
    EXPECT_TRUE(desktop.AcquireSingleInstance());
}

TEST(QtDesktopDeathTest, EndProgramRunsTheHookAndExitsWithTheStatus) {
    // In this style the death test starts the test program anew for the child instead of going on
    // from a bare fork, which is risky once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int status : {0, 4}) {
        // If EndProgram returned, the child would leave with status 3, which matches neither 0 nor
        // 4, and the test would fail.
        EXPECT_EXIT(
            {
                QtDesktop desktop{std::u16string()};
                desktop.SetBeforeEnd([] { std::fputs("cleaned up", stderr); });
                desktop.EndProgram(status);
                std::fputs("went on", stderr);
                std::_Exit(3);
            },
            ::testing::ExitedWithCode(status), "cleaned up");
    }
}

}  // namespace
}  // namespace tandrel
