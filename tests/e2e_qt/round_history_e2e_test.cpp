// The real program on a private X server settles a round sent at once by a scripted game server: the round is in the
// history database that `sqlite3` reads, with the seats as the table saw them, and F8 pressed on the table opens the
// history window; the program then ends as a desktop session ends it.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "e2e_environment.h"
#include "live_client.h"
#include "platform/sqlite/history_rows.h"
#include "private_display.h"
#include "render_path.h"
#include "round_frames.h"
#include "scripted_server.h"

namespace tandrel::e2e {
namespace {

using namespace std::chrono_literals;

constexpr std::uint8_t kOwnSeat = 2;
constexpr std::uint8_t kLeftSeat = 4;
constexpr std::uint8_t kTopSeat = 8;
constexpr std::uint8_t kRightSeat = 1;
constexpr Hand kOwnHand = {Card(10, 1, 11), Card(11, 2, 12), Card(12, 4, 13), Card(3, 8, 14), Card(5, 1, 15)};
constexpr Hand kOtherHand = {Card(1, 2, 21), Card(4, 4, 22), Card(6, 8, 23), Card(7, 1, 24), Card(9, 2, 25)};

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

    for (const WireFrame& frame :
         {LoginAccepted(10), SeatInfo(kOwnSeat, {kOwnSeat, "ann", {'A', 'n', 'n'}, 30000, false}),
          SeatInfo(kOwnSeat, {kLeftSeat, "bo", {'B', 'o'}, 12000, false}),
          SeatInfo(kOwnSeat, {kTopSeat, "cy", {'C', 'y'}, 70000, false}),
          SeatInfo(kOwnSeat, {kRightSeat, "di", {'D', 'i'}, 500, false}), BankerCall(kOwnSeat, 0, 0x01020304),
          BankerCall(kTopSeat, 1, 0), BettingOpen(1000, 100, false), BetPlaced(kOwnSeat, 100),
          BetPlaced(kLeftSeat, 300), BetPlaced(kRightSeat, 1000), DealHand(kOwnSeat, kOwnHand),
          HandShown(kOwnSeat, 8, kOwnHand), HandShown(kLeftSeat, 0, kOtherHand), HandShown(kTopSeat, 10, kOtherHand),
          HandShown(kRightSeat, 3, kOtherHand),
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
    ASSERT_TRUE(display.PressKey("F8"));
    EXPECT_TRUE(WaitUntil([&] { return display.WindowOrigin("牌局历史").has_value(); }, 10s))
        << "F8 opened no history window\n"
        << client.Diagnostics();
    ASSERT_TRUE(display.Screenshot().save(RenderPath("history-e2e-f8.png")));
    EXPECT_EQ(client.Terminate(), 0) << client.Diagnostics();
}

}  // namespace
}  // namespace tandrel::e2e
