// The session key and the proxy password come on the client's command line, which every user of the machine can
// read from the process list. The client blanks them there before it does anything else: by the time it connects,
// /proc/PID/cmdline no longer holds them, while the rest of the launch line is still to be seen.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "child_process.h"
#include "e2e_environment.h"
#include "scripted_server.h"

namespace tandrel::e2e {
namespace {

using namespace std::chrono_literals;

constexpr char kKey[] = "k3yOfTheSession";
constexpr char kPassword[] = "pr0xy secret";

// The process's arguments as the process list shows them, separated by blanks.
std::string ProcessList(int pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (char& c : text) {
        if (c == '\0') c = ' ';
    }
    return text;
}

// The line cut at each blank, as a lobby may pass it.
std::vector<std::string> SplitAtBlanks(const std::string& line) {
    std::vector<std::string> pieces(1);
    for (const char c : line) {
        if (c == ' ') {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

TEST(SecretArguments, TheSessionKeyAndTheProxyPasswordLeaveTheProcessList) {
    const struct {
        const char* what;
        bool proxy;
        bool split;
    } cases[] = {
        {"straight to the server, one argument", false, false},
        {"through a proxy, one argument", true, false},
        {"through a proxy, the line split at its blanks", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder runtime("tandrel-secret");
        // The game server, or the proxy the client goes through: either way the first peer the client reaches.
        ScriptedServer peer;
        ASSERT_GT(peer.Port(), 0);
        const std::string port = std::to_string(peer.Port());
        const std::string line = "ann$" + std::string(kKey) + "$127.0.0.1$" + (c.proxy ? "8001" : port) + "$Room 1$" +
                                 (c.proxy ? "5$127.0.0.1$" + port + "$tand$" + kPassword : "0$$0$$") +
                                 "$0$Wexo山庄$Cap$$$";
        const std::vector<std::string> arguments = c.split ? SplitAtBlanks(line) : std::vector<std::string>{line};
        ChildProcess client(Dist() + "/qorv/tandrel", arguments,
                            {"XDG_RUNTIME_DIR=" + runtime.Path(), "TANDREL_HEADLESS=1", "QT_QPA_PLATFORM=offscreen"});
        ASSERT_TRUE(client.Started());
        ASSERT_TRUE(WaitUntil([&] { return peer.Accept(); }, 20s)) << client.Errors();

        const std::string shown = ProcessList(client.Pid());
        EXPECT_EQ(shown.find(kKey), std::string::npos) << shown;
        for (const std::string& piece : SplitAtBlanks(kPassword))
            EXPECT_EQ(shown.find(piece), std::string::npos) << shown;
        // Only the secrets went: the table is still to be seen.
        EXPECT_NE(shown.find("ann$"), std::string::npos) << shown;
        EXPECT_NE(shown.find("$Wexo山庄$Cap$"), std::string::npos) << shown;
        EXPECT_NE(shown.find(c.proxy ? "$tand$" : "$Room"), std::string::npos) << shown;
        EXPECT_EQ(client.Terminate(3s), 0) << client.Errors();
    }
}

}  // namespace
}  // namespace tandrel::e2e
