/*
 * Feeds round-result frames to a seated client and checks the record file this leaves behind, then
 * the result window filled back from that file. Frames go in through DispatchFrame; the file is
 * read as raw lines where order and bytes matter, or key by key through IniFile. ShowRoundRecord
 * is the way back: given a round number, it turns that section into captions and win or loss
 * marks. The players must be seated before the first frame, since their names and avatars belong
 * to every section checked in full.
 */
#include "records/record_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "launch/frame_dispatch.h"
#include "records/ini_file.h"
#include "records/settled_table_fixture.h"

namespace tandrel {
namespace {

// The twenty key lines of a round's section, in the order they are written, with the values the file should hold.
std::vector<std::string> SectionLines(int round, const std::array<std::string, 4>& names,
                                      const std::array<std::string, 12>& counts) {
    // The section header comes first, so the result has 21 entries: one header, four pairs of name
    // and avatar, and twelve counts.
    std::vector<std::string> lines{"[juNum:" + std::to_string(round) + "]"};
    for (int i = 0; i < 4; ++i) {
        lines.push_back("name( " + std::to_string(i) + " )=" + names[i]);
        // Gives 1, 4, 7 and 10, the avatar numbers SeatPlayers hands out.
        lines.push_back("PicIndex( " + std::to_string(i) + " )=" + std::to_string(3 * i + 1));
    }
    // The counts run in three groups of four, by position: 0 to 3 the names again, 4 to 7 the
    // signed results, 8 to 11 the extras.
    for (int i = 0; i < 12; ++i) lines.push_back("count( " + std::to_string(i) + " )=" + counts[i]);
    return lines;
}

class RecordFileTest : public SettledTableFixture {
protected:
    // One name is not ASCII, so the GBK conversion takes part in each test that keeps this
    // seating.
    RecordFileTest() { SeatPlayers({u"张三", u"Ann", u"Bob", u"Cy"}); }

    // Round 1: own +250, left -300 (extra 7), opposite nothing, right +40. Round 2: the signs turned round.
    void PlayTwoRounds() {
        // The leading 1 is the coin unit, not the round: both frames carry it, and the second
        // still lands in section 2. Seat bits 2, 4, 8 and 1 fill positions 0 to 3. Outcome 1
        // writes a plus and 0 a minus, but an amount of 0 is written as a bare "0".
        DispatchFrame(*client,
                      ResultFrame(1, {{{kOwnSeatBit, 1, 250, 0}, {4, 0, 300, 7}, {8, 0, 0, 0}, {1, 1, 40, 0}}}));
        DispatchFrame(*client, ResultFrame(1, {{{kOwnSeatBit, 0, 20, 0}, {4, 1, 60, 0}, {8, 1, 5, 0}, {1, 0, 40, 0}}}));
    }

