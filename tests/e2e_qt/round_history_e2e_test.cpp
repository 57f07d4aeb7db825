// The real program on a private X server settles a round sent at once by a scripted game server: the round is in the
// history database that `sqlite3` reads, with the seats as the table saw them, and F8 pressed on the table opens the
// history window, whose charts module (and Qt Charts) the seated table had not loaded before; the program then ends
// as a desktop session ends it. `tandrel --history` opens the window on its own, with its charts or, when the module
// is missing from the program's folder, without them.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "e2e_environment.h"
#include "live_client.h"
#include "platform/sqlite/history_rows.h"
#include "platform/sqlite/sqlite_round_history.h"
#include "private_display.h"
#include "render_path.h"
#include "round_frames.h"
#include "scripted_server.h"

namespace tandrel::e2e {
namespace {

using namespace std::chrono_literals;

// Whether the process has a file whose path holds `name` mapped into its memory.
bool Maps(int pid, const std::string& name) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    const std::string text((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    return text.find(name) != std::string::npos;
}

std::string Sqlite3(const std::string& file, const std::string& query) {
    const std::string command = "sqlite3 -readonly '" + file + "' \"" + query + "\" 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[256];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) out += buffer;
    return out;
}

TEST(RoundHistoryE2e, ASettledRoundIsInTheDatabaseThatSqlite3ReadsAndF8ShowsIt) {
    PrivateDisplay display(1280, 1024);
    ASSERT_FALSE(display.Name().empty())
        << "the private X server did not come up, or import (ImageMagick), xwininfo or xdotool is missing";
    ScriptedServer server;
    LiveClient client;
    ASSERT_GT(server.Port(), 0);
    ASSERT_TRUE(client.Prepare()) << client.Diagnostics();
    ASSERT_TRUE(client.Start(LaunchLine("ann", server.Port()), display.Name())) << client.Diagnostics();
    ASSERT_TRUE(WaitUntil([&] { return !server.Frames().empty(); }, 10s)) << client.Diagnostics();

    ASSERT_TRUE(server.Send(LoginAccepted(10)));
    for (const WireFrame& seated : FourSeated()) ASSERT_TRUE(server.Send(seated));
    for (const WireFrame& frame :
         {BankerCall(kOwnSeat, 0, 0x01020304), BankerCall(kTopSeat, 1, 0), BettingOpen(1000, 100, false),
          BetPlaced(kOwnSeat, 100), BetPlaced(kLeftSeat, 300), BetPlaced(kRightSeat, 1000),
          DealHand(kOwnSeat, kOwnHand), HandShown(kOwnSeat, 8, kOwnHand), HandShown(kLeftSeat, 0, kOtherHand),
          HandShown(kTopSeat, 10, kOtherHand), HandShown(kRightSeat, 3, kOtherHand),
          RoundResult({ResultEntry{kOwnSeat, 1, 200, 0}, ResultEntry{kLeftSeat, 0, 300, 0},
                       ResultEntry{kTopSeat, 1, 1100, 0}, ResultEntry{kRightSeat, 0, 1000, 0}})}) {
        ASSERT_TRUE(server.Send(frame));
    }
    // The deal's animation holds the table for six seconds before the shown hands and the result are read.
    const std::string file = client.HistoryFile();
    ASSERT_TRUE(WaitUntil([&] { return sqlite::ReadHistoryRounds(file).rounds.size() == 1; }, 20s))
        << client.Diagnostics();

    EXPECT_EQ(Sqlite3(file, "SELECT location, port, coins_after, session FROM rounds"),
              "Room 1|" + std::to_string(server.Port()) + "|30200.0|1\n");
    EXPECT_EQ(Sqlite3(file,
                      "SELECT position, account, nickname, banker, hand_value, bet, outcome, net, card1 "
                      "FROM seats ORDER BY position"),
              "0|ann|Ann|0|8|100.0|1|200.0|" + std::to_string(Card(10, 1, 11)) +
                  "\n"
                  "1|bo|Bo|0|0|300.0|0|-300.0|" +
                  std::to_string(static_cast<std::int32_t>(Card(1, 2, 21))) +
                  "\n"
                  "2|cy|Cy|1|10|0.0|1|1100.0|" +
                  std::to_string(static_cast<std::int32_t>(Card(1, 2, 21))) +
                  "\n"
                  "3|di|Di|0|3|1000.0|0|-1000.0|" +
                  std::to_string(static_cast<std::int32_t>(Card(1, 2, 21))) + "\n");
    EXPECT_EQ(Sqlite3(file, "PRAGMA journal_mode"), "wal\n");

    // F8 on the table: the history window comes up as a window of its own.
    std::optional<QPoint> origin;
    ASSERT_TRUE(WaitUntil([&] { return (origin = display.WindowOrigin("Wexo游戏--Tandrel")).has_value(); }, 10s));
    // A click on the felt gives the table the keyboard and closes the result window.
    ASSERT_TRUE(display.Click(*origin + QPoint(160, 520)));
    ASSERT_FALSE(display.WindowOrigin("牌局历史").has_value());
    EXPECT_FALSE(Maps(client.Pid(), "tandrel-charts.so")) << "the seated table loaded the charts module";
    EXPECT_FALSE(Maps(client.Pid(), "libQt6Charts")) << "the seated table loaded Qt Charts";
    ASSERT_TRUE(display.PressKey("F8"));
    EXPECT_TRUE(WaitUntil([&] { return display.WindowOrigin("牌局历史").has_value(); }, 10s))
        << "F8 opened no history window\n"
        << client.Diagnostics();
    EXPECT_TRUE(Maps(client.Pid(), "tandrel-charts.so")) << "the history window was built without its charts";
    ASSERT_TRUE(display.Screenshot().save(RenderPath("history-e2e-f8.png")));
    EXPECT_EQ(client.Terminate(), 0) << client.Diagnostics();
}

TEST(RoundHistoryE2e, TandrelHistoryOpensTheWindowWithItsChartsOrWithoutThemWhenTheModuleIsMissing) {
    PrivateDisplay display(1280, 1024);
    ASSERT_FALSE(display.Name().empty())
        << "the private X server did not come up, or import (ImageMagick), xwininfo or xdotool is missing";
    const TempFolder state("tandrel-history-state");
    {
        HistoryRound round;
        round.Server = u"127.0.0.1";
        round.Port = 8001;
        round.Location = u"Room 1";
        round.Seats[0].Net = 200;
        round.Seats[0].Outcome = HistoryOutcome::Won;
        round.CoinsAfter = 30200;
        sqlite::SqliteRoundHistory store(
            sqlite::HistoryFilePath(state.Path() + "/tandrel"), [](std::function<void()> call) { call(); }, [] {});
        store.Store(round);
        store.Flush();
    }
    struct Case {
        bool withModule;
        const char* screenshot;
    };
    for (const Case& c : {Case{true, "history-e2e-command.png"}, Case{false, "history-e2e-command-no-charts.png"}}) {
        SCOPED_TRACE(c.withModule ? "with the charts module" : "without the charts module");
        const TempFolder tree("tandrel-history-tree");
        const TempFolder runtime("tandrel-history-runtime");
        const std::string program = PlaceProgramCopy(tree.Path());
        ASSERT_FALSE(program.empty());
        if (!c.withModule) {
            ASSERT_TRUE(std::filesystem::remove(tree.Path() + "/qorv/tandrel-charts.so"));
        }
        ChildProcess history(program, {"--history"},
                             {"XDG_RUNTIME_DIR=" + runtime.Path(), "HOME=" + tree.Path(),
                              "XDG_STATE_HOME=" + state.Path(), "QT_QPA_PLATFORM=xcb", display.Variable()});
        ASSERT_TRUE(WaitUntil([&] { return display.WindowOrigin("牌局历史").has_value(); }, 10s))
            << "no history window\n"
            << history.Errors();
        EXPECT_EQ(Maps(history.Pid(), "libQt6Charts"), c.withModule);
        ASSERT_TRUE(display.Screenshot().save(RenderPath(c.screenshot)));
        EXPECT_EQ(history.Terminate(3s), 0) << history.Errors();
        ASSERT_TRUE(WaitUntil([&] { return !display.WindowOrigin("牌局历史").has_value(); }, 5s));
    }
}

}  // namespace
}  // namespace tandrel::e2e
