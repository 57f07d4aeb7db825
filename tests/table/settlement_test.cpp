/*
 * Sends result frames through the normal dispatch and checks what a finished round leaves behind:
 * the result window, the board's lists and totals, the players' coins and levels, the table flags
 * and the record file. An entry is matched to a screen position by its seat bit and not by its
 * place in the frame, so expected values are listed by position: own, left, opposite, right. The
 * fixture sets the state to the reverse of what a settlement should leave, which makes a missed
 * step visible. The last tests cover the text helpers for level titles, padding and numbers.
 */
#include "table/settlement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "launch/frame_dispatch.h"
#include "records/settled_table_fixture.h"
#include "rules/level_titles.h"
#include "table/countdowns.h"
#include "text/number_text.h"
#include "view/system_lines.h"

namespace tandrel {
namespace {

// 12 * 2^48 + 50 is 3377699720527922, which is below 2^53, so a double holds it exactly. Its byte
// 6 is 12, and that is the level the own player ends up with.
constexpr std::uint64_t kHugeNeither = 50 + (std::uint64_t{12} << 48);
// A picture id that no settlement sets, so finding it afterwards means the mark was left alone.
constexpr int kUntouchedMark = 77;

// Own seat bit 2: seat 1 is on the right (3), 2 own (0), 4 left (1), 8 opposite (2).
// Entry 0 (left) loses 300, entry 1 (own) wins 250, entry 2 (opposite) neither, with an amount whose byte 6 is
// the own level byte; entry 3 (right) wins nothing. The level bytes of entries 0 and 2 come from the amounts:
// 250 (entry 1's lowest byte) and 0 (entry 3's extra).
Frame FourEntryResult(std::uint8_t unit = 1) {
    // Each entry is seat byte, outcome (0 loss, 1 win, 2 neither), amount and extra. The seat byte
    // 0x24 counts as 4, since only its low four bits matter. In the last list, -1 keeps whatever
    // the amounts put in a level byte, and 40 is written for entry 3.
    return ResultFrame(unit, {{{0x24, 0, 300, 7}, {kOwnSeatBit, 1, 250, 5}, {8, 2, kHugeNeither, 0}, {1, 1, 0, 0}}},
                       {-1, -1, -1, 40});
}

// Gives the players coins, counters and an old level text to change. The left player owns only
// 100, so that a loss of 300 goes past zero.
class SettlementTest : public SettledTableFixture {
protected:
    SettlementTest() {
        SeatPlayers({u"我", u"左", u"对", u"右"});
        const double coins[kPositions] = {1000, 100, 500, 70};
        for (int p = 0; p < kPositions; ++p) {
            PlayerInfo& player = client->table.Players[p];
            player.Coins = coins[p];
            player.Wins = 3;
            player.Losses = 4;
            Main().SetCaption(Ctl("Level", p), u"旧级");
        }
        Result().SetPicture(Mark(3), kUntouchedMark);
        // These flags, the disabled button and the visible clock are the opposite of what a
        // settled table should have.
        TableState& t = client->table;
        t.RoundActive = true;
        t.OwnReady = true;
        t.TableCleared = true;
        t.ContinueLocked = true;
        t.TurnCountdownOn = true;
        t.SeatedCount = 4;
        Main().SetEnabled(Ctl("AnNiu", 2), false);
        Main().SetVisible(Ctl("Time_Img"), true);
        // Added last, so it lies in front of the other controls. Whatever is above it afterwards
        // was brought to the front by the settlement.
        Main().Add("cover", ItemKind::Picture);
    }

