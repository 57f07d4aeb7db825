// The real program on a real X server with a window manager: the player (or the window manager) minimises the table
// while waiting, and the next round brings it back up, so that nobody misses the banker call.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "e2e_environment.h"
#include "live_client.h"
#include "table_log.h"
#include "table_server_process.h"
#include "x11_qt/private_x_server.h"

namespace tandrel::e2e {
namespace {

using namespace std::chrono_literals;

constexpr std::uint64_t kSeed = 7;
constexpr char kWindowManager[] = "/usr/bin/twm";
// New windows go where they ask to be, without asking the user to place them; the fonts are the X server's own, so
// that no font package is needed.
constexpr char kWindowManagerSetup[] =
    "RandomPlacement\nUsePPosition \"on\"\nNoTitle\nTitleFont \"fixed\"\nResizeFont \"fixed\"\nMenuFont \"fixed\"\n"
    "IconFont \"fixed\"\nIconManagerFont \"fixed\"\n";

// What a command prints, run against the private display; empty when it fails.
std::string RunOnDisplay(const std::string& display, const std::string& program,
                         const std::vector<std::string>& arguments) {
    ChildProcess command(program, arguments, {"DISPLAY=" + display});
    if (command.WaitForExit(10s) != 0) return {};
    return command.Output();
}

std::string WindowState(const std::string& display, const std::string& window) {
    return RunOnDisplay(display, "/usr/bin/xprop", {"-id", window, "WM_STATE"});
}

// The client's table window, by its title: of the windows so named, the one the window manager looks after.
std::string TableWindow(const std::string& display) {
    const std::string found = RunOnDisplay(display, "/usr/bin/xdotool", {"search", "--name", "^Wexo游戏--Tandrel$"});
    std::size_t start = 0;
    while (start < found.size()) {
        const std::size_t end = found.find('\n', start);
        const std::string window = found.substr(start, end - start);
        if (WindowState(display, window).find("window state:") != std::string::npos) return window;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {};
}

// The ICCCM state the window manager keeps on the window.
bool Shows(const std::string& display, const std::string& window, const char* state) {
    return WindowState(display, window).find(std::string("window state: ") + state) != std::string::npos;
}

TEST(MinimisedTableE2e, ATableMinimisedByTheWindowManagerComesBackUpWhenTheRoundStarts) {
    const x11_test::PrivateXServer x;
    ASSERT_FALSE(x.Display().empty()) << "the private X server did not come up";
    const TempFolder setupFolder("tandrel-wm");
    const std::string setup = setupFolder.Path() + "/twmrc";
    std::ofstream(setup) << kWindowManagerSetup;
    ChildProcess windowManager(kWindowManager, {"-display", x.Display(), "-f", setup});
    ASSERT_TRUE(windowManager.Started());

    const TempFolder serverFolder("tandrel-live-server");
    TableServerProcess server(serverFolder.Path(), kSeed);
    ASSERT_GT(server.Port(), 0) << server.Diagnostics();
    LiveClient client;
    ASSERT_TRUE(client.Prepare()) << client.Diagnostics();
    ASSERT_TRUE(client.Start(LaunchLine("ann", server.Port()), x.Display())) << client.Diagnostics();
    ASSERT_TRUE(WaitUntil([&] { return ClientSeat(server.Log()) != 0; }, 20s)) << client.Diagnostics();
    const int seat = ClientSeat(server.Log());

    // Seated at a full table, the window is up; then the window manager iconifies it.
    std::string window;
    ASSERT_TRUE(WaitUntil(
        [&] {
            window = TableWindow(x.Display());
            return !window.empty() && Shows(x.Display(), window, "Normal");
        },
        30s))
        << client.Diagnostics() << windowManager.Errors();
    RunOnDisplay(x.Display(), "/usr/bin/xdotool", {"windowminimize", window});
    ASSERT_TRUE(WaitUntil([&] { return Shows(x.Display(), window, "Iconic"); }, 5s))
        << "the window manager did not minimise: " << WindowState(x.Display(), window);

    // The server makes a newly seated player ready after 28 s and asks for the banker soon after.
    const auto asked = [&] {
        const std::vector<LoggedRound> rounds = Rounds(server.Log(), seat);
        return !rounds.empty() && rounds[0].askedClient.has_value();
    };
    ASSERT_TRUE(WaitUntil(asked, 90s)) << client.Diagnostics() << server.Diagnostics();
    EXPECT_TRUE(WaitUntil([&] { return Shows(x.Display(), window, "Normal"); }, 5s)) << client.Diagnostics();
    EXPECT_TRUE(client.Running()) << client.Diagnostics();
}

}  // namespace
}  // namespace tandrel::e2e
