// Every program's answer to --help and --version, without a display, and the client's exit status when it refuses
// to start.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "child_process.h"
#include "e2e_environment.h"
#include "platform/winmsg/connection.h"

namespace tandrel::e2e {
namespace {

using namespace std::chrono_literals;

// A display that is not there: a program that started Qt to answer would fail to connect to it.
const std::vector<std::string> kNoDisplay = {"QT_QPA_PLATFORM=xcb", "DISPLAY=:29999", "WAYLAND_DISPLAY="};

struct Program {
    const char* path;  // in the runnable tree
    const char* name;
};

constexpr Program kPrograms[] = {
    {"qorv/tandrel", "tandrel"}, {"tools/lobby", "lobby"},   {"tools/tableserver", "tableserver"},
    {"tools/winmsg", "winmsg"},  {"tools/picgen", "picgen"},
};

struct Answer {
    int status = -1;
    std::string out;
    std::string err;
};

Answer RunToEnd(const std::string& program, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment) {
    ChildProcess child(program, arguments, environment);
    Answer answer;
    answer.status = child.WaitForExit(20s);
    answer.out = child.Output();
    answer.err = child.Errors();
    return answer;
}

TEST(CommandLine, EveryProgramAnswersHelpAndVersionOnStandardOutputWithoutADisplay) {
    const std::regex version(R"(\d+\.\d+\.\d+\n)");
    std::string versions;
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.name);
        const std::string path = Dist() + "/" + program.path;

        const Answer help = RunToEnd(path, {"--help"}, kNoDisplay);
        EXPECT_EQ(help.status, 0) << help.err;
        EXPECT_EQ(help.out.rfind(std::string("usage: ") + program.name + " ", 0), 0u) << help.out;
        EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
        EXPECT_EQ(help.err, "");

        const Answer asked = RunToEnd(path, {"--version"}, kNoDisplay);
        EXPECT_EQ(asked.status, 0) << asked.err;
        const std::string prefix = std::string(program.name) + " ";
        ASSERT_EQ(asked.out.rfind(prefix, 0), 0u) << asked.out;
        EXPECT_TRUE(std::regex_match(asked.out.substr(prefix.size()), version)) << asked.out;
        EXPECT_EQ(asked.err, "");
        if (versions.empty()) versions = asked.out.substr(prefix.size());
        EXPECT_EQ(asked.out.substr(prefix.size()), versions) << "every program is of the one project version";
    }
    // The picture generator did not take --help for the folder to draw into.
    EXPECT_FALSE(std::filesystem::exists("--help"));
}