    // Goes through DispatchFrame, so the choice by frame type is tested along with the settlement.
    void Settle(const Frame& frame) { DispatchFrame(*client, frame); }
};

// Covers one case for each position. Coins stop at 0 while the session total goes on to -300. The
// "neither" outcome shows and totals its amount as a loss, but leaves coins, wins and losses
// alone. A win of 0 still counts as a win, though it gets no plus sign and no mark.
TEST_F(SettlementTest, FourEntriesSettleEachPositionsWindowLineBoardTotalCoinsAndLevel) {
    Settle(FourEntryResult());
    ASSERT_FALSE(client->Ended());

    struct Expected {
        const char16_t* result;
        const char16_t* extra;
        int mark;  // 1 win, -1 loss, 0 untouched
        const char16_t* grade;
        double net;
        double coins;
        int wins;
        int losses;
        const char16_t* cash;
        const char16_t* level;
    };
    const Expected expected[kPositions] = {
        {u"+250", u"5", 1, u"250", 250, 1250, 4, 4, u"1250金币", u"第十二级"},
        {u"-300", u"7", -1, u"-300", -300, 0, 3, 5, u"0金币", u"旧级"},
        {u"-3377699720527922", u"0", -1, u"-3377699720527922", -3377699720527922.0, 500, 3, 4, u"500金币", u"旧级"},
        {u"0", u"0", 0, u"0", 0, 70, 4, 4, u"70金币", u"第四十级"},
    };
    for (int p = 0; p < kPositions; ++p) {
        const Expected& e = expected[p];
        const PlayerInfo& player = client->table.Players[p];
        EXPECT_EQ(Sf(4 + p).caption, e.result) << p;
        EXPECT_EQ(Sf(8 + p).caption, e.extra) << p;
        EXPECT_FALSE(Sf(8 + p).visible) << p;
        // A zero result must leave the mark untouched, which is why position 3 still expects the
        // picture the fixture put there.
        const int mark = e.mark > 0 ? WinPicture() : e.mark < 0 ? LossPicture() : kUntouchedMark;
        EXPECT_EQ(Mark(p).pictureId, mark) << p;
        EXPECT_EQ(Grade(p).entries, std::vector<std::u16string>{e.grade}) << p;
        EXPECT_DOUBLE_EQ(client->table.SessionNet[p], e.net) << p;
        // After a single round the total equals the one line in the list.
        EXPECT_EQ(Control(Board(), "sunScore", p).caption, Grade(p).entries[0]) << p;
        EXPECT_DOUBLE_EQ(player.Coins, e.coins) << p;
        EXPECT_EQ(player.Wins, e.wins) << p;
        EXPECT_EQ(player.Losses, e.losses) << p;
        EXPECT_EQ(Ctl("Cash", p).caption, e.cash) << p;
        EXPECT_EQ(Ctl("Level", p).caption, e.level) << p;
    }
    EXPECT_EQ(client->table.Players[0].LevelTitle, u"第十二级");
    // Positions 0 and 3 received levels with a title, 12 and 40, and their labels came forward.
    // The left player's level byte is 250, which has no title, so the old text stays and the label
    // remains behind the cover.
    EXPECT_GT(Ctl("Level", 0).z, Ctl("cover").z);
    EXPECT_GT(Ctl("Level", 3).z, Ctl("cover").z);
    EXPECT_LT(Ctl("Level", 1).z, Ctl("cover").z);
}

// The seat count goes back to 0 although nobody has left, so the next round counts its players
// from the start.
TEST_F(SettlementTest, TheTableWaitsForTheNextRoundWithTheContinueCountdown) {
    Settle(FourEntryResult());
    const TableState& t = client->table;
    EXPECT_EQ(t.GamesPlayed, 1);
    EXPECT_EQ(Rounds().entries, std::vector<std::u16string>{u"1           "});
    EXPECT_FALSE(t.TurnCountdownOn);
    EXPECT_EQ(t.SeatedCount, 0);
    EXPECT_FALSE(t.RoundActive);
    EXPECT_FALSE(t.OwnReady);
    EXPECT_FALSE(t.TableCleared);
    EXPECT_FALSE(t.ContinueLocked);
    EXPECT_TRUE(Ctl("AnNiu", 2).enabled);
    EXPECT_EQ(SystemLine(0), std::vector<std::u16string>{u"请点击【继续】按钮继续游戏！"});
    EXPECT_EQ(SystemLine(1), std::vector<std::u16string>{u"游戏将在15秒内开始"});

    EXPECT_TRUE(t.ContinueCountdownOn);
    EXPECT_EQ(t.Countdown, 20);
    EXPECT_DOUBLE_EQ(Ctl("Time_Img").left, 485);
    EXPECT_DOUBLE_EQ(Ctl("Time_Img").top, 288);
    // The number sits on the clock picture, 48 to the right of its left edge and 5 below its top.
    EXPECT_DOUBLE_EQ(Ctl("Number").left, 485 + 48);
    EXPECT_DOUBLE_EQ(Ctl("Number").top, 288 + 5);
    EXPECT_EQ(Ctl("Number").caption, u"20");
    EXPECT_EQ(Ctl("Number").foreColor, kCountdownGreen);
    EXPECT_TRUE(Ctl("Time_Img").visible && Ctl("Number").visible);
    EXPECT_GT(Ctl("Time_Img").z, Ctl("cover").z);

    // The result window, centred on the table window.
    EXPECT_TRUE(Result().visible);
    // Half the difference in size is added to the table window's corner: 1500 + 4860 = 6360 across
    // and 900 + 4290 = 5190 down.
    EXPECT_EQ(Result().left, 1500 + (15600 - 5880) / 2);
    EXPECT_EQ(Result().top, 900 + (11940 - 3360) / 2);
    // These are the first eight labels; the four extras after them, 8 to 11, stay hidden.
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(Sf(i).visible) << i;
    EXPECT_TRUE(std::filesystem::exists(RecordPath()));
}

// 0.78125 is 25/32, which float and double both hold exactly, so the products can be compared
// directly: 288 becomes 225.
TEST_F(SettlementTest, ContinueClockScalesWithTheSmallTable) {
    client->view.ScaleX = client->view.ScaleY = 0.78125f;
    Settle(FourEntryResult());
    EXPECT_DOUBLE_EQ(Ctl("Time_Img").left, 485 * 0.78125);
    EXPECT_DOUBLE_EQ(Ctl("Time_Img").top, 288 * 0.78125);
}

// Hidden mode holds back the result window but not the countdown; a spectator gets the window but
// no countdown. The prompt and the round count are the same in all cases.
TEST_F(SettlementTest, HiddenTableAndSpectatorChangeOnlyTheWindowAndTheCountdown) {
    struct Case {
        bool hidden;
        bool spectator;
        bool windowShown;
        bool countdown;
    };
    const Case cases[] = {{false, false, true, true}, {true, false, false, true}, {false, true, true, false}};
    for (const Case& c : cases) {
        TableState& t = client->table;
        // One client runs all three cases, so the window, the countdown and the prompt of the
        // previous round are removed first.
        Result().Hide();
        t.ContinueCountdownOn = false;
        StopCountdownDisplay(client->view);
        ClearSystemLine(client->view, 0);
        const int round = t.GamesPlayed;
        t.HiddenMode = c.hidden;
        client->launch.Spectator = c.spectator;
        Settle(FourEntryResult());
        EXPECT_EQ(Result().visible, c.windowShown) << c.hidden << c.spectator;
        EXPECT_EQ(t.ContinueCountdownOn, c.countdown) << c.hidden << c.spectator;
        EXPECT_EQ(Ctl("Number").visible, c.countdown) << c.hidden << c.spectator;
        EXPECT_EQ(SystemLine(0), std::vector<std::u16string>{u"请点击【继续】按钮继续游戏！"});
        EXPECT_EQ(t.GamesPlayed, round + 1);
        EXPECT_FALSE(t.ContinueLocked);
    }
}

// Only the value 1 gives the first coin name; 0, 2 and 255 all give the other.
TEST_F(SettlementTest, CoinUnitByteNamesTheCoinsOfEverySeat) {
    const struct {
        std::uint8_t unit;
        const char16_t* suffix;
    } cases[] = {{1, u"金币"}, {0, u"金条"}, {2, u"金条"}, {255, u"金条"}};
    for (const auto& c : cases) {
        for (int p = 0; p < kPositions; ++p) client->table.Players[p].Coins = 10;
        // Outcome 2 with amount 0 leaves the coins at 10, so the suffix is all that varies.
        Settle(ResultFrame(c.unit, {{{kOwnSeatBit, 2, 0, 0}, {4, 2, 0, 0}, {8, 2, 0, 0}, {1, 2, 0, 0}}}));
        for (int p = 0; p < kPositions; ++p) {
            EXPECT_EQ(Ctl("Cash", p).caption, std::u16string(u"10") + c.suffix) << int{c.unit} << " " << p;
        }
    }
}

// The second frame lists the own seat first, unlike the first frame, so rows would end up in the
// wrong lists if they followed the entry order. Totals run across rounds: 250 - 100 = 150 and -300
// + 1000 = 700. The left player's coins continue from 0, not from -200, and reach 1000.
TEST_F(SettlementTest, TwoRoundsAddARowToEveryListAndRunTheTotals) {
    Settle(FourEntryResult());
    Settle(ResultFrame(0, {{{kOwnSeatBit, 0, 100, 0}, {4, 1, 1000, 0}, {8, 0, 0, 0}, {1, 1, 30, 0}}}));
    EXPECT_EQ(Rounds().entries, (std::vector<std::u16string>{u"1           ", u"2           "}));
    EXPECT_EQ(Grade(0).entries, (std::vector<std::u16string>{u"250", u"-100"}));
    EXPECT_EQ(Grade(1).entries, (std::vector<std::u16string>{u"-300", u"1000"}));
    EXPECT_EQ(Grade(2).entries, (std::vector<std::u16string>{u"-3377699720527922", u"0"}));
    EXPECT_EQ(Grade(3).entries, (std::vector<std::u16string>{u"0", u"30"}));
    const char16_t* totals[kPositions] = {u"150", u"700", u"-3377699720527922", u"30"};
    for (int p = 0; p < kPositions; ++p) EXPECT_EQ(Control(Board(), "sunScore", p).caption, totals[p]) << p;
    EXPECT_EQ(client->table.GamesPlayed, 2);
    // A win of 1000 after a loss that emptied the purse.
    EXPECT_DOUBLE_EQ(client->table.Players[1].Coins, 1000);
    EXPECT_EQ(Ctl("Cash", 1).caption, u"1000金条");
}

TEST_F(SettlementTest, AStepThatFailsIsSkippedAndTheRestOfTheSettlementRuns) {
    // The left player's list on the board can no longer be reached.
    Item& lost = client->view.ui.Hero.Grade[1];
    // Clears just the board's pointer to the list. The item itself still exists, so its entries
    // can be checked to be empty later.
    client->view.ui.Hero.Grade.items[1] = nullptr;
    Settle(FourEntryResult());
    EXPECT_FALSE(client->Ended());
    EXPECT_FALSE(LobbyRestored());
    EXPECT_TRUE(lost.entries.empty());
    EXPECT_EQ(Grade(0).entries, std::vector<std::u16string>{u"250"});
    EXPECT_EQ(Grade(2).entries.size(), 1u);
    EXPECT_EQ(Grade(3).entries, std::vector<std::u16string>{u"0"});
    // Everything after the failed line of the left player still happened.
    EXPECT_DOUBLE_EQ(client->table.SessionNet[1], -300);
    EXPECT_EQ(Control(Board(), "sunScore", 1).caption, u"-300");
    EXPECT_DOUBLE_EQ(client->table.Players[1].Coins, 0);
    EXPECT_EQ(Ctl("Cash", 1).caption, u"0金币");
    EXPECT_EQ(client->table.GamesPlayed, 1);
    EXPECT_TRUE(Result().visible);
    EXPECT_TRUE(client->table.ContinueCountdownOn);
    EXPECT_EQ(client->table.SeatedCount, 0);
    EXPECT_TRUE(std::filesystem::exists(RecordPath()));
}

// The program folder is made beforehand and the state folder is not, so the settlement has to
// create it. Its permissions must be exactly read, write and enter for the owner, with nothing for
// group or others.
TEST_F(SettlementTest, TheRecordGoesToTheStateFolderMadeForTheUserAndNotBesideTheProgram) {
    const std::filesystem::path program = folder / "program";
    std::filesystem::create_directories(program);
    fake.desktop.SetProgramFolder(program.string());
    const std::filesystem::path state = folder / "state" / "tandrel";
    fake.desktop.SetStateFolder(state.string());
    Settle(FourEntryResult());
    EXPECT_TRUE(std::filesystem::exists(state / "info.qz"));
    EXPECT_EQ(std::filesystem::status(state).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::filesystem::is_empty(program));
    // No temporary file is left beside the record.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(state), std::filesystem::directory_iterator()), 1);
}

TEST_F(SettlementTest, AStateFolderThatCannotBeMadeLeavesTheRestOfTheSettlementInPlace) {
    // A regular file stands where a parent folder is needed, so creating the folder fails whatever
    // rights the user has. The stream is a temporary and closes at the end of this statement,
    // before the settlement runs.
    std::ofstream(folder / "file") << "in the way";
    fake.desktop.SetStateFolder((folder / "file" / "tandrel").string());
    Settle(FourEntryResult());
    EXPECT_FALSE(client->Ended());
    EXPECT_FALSE(std::filesystem::exists(folder / "file" / "tandrel"));
    EXPECT_EQ(Sf(4).caption, u"+250");
    EXPECT_EQ(Grade(0).entries, std::vector<std::u16string>{u"250"});
    EXPECT_DOUBLE_EQ(client->table.Players[0].Coins, 1250);
    EXPECT_TRUE(Result().visible);
    EXPECT_TRUE(client->table.ContinueCountdownOn);
    EXPECT_EQ(client->table.SeatedCount, 0);
}

// Titles run from 1 to 40, so the array index is level - 1. 0 and 41 are the nearest numbers
// outside, and 255 is the largest a level byte can hold. They give an empty text, which leaves a
// player's old level standing.
TEST(LevelTitleTest, EveryLevelHasItsTitleAndOtherNumbersNone) {
    const char16_t* titles[kHighestLevel] = {
        u"第一级",     u"第二级",     u"第三级",     u"第四级",     u"第五级",     u"第六级",     u"第七级",
        u"第八级",     u"第九级",     u"第十级",     u"第十一级",   u"第十二级",   u"第十三级",   u"第十四级",
        u"第十五级",   u"第十六级",   u"第十七级",   u"第十八级",   u"第十九级",   u"第二十级",   u"第二十一级",
        u"第二十二级", u"第二十三级", u"第二十四级", u"第二十五级", u"第二十六级", u"第二十七级", u"第二十八级",
        u"第二十九级", u"第三十级",   u"第三十一级", u"第三十二级", u"第三十三级", u"第三十四级", u"第三十五级",
        u"第三十六级", u"第三十七级", u"第三十八级", u"第三十九级", u"第四十级"};
    for (int level = 1; level <= kHighestLevel; ++level) EXPECT_EQ(LevelTitle(level), titles[level - 1]) << level;
    for (int level : {0, -1, 41, 255}) EXPECT_EQ(LevelTitle(level), u"") << level;
}

// Text that is already long enough comes back whole and is never cut: 12345 stays five characters
// at length 4. A Chinese character counts as one.
TEST(PadRightTest, FillsWithBlanksUpToTheLength) {
    const struct {
        const char16_t* text;
        std::size_t length;
        const char16_t* padded;
    } cases[] = {
        {u"1", 4, u"1   "}, {u"", 2, u"  "}, {u"1234", 4, u"1234"}, {u"12345", 4, u"12345"}, {u"局", 3, u"局  "}};
    for (const auto& c : cases) EXPECT_EQ(PadRight(c.text, c.length), c.padded) << c.length;
}

// Negative zero must lose its sign, or a round with a loss of 0 would read -0. The last value is
// rounded to 2^64 before the function sees it, hence the 616 at the end.
TEST(NumberTextTest, ShortestDecimalWithoutExponentOrTrailingZeros) {
    const struct {
        double value;
        const char16_t* text;
    } cases[] = {{1500, u"1500"},
                 {12.5, u"12.5"},
                 {-300, u"-300"},
                 {0, u"0"},
                 {-0.0, u"0"},
                 {0.1, u"0.1"},
                 {3377699720527922.0, u"3377699720527922"},
                 {1e20, u"100000000000000000000"},
                 {18446744073709551615.0, u"18446744073709551616"}};
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace tandrel