    IniFile Record() { return IniFile(RecordPath(), client->gbk); }
};

// Compares whole lines, so a changed key order, an extra key or a different encoding fails here.
TEST_F(RecordFileTest, EachRoundIsASectionOfTwentyKeysInGbk) {
    PlayTwoRounds();
    const std::string zhangSan = "\xD5\xC5\xC8\xFD";  // 张三 in GBK
    const std::array<std::string, 4> names{zhangSan, "Ann", "Bob", "Cy"};
    std::vector<std::string> expected =
        SectionLines(1, names, {zhangSan, "Ann", "Bob", "Cy", "+250", "-300", "0", "+40", "0", "7", "0", "0"});
    const std::vector<std::string> second =
        SectionLines(2, names, {zhangSan, "Ann", "Bob", "Cy", "-20", "+60", "+5", "-40", "0", "0", "0", "0"});
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(RecordLines(), expected);
}

TEST_F(RecordFileTest, ShowRoundRecordFillsTheResultWindowFromTheFile) {
    PlayTwoRounds();
    ShowRoundRecord(client->view, client->gbk, client->ports.desktop, 1);
    const char16_t* captions[12] = {u"张三", u"Ann", u"Bob", u"Cy", u"+250", u"-300",
                                    u"0",    u"+40", u"0",   u"7",  u"0",    u"0"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Sf(i).caption, captions[i]) << i;
    // The opposite player's "0" gets the loss picture, as only a result above zero counts as a
    // win.
    const int marks[4] = {WinPicture(), LossPicture(), LossPicture(), WinPicture()};
    for (int p = 0; p < 4; ++p) EXPECT_EQ(Mark(p).pictureId, marks[p]) << p;

    // Showing round 2 over round 1 must replace what is there: the mark at position 0 turns from
    // win to loss, the one at position 2 from loss to win.
    ShowRoundRecord(client->view, client->gbk, client->ports.desktop, 2);
    EXPECT_EQ(Sf(4).caption, u"-20");
    EXPECT_EQ(Sf(6).caption, u"+5");
    EXPECT_EQ(Mark(0).pictureId, LossPicture());
    EXPECT_EQ(Mark(2).pictureId, WinPicture());
}

TEST_F(RecordFileTest, RoundZeroLeavesTheWindowAsItIs) {
    PlayTwoRounds();
    // A caption no round would produce, so any refill of the window shows up.
    Result().SetCaption(Sf(4), u"kept");
    ShowRoundRecord(client->view, client->gbk, client->ports.desktop, 0);
    EXPECT_EQ(Sf(4).caption, u"kept");
}

TEST_F(RecordFileTest, TheMarkFollowsTheSignOfTheResultAndNoNumberGetsNoMark) {
    const struct {
        const char16_t* value;
        int mark;  // 1 win, -1 loss, 0 none
    } cases[] = {{u"+250", 1}, {u"7", 1}, {u"12.5", 1}, {u"-30", -1}, {u"0", -1}, {u"", 0}, {u"abc", 0}, {u"+", 0}};
    // The cases write straight to section 3 without playing a round. Key count( 5 ) is the result
    // of position 1, hence Mark(1) and Sf(5) below.
    IniFile record = Record();
    for (const auto& c : cases) {
        ASSERT_TRUE(record.WriteIniKey(u"juNum:3", u"count( 5 )", c.value));
        // The odd picture number makes sure a case without a mark really clears it to 0, and that
        // no mark is carried over from the case before.
        Result().SetPicture(Mark(1), 99);
        ShowRoundRecord(client->view, client->gbk, client->ports.desktop, 3);
        EXPECT_EQ(Sf(5).caption, c.value);
        const int expected = c.mark > 0 ? WinPicture() : c.mark < 0 ? LossPicture() : 0;
        EXPECT_EQ(Mark(1).pictureId, expected) << "case " << &c - cases;
    }
}

TEST_F(RecordFileTest, AHostileNicknameStaysInsideItsValue) {
    // Written raw, this name would end its line and open a section juNum:9 with a key x. Each CR
    // and each LF becomes a space instead, which gives the double spaces expected below.
    const std::u16string hostile = u"Bob\r\n[juNum:9]\r\nx=1";
    SeatPlayers({u"张三", hostile, u"Ann", u"Cy"});
    DispatchFrame(*client, ResultFrame(1, {{{kOwnSeatBit, 1, 10, 0}, {4, 0, 10, 0}, {8, 2, 0, 0}, {1, 2, 0, 0}}}));

    const std::vector<std::string> lines = RecordLines();
    // One header and twenty keys; a line break that got through would add lines.
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "[juNum:1]");
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_NE(lines[i].front(), '[') << lines[i];
    IniFile record = Record();
    EXPECT_EQ(record.GetIniKey(u"juNum:1", u"name( 1 )"), u"Bob  [juNum:9]  x=1");
    EXPECT_EQ(record.GetIniKey(u"juNum:1", u"count( 1 )"), u"Bob  [juNum:9]  x=1");
    EXPECT_EQ(record.GetIniKey(u"juNum:1", u"PicIndex( 1 )"), u"4");
    EXPECT_EQ(record.ReadString(u"juNum:9", u"x", u"(missing)"), u"(missing)");
    EXPECT_EQ(record.ReadString(u"juNum:1", u"x", u"(missing)"), u"(missing)");
    ShowRoundRecord(client->view, client->gbk, client->ports.desktop, 1);
    EXPECT_EQ(Sf(1).caption, u"Bob  [juNum:9]  x=1");
}

TEST_F(RecordFileTest, AFileLeftBehindIsOverwrittenKeyByKey) {
    {
        // The inner scope closes the stream, so the old content is on disk before the frame is
        // dispatched.
        std::ofstream stale(RecordPath(), std::ios::binary);
        stale << "[juNum:1]\r\ncount( 4 )=+999\r\nold=1\r\n[juNum:5]\r\ncount( 4 )=-5\r\n";
    }
    DispatchFrame(*client, ResultFrame(1, {{{kOwnSeatBit, 0, 3, 0}, {4, 1, 3, 0}, {8, 2, 0, 0}, {1, 2, 0, 0}}}));
    IniFile record = Record();
    EXPECT_EQ(record.GetIniKey(u"juNum:1", u"count( 4 )"), u"-3");
    EXPECT_EQ(record.GetIniKey(u"juNum:1", u"name( 0 )"), u"张三");
    // Keys and sections the new round does not write survive: only count( 4 ) changes, from +999
    // to -3.
    EXPECT_EQ(record.GetIniKey(u"juNum:1", u"old"), u"1");
    EXPECT_EQ(record.GetIniKey(u"juNum:5", u"count( 4 )"), u"-5");
}

TEST_F(RecordFileTest, DeletingTheFileForgetsEveryRound) {
    PlayTwoRounds();
    DeleteRecordFile(client->ports.desktop);
    EXPECT_FALSE(std::filesystem::exists(RecordPath()));
    Result().SetPicture(Mark(0), 99);
    ShowRoundRecord(client->view, client->gbk, client->ports.desktop, 1);
    // With no file, every key reads as empty, so even the player's name is cleared from the
    // window.
    EXPECT_EQ(Sf(0).caption, u"");
    EXPECT_EQ(Sf(4).caption, u"");
    EXPECT_EQ(Mark(0).pictureId, 0);
}

}  // namespace
}  // namespace tandrel