TEST(CommandLine, BadCommandLinesOfTheToolsExitWithTwoAndTheUsageOnStandardError) {
    const struct {
        const char* path;
        std::vector<std::string> arguments;
    } cases[] = {
        {"tools/lobby", {"--colour", "red"}},
        {"tools/tableserver", {"--colour", "red"}},
        {"tools/tableserver", {}},
        {"tools/winmsg", {"frob"}},
        {"tools/picgen", {}},
        {"tools/picgen", {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " with " + std::to_string(c.arguments.size()) + " arguments");
        const Answer answer = RunToEnd(Dist() + "/" + c.path, c.arguments, kNoDisplay);
        EXPECT_EQ(answer.status, 2);
        EXPECT_NE(answer.err.find("usage: "), std::string::npos) << answer.err;
        EXPECT_EQ(answer.out, "");
    }
}

// The client started as the lobby starts it, in a private runtime folder, with no screen and message boxes on
// standard error.
class ClientRefusal : public ::testing::Test {
protected:
    std::vector<std::string> Environment() const {
        return {"XDG_RUNTIME_DIR=" + runtime.Path(), "TANDREL_HEADLESS=1", "QT_QPA_PLATFORM=offscreen"};
    }
    Answer Start(const std::vector<std::string>& arguments) {
        return RunToEnd(Dist() + "/qorv/tandrel", arguments, Environment());
    }

    TempFolder runtime{"tandrel-refusal"};
};

TEST_F(ClientRefusal, EachRefusalEndsWithItsOwnExitStatus) {
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        int status;
        const char* message;  // on standard error, empty for none
    } cases[] = {
        {"no launch line", {}, 3, "messagebox: 警告: 本游戏需从游戏大厅中启动！"},
        {"a blank launch line", {"  "}, 3, "messagebox: 警告: 本游戏需从游戏大厅中启动！"},
        {"a spectator line with too many fields", {"a$k$h$8001$Room$0$12345"}, 2, ""},
        {"a port that is no number", {"a$k$h$80x$Room$0$$0$$$0$L$C$$$"}, 2, ""},
        // The lobby lets a name start with a dash: the line is still read as a launch line.
        {"a launch line whose name looks like an option", {"--bogus$k$h$80x$Room$0$$0$$$0$L$C$$$"}, 2, ""},
        {"Qt's own options and no launch line",
         {"-platform", "offscreen"},
         3,
         "messagebox: 警告: 本游戏需从游戏大厅中启动！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Answer answer = Start(c.arguments);
        EXPECT_EQ(answer.status, c.status) << answer.err;
        if (*c.message != '\0') {
            EXPECT_NE(answer.err.find(c.message), std::string::npos) << answer.err;
        } else {
            EXPECT_EQ(answer.err.find("messagebox"), std::string::npos) << answer.err;
        }
        EXPECT_EQ(answer.err.find("usage: "), std::string::npos) << answer.err;
        EXPECT_EQ(answer.out, "");
    }
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

std::string AfterFirstLine(const std::string& text) {
    const std::size_t end = text.find('\n');
    return end == std::string::npos ? std::string() : text.substr(end + 1);
}

// Without a launch line in them, the arguments are a mistake of whoever typed them: the client says which one in a
// line of its own, shows how it is started, and opens no table.
TEST_F(ClientRefusal, AnUnknownOptionOrAnArgumentThatIsNoLaunchLineEndsWithTwoAndTheUsage) {
    const struct {
        std::vector<std::string> arguments;
        const char* line;
    } cases[] = {
        {{"--bogus"}, "tandrel: unknown option --bogus"},
        {{"-h"}, "tandrel: unknown option -h"},
        {{"-platform", "offscreen", "--bogus"}, "tandrel: unknown option --bogus"},
        {{"--help", "me"}, "tandrel: --help takes no other argument"},
        {{"Room 1"}, "tandrel: not a launch line: Room 1"},
        {{"ann", "k3y"}, "tandrel: not a launch line: ann"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Answer answer = Start(c.arguments);
        EXPECT_EQ(answer.status, 2) << answer.err;
        EXPECT_EQ(FirstLine(answer.err), c.line) << answer.err;
        EXPECT_EQ(AfterFirstLine(answer.err).rfind("usage: tandrel ", 0), 0u) << answer.err;
        EXPECT_EQ(answer.out, "");
    }
}

// Without a window system to show the table on, the client says so in one line and ends with 1, where Qt would
// abort the program.
TEST(CommandLine, WithoutADisplayTheClientSaysSoAndEndsWithOne) {
    TempFolder runtime("tandrel-no-display");
    const struct {
        const char* what;
        std::vector<std::string> environment;
        const char* line;
    } cases[] = {
        {"none in the environment",
         {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="},
         "tandrel: no display: neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"an X display that is not there", kNoDisplay, "tandrel: no display: no X server answers at DISPLAY :29999"},
        {"a Wayland display that is not there",
         {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=tandrel-none", "DISPLAY="},
         "tandrel: no display: no Wayland compositor answers at WAYLAND_DISPLAY tandrel-none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> environment = c.environment;
        environment.push_back("XDG_RUNTIME_DIR=" + runtime.Path());
        environment.push_back("TANDREL_HEADLESS=1");
        const Answer answer =
            RunToEnd(Dist() + "/qorv/tandrel", {"ann$k3y$127.0.0.1$8001$Room 1$3$$0$$$0$Wexo山庄$Cap$$$"}, environment);
        EXPECT_EQ(answer.status, 1) << answer.err;
        EXPECT_EQ(answer.err, std::string(c.line) + "\n");
        EXPECT_EQ(answer.out, "");
    }
}

TEST_F(ClientRefusal, ASecondCopyEndsWithFourWhileTheFirstPlaysOn) {
    // Proxy type 3 starts no connection: the first copy just sits at its table.
    const std::string line = "ann$k3y$127.0.0.1$8001$Room 1$3$$0$$$0$Wexo山庄$Cap$$$";
    ChildProcess first(Dist() + "/qorv/tandrel", {line}, Environment());
    ASSERT_TRUE(first.Started());
    // It listens for the lobby at the end of its start, long after it took the lock.
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    ASSERT_TRUE(WaitUntil([] { return winmsg::WindowExists("qorv"); }, 20s)) << first.Errors();

    const Answer second = Start({line});
    EXPECT_EQ(second.status, 4) << second.err;
    EXPECT_NE(second.err.find("messagebox: 警告: Tandrel已经运行！"), std::string::npos) << second.err;
    EXPECT_LT(first.WaitForExit(0ms), 0) << "the first copy runs on";
    EXPECT_EQ(first.Terminate(3s), 0) << first.Errors();
}

}  // namespace
}  // namespace tandrel::e2e
