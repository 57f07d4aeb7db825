/*
 * Exercises the history board and the player card by calling their handlers directly and reading
 * back the view items they change. Board tests fill the round-number list and one grade list per
 * position, then expect selection and scroll to stay equal across them. Card tests put profiles
 * into client->table, call ShowPlayerInfo and read the card's place and its Inf captions. A card
 * that is already up blocks the next one, so tests showing several hide it in between. Where a
 * call should do nothing, the model's revision must stay the same too.
 */
#include "records/boards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launch/frame_dispatch.h"
#include "records/settled_table_fixture.h"

namespace tandrel {
namespace {

// Fills the board without playing rounds and gives its lists one common index, so that a loop can
// check them alike.
class BoardsTest : public SettledTableFixture {
protected:
    // Twelve rounds on the board, as the settlement leaves them.
    void FillBoard(int rounds) {
        // Round r lands on row r - 1, and position p gets 10 * r + p: round 3 at position 2 reads
        // 32, so no two grade entries of a round are equal.
        for (int r = 1; r <= rounds; ++r) {
            Board().AddEntry(Rounds(), NumberOf(r));
            for (int p = 0; p < kPositions; ++p) Board().AddEntry(Grade(p), NumberOf(10 * r + p));
        }
    }
    // The loops below count from kRoundNumberList up to kPositions, which reaches the round
    // numbers and then the grade lists only while that constant sits directly below 0.
    Item& List(int list) { return list == kRoundNumberList ? Rounds() : Grade(list); }
};

// The scroll is taken from the clicked list, whose topIndex alone is set beforehand; the other
// lists still hold the previous click's value. Row 11 is the last of twelve.
TEST_F(BoardsTest, AClickedRowIsSelectedAcrossTheBoardAtTheClickedListsScroll) {
    FillBoard(12);
    const struct {
        int list;
        int row;
        int top;
    } clicks[] = {{2, 4, 3}, {kRoundNumberList, 7, 5}, {0, 11, 9}, {3, 0, 0}};
    for (const auto& click : clicks) {
        List(click.list).topIndex = click.top;
        HistoryRowClick(client->view, click.list, click.row);
        for (int list = kRoundNumberList; list < kPositions; ++list) {
            EXPECT_EQ(List(list).selected, click.row) << click.list << " -> " << list;
            EXPECT_EQ(List(list).topIndex, click.top) << click.list << " -> " << list;
        }
    }
}

// Three rounds fill rows 0 to 2, so row 3 is the first one past the end and -1 is no row at all.
// The earlier selection of row 2 has to survive both.
TEST_F(BoardsTest, AClickBelowTheLastRowChangesNothing) {
    FillBoard(3);
    HistoryRowClick(client->view, 1, 2);
    const std::uint64_t before = client->model.Revision();
    HistoryRowClick(client->view, 1, 3);
    HistoryRowClick(client->view, kRoundNumberList, -1);
    for (int list = kRoundNumberList; list < kPositions; ++list) EXPECT_EQ(List(list).selected, 2) << list;
    EXPECT_EQ(client->model.Revision(), before);
}

TEST_F(BoardsTest, ADoubleClickedRowShowsThatRoundsResultWindowWhereItStands) {
    SeatPlayers({u"甲", u"乙", u"丙", u"丁"});
    // The second number of an entry decides the sign of the third: 1 with 30 becomes "+30", 0 with
    // 30 becomes "-30". Both frames differ in the own result, so showing the wrong round would be
    // noticed.
    DispatchFrame(*client, ResultFrame(1, {{{kOwnSeatBit, 1, 30, 0}, {4, 0, 30, 0}, {8, 2, 0, 0}, {1, 2, 0, 0}}}));
    DispatchFrame(*client, ResultFrame(1, {{{kOwnSeatBit, 0, 80, 0}, {4, 1, 80, 0}, {8, 2, 0, 0}, {1, 2, 0, 0}}}));
    Result().Hide();
    // Moved away from where the rounds left it, so the checks on 300 and 450 fail if showing a
    // past round repositions the window.
    Result().Place(300, 450, Result().width, Result().height);

    HistoryRowDoubleClick(client->view, client->gbk, client->ports.desktop, 0);
    EXPECT_TRUE(Result().visible);
    EXPECT_EQ(Result().left, 300);
    EXPECT_EQ(Result().top, 450);
    EXPECT_EQ(Sf(0).caption, u"甲");
    EXPECT_EQ(Sf(4).caption, u"+30");
    EXPECT_EQ(Sf(5).caption, u"-30");
    EXPECT_EQ(Mark(0).pictureId, WinPicture());
    EXPECT_EQ(Mark(1).pictureId, LossPicture());
    // The board's rows match the file's rounds: a loss of 30 shows as "-30", a win without a sign.
    EXPECT_EQ(Grade(0).entries, (std::vector<std::u16string>{u"30", u"-80"}));
    EXPECT_EQ(Grade(1).entries, (std::vector<std::u16string>{u"-30", u"80"}));

    HistoryRowDoubleClick(client->view, client->gbk, client->ports.desktop, 1);
    EXPECT_EQ(Sf(4).caption, u"-80");
    EXPECT_EQ(Mark(0).pictureId, LossPicture());
}

// The board opens on its newest rounds, the last row of every list at the top (the list shows its last page), and
// a scroll of one list moves all of them, so the round numbers stay beside their results.
TEST_F(BoardsTest, TheBoardOpensOnItsNewestRoundsAndScrollsAllItsListsAlike) {
    // Thirty rounds make rows 0 to 29. A scroll to 30 is held at 29 and one to -2 at 0, while the
    // empty board opens at 0 rather than at -1.
    const auto expectTop = [&](int top) {
        for (int list = kRoundNumberList; list < kPositions; ++list) EXPECT_EQ(List(list).topIndex, top) << list;
    };
    ToggleHistoryBoard(client->view);
    expectTop(0);
    CloseHistoryBoard(client->view);

    FillBoard(30);
    ToggleHistoryBoard(client->view);
    expectTop(29);
    HistoryListsScroll(client->view, 7);
    expectTop(7);
    HistoryListsScroll(client->view, 30);
    expectTop(29);
    HistoryListsScroll(client->view, -2);
    expectTop(0);
}

TEST_F(BoardsTest, TheBoardButtonOpensTheBoardCentredOnTheTableAndClosesIt) {
    // Opening must also clear a leftover minimized state, otherwise the board would be visible yet
    // still minimized.
    Board().minimized = true;
    ToggleHistoryBoard(client->view);
    EXPECT_TRUE(Board().visible);
    EXPECT_FALSE(Board().minimized);
    // Integer division drops the half twip: 5775 / 2 is 2887, so left is 4387, and top is 900 +
    // 2565 = 3465.
    EXPECT_EQ(Board().left, 1500 + (15600 - 9825) / 2);
    EXPECT_EQ(Board().top, 900 + (11940 - 6810) / 2);
    EXPECT_EQ(Board().width, 9825);
    for (int p = 0; p < kPositions; ++p) EXPECT_TRUE(Grade(p).visible) << p;

    ToggleHistoryBoard(client->view);
    EXPECT_FALSE(Board().visible);

    // With the table moved to the origin, the second opening must give 2887: the place is worked
    // out anew at each of these openings, not remembered.
    Main().Place(0, 0, 15600, 11940);
    ToggleHistoryBoard(client->view);
    EXPECT_EQ(Board().left, (15600 - 9825) / 2);
    CloseHistoryBoard(client->view);
    EXPECT_FALSE(Board().visible);
}

class PlayerCardTest : public SettledTableFixture {
protected:
    // A player without a nickname counts as an empty chair and gets no card, so every position is
    // named here.
    PlayerCardTest() {
        for (int p = 0; p < kPositions; ++p) client->table.Players[p].NickName = u"玩家" + NumberOf(p);
    }
};

// 5120 is a third of the picture's width. Positions 0 and 1 share the left edge and differ in
// height, 6038 against 2467.
TEST_F(PlayerCardTest, TheCardStandsOverThePointedFace) {
    // Table picture at (1500 + 120, 900 + 300) twips, 15360 x 11520 twips.
    const struct {
        int position;
        int left;
        int top;
    } cases[] = {
        {0, 1620, 1200 + 4838}, {1, 1620, 1200 + 1267}, {2, 1620 + 5120, 1200 + 1267}, {3, 1620 + 10240, 1200 + 1267}};
    for (const auto& c : cases) {
        Card().Hide();
        ShowPlayerInfo(client->view, client->table, c.position);
        EXPECT_TRUE(Card().visible) << c.position;
        EXPECT_EQ(Card().left, c.left) << c.position;
        EXPECT_EQ(Card().top, c.top) << c.position;
        EXPECT_EQ(Control(Card(), "Inf", 0).caption, u"玩家" + NumberOf(c.position));
    }
}

// 0.78125 is 800 / 1024. The own card's top is 2700 below the window's here, against 300 + 4838 =
// 5138 on the full-size table.
TEST_F(PlayerCardTest, OnTheSmallTableTheOwnCardStandsHigher) {
    client->view.ScaleX = client->view.ScaleY = 0.78125f;
    Main().PlaceSurface(0, 0, 800, 600);
    ShowPlayerInfo(client->view, client->table, 0);
    EXPECT_EQ(Card().left, 1500);
    EXPECT_EQ(Card().top, 900 + 2700);
}

TEST_F(PlayerCardTest, TheRowsShowTheProfile) {
    PlayerInfo& player = client->table.Players[2];
    player.NickName = u"小红";
    player.Gender = 0;
    player.Location = u"广州";
    player.Score = 1500;
    player.Credit = 12.5;
    player.Logins = 7;
    player.Disconnects = 0;
    player.Wins = 31;
    // 4294967294 is 2^32 - 2; a detour through a signed 32-bit number would show -2.
    player.Losses = 4294967294u;  // read unsigned from a counter whose top byte is set
    ShowPlayerInfo(client->view, client->table, 2);
    const std::vector<std::u16string> rows{u"小红", u"女", u"广州", u"1500", u"12.5", u"7", u"0", u"31", u"4294967294"};
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(Control(Card(), "Inf", row).caption, rows[row]) << row;
        EXPECT_TRUE(Control(Card(), "Inf", row).visible) << row;
    }
    Card().Hide();
    // Only 0 gives 女; the other values tried, even 255, give 男.
    for (std::uint8_t gender : {1, 2, 255}) {
        player.Gender = gender;
        ShowPlayerInfo(client->view, client->table, 2);
        EXPECT_EQ(Control(Card(), "Inf", 1).caption, u"男") << int{gender};
        Card().Hide();
    }
}

TEST_F(PlayerCardTest, AnEmptyChairOrACardAlreadyUpShowsNothingNew) {
    client->table.Players[3].NickName.clear();
    const std::uint64_t before = client->model.Revision();
    ShowPlayerInfo(client->view, client->table, 3);
    EXPECT_FALSE(Card().visible);
    EXPECT_EQ(client->model.Revision(), before);

    // Position 2 would put the card 5120 twips further right, so an unchanged left shows that the
    // second call was ignored.
    ShowPlayerInfo(client->view, client->table, 1);
    const int left = Card().left;
    ShowPlayerInfo(client->view, client->table, 2);
    EXPECT_EQ(Card().left, left);
    EXPECT_EQ(Control(Card(), "Inf", 0).caption, u"玩家1");
}

}  // namespace
}  // namespace tandrel
