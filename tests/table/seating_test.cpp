/*
 * Checks how a table client takes in player profiles and ready marks, mostly by reading hand-built
 * frames and passing them to SeatInfo or PlayerReady. Assertions look at both places the data ends
 * up: the table state and the controls on the windows. Position 0 is the own player and the other
 * positions follow from the own seat, so the first profile matters: with own seat 8, seats 1, 2
 * and 4 become positions 1, 2 and 3. The fourth arrival and the third ready mark of the others are
 * the turning points that clear the table. The rules for ready marks and avatar numbers are tested
 * without a client.
 */
#include "table/seating.h"

#include <gtest/gtest.h>

#include <limits>

#include "launch/frame_dispatch.h"
#include "seating_fixture.h"
#include "text/gbk.h"
#include "wire/frame_fields.h"

namespace tandrel {
namespace {

using SeatInfoTest = SeatingFixture;

// The first profile's byte 6 sets the own seat bit to 8, and later profiles are placed relative to
// it. The second one says 1 there and the third 2, yet the seats still map as if from 8. Carol's
// 0x44 shows that only the low four bits name the seat: 0x44 & 0x0F is 4, which is position 3.
TEST_F(SeatInfoTest, FourArrivalsFillTheChairsSeenFromTheOwnSeat) {
    TableState& t = client->table;
    // Starts minimised so that the fourth arrival has something to undo.
    Main().minimized = true;
    struct Case {
        std::uint8_t own;  // byte 6; only the first arrival's counts
        std::uint8_t seat;
        const char* account;
        int position;
    };
    // Alice arrives first and teaches the own seat 8; later bytes 6 are ignored.
    const Case cases[] = {{8, 1, "alice", 1}, {1, 8, "me", 0}, {2, 2, "bob", 2}, {8, 0x44, "carol", 3}};
    int seated = 0;
    for (const Case& c : cases) {
        Arrive({.own = c.own, .seat = c.seat, .account = c.account, .nickName = u"N"});
        ++seated;
        SCOPED_TRACE(c.account);
        EXPECT_EQ(t.Seats[0].SeatBit, 8);
        EXPECT_EQ(t.SeatedCount, seated);
        // The account names here are plain ASCII, so widening them byte by byte gives the text to
        // compare with.
        const std::u16string account(c.account, c.account + std::char_traits<char>::length(c.account));
        EXPECT_EQ(t.Seats[c.position].AccountName, account);
        // Position 0 is left out because its seat bit, learned from byte 6, is already checked
        // above.
        if (c.position != 0) {
            EXPECT_EQ(t.Seats[c.position].SeatBit, c.seat & 0x0F);
        }
        // The brackets hold the player's title, which these profiles leave empty.
        EXPECT_EQ(Ctl("Nid", c.position).caption, u"[] N");
        // LobbyMinimised searches everything sent so far, so a false result after the first three
        // arrivals means that no minimise went out early.
        EXPECT_EQ(LobbyMinimised(), seated == 4);
        EXPECT_EQ(Main().minimized, seated < 4);
    }
    EXPECT_TRUE(t.TableCleared);
    EXPECT_EQ(SystemLine(0), std::vector<std::u16string>{u"游戏将在15秒内开始"});
}

// Another player's arrival must leave the button locked. If unlocking were skipped along with the
// rest of a repeated profile, the last step here would leave the own player locked out.
TEST_F(SeatInfoTest, OnlyTheOwnChairUnlocksTheContinueButton) {
    TableState& t = client->table;
    Arrive({.seat = 1, .account = "alice"});
    EXPECT_TRUE(t.ContinueLocked);
    Arrive({.seat = 8, .account = "me"});
    EXPECT_FALSE(t.ContinueLocked);
    // Even a repeat of an own profile that is already shown unlocks it.
    t.ContinueLocked = true;
    Arrive({.seat = 8, .account = "me"});
    EXPECT_FALSE(t.ContinueLocked);
}

// 0x30 has none of its low four bits set, so the stored seat bit is 0. The player is still seated,
// on position 1 when the own seat is 8.
TEST_F(SeatInfoTest, ASeatByteWithoutABitMapsLikeSeatZero) {
    Arrive({.seat = 8, .account = "me"});
    Arrive({.seat = 0x30, .account = "odd"});
    EXPECT_EQ(client->table.Seats[1].AccountName, u"odd");
    EXPECT_EQ(client->table.Seats[1].SeatBit, 0);
}

// A byte 6 of 0 teaches no own seat, so Seats[0].SeatBit stays 0. Seat 2 then lands on position 1,
// while with own seat 8 it would be position 2.
TEST_F(SeatInfoTest, BeforeTheOwnSeatIsKnownEverySeatMapsThroughIndexZero) {
    Arrive({.own = 0, .seat = 2, .account = "bob"});
    EXPECT_EQ(client->table.Seats[0].SeatBit, 0);
    EXPECT_EQ(client->table.Seats[1].AccountName, u"bob");
}

// The second profile differs in name and coins on purpose: had it been taken, the count would be 2
// and the plate would show 90000.
TEST_F(SeatInfoTest, AProfileAlreadyShownIsNotCountedOrChangedAgain) {
    TableState& t = client->table;
    Arrive({.seat = 1, .account = "alice", .nickName = u"Alice", .coins = 500});
    Arrive({.seat = 1, .account = "alice", .nickName = u"Other", .coins = 90000});
    EXPECT_EQ(t.SeatedCount, 1);
    EXPECT_EQ(t.Players[1].Coins, 500);
    EXPECT_EQ(Ctl("Cash", 1).caption, u"500金币");
    EXPECT_EQ(Ctl("Nid", 1).caption, u"[] Alice");
}

// Takes the common frame and fills the remaining fields by offset. The numbers all differ, so two
// swapped fields would show up in the checks.
TEST_F(SeatInfoTest, DecodesTheWholeProfileAndShowsItOnThePlatesAndTheBoard) {
    Frame frame = SeatInfoFrame({.seat = 2, .account = "bob", .nickName = u"山庄abc", .coins = 123456, .avatar = "w3"});
    frame[64] = 1;
    PutGbk(frame, 72, u"北京");
    PutLE64(frame, 80, 12345);
    PutLE64(frame, 88, 99);
    PutGbk(frame, 112, u"第一级");
    PutLE32(frame, 152, 7);
    PutLE32(frame, 156, 2);
    PutLE32(frame, 160, 300);
    PutLE32(frame, 164, 0x7FFFFFFF);
    PutGbk(frame, 184, u"会员");
    PutAscii(frame, 210, "va");
    PutAscii(frame, 218, "vbvbvbvb");
    // A profile must not touch VoiceSet, so a value placed beforehand has to survive.
    client->table.Players[2].VoiceSet = 5;

    SeatInfo(*client, client->view, client->table, client->reconnect, *client->TimerDcard, *client->TimerShuffle,
             client->gbk, seat_info::Read(frame));

    const PlayerInfo& p = client->table.Players[2];
    EXPECT_EQ(p.NickName, u"山庄abc");
    EXPECT_EQ(p.AvatarCode, u"w3");
    EXPECT_EQ(p.Gender, 1);
    EXPECT_EQ(p.Location, u"北京");
    EXPECT_EQ(p.Score, 12345);
    EXPECT_EQ(p.Credit, 99);
    EXPECT_EQ(p.Coins, 123456);
    EXPECT_EQ(p.LevelTitle, u"第一级");
    EXPECT_EQ(p.Logins, 7u);
    EXPECT_EQ(p.Disconnects, 2u);
    EXPECT_EQ(p.Wins, 300u);
    EXPECT_EQ(p.Losses, 0x7FFFFFFFu);
    EXPECT_EQ(p.Title, u"会员");
    EXPECT_EQ(p.VoiceTagA, u"va");
    EXPECT_EQ(p.VoiceTagB, u"vbvbvbvb");
    EXPECT_EQ(p.VoiceSet, 5);

    // Code w3 is index 12: codes with w start at 10 and their numbers count from 1, so 10 + 3 - 1.
    const int face = client->view.pictureIds.FacePicId[12];
    EXPECT_EQ(Ctl("Nid", 2).caption, u"[会员] 山庄abc");
    EXPECT_EQ(Ctl("Cash", 2).caption, u"123456金币");
    EXPECT_EQ(Ctl("Level", 2).caption, u"第一级");
    EXPECT_EQ(Ctl("Tou", 2).pictureId, face);
    EXPECT_EQ(Control(Board(), "ID", 2).caption, u"山庄abc");
    EXPECT_EQ(Control(Board(), "Tou", 2).pictureId, face);
    EXPECT_EQ(client->table.RoundRoster[2].Name, u"山庄abc");
    EXPECT_EQ(client->table.RoundRoster[2].AvatarIndex, u"12");
    // The plates come in front of the face.
    EXPECT_GT(Ctl("Nid", 2).z, Ctl("Tou", 2).z);
}

// Fills the text fields to their last byte, so that no zero ends them and the reader has to stop
// by length. The account takes bytes 168 to 183, the title 184 to 207 (twelve characters of two
// bytes), and the voice tags 210 to 217 and 218 to 225.
TEST_F(SeatInfoTest, TextsStopAtTheirFieldsEnd) {
    Frame frame = SeatInfoFrame({.seat = 1});
    // A lead byte in the nickname's last byte is a character of its own; the avatar code follows it.
    PutAscii(frame, 16, std::string(31, 'x'));
    // 0xC9 opens a two-byte GBK character, and the 'm' behind it would be a valid second byte.
    // Reading one byte too far would join the two; stopping at byte 47 leaves a lone lead byte,
    // which becomes the replacement character.
    frame[47] = 0xC9;
    PutAscii(frame, 48, "m2");
    PutAscii(frame, 168, "abcdefghijklmnop");
    PutGbk(frame, 184, u"一二三四五六七八九十百千");
    // Byte 208 comes right after the title. A zero there would end the text and hide a read past
    // the field.
    frame[208] = 1;
    PutAscii(frame, 210, "12345678");
    PutAscii(frame, 218, "ABCDEFGH");
    // Byte 226 is the seat and also the byte behind the second voice tag, so a nonzero value
    // serves both purposes.
    frame[226] = 1;
    SeatInfo(*client, client->view, client->table, client->reconnect, *client->TimerDcard, *client->TimerShuffle,
             client->gbk, seat_info::Read(frame));
    const PlayerInfo& p = client->table.Players[1];
    EXPECT_EQ(p.NickName, std::u16string(31, u'x') + kReplacementChar);
    EXPECT_EQ(client->table.Seats[1].AccountName, u"abcdefghijklmnop");
    EXPECT_EQ(p.Title, u"一二三四五六七八九十百千");
    EXPECT_EQ(p.VoiceTagA, u"12345678");
    EXPECT_EQ(p.VoiceTagB, u"ABCDEFGH");
}

// Thirty letters fill bytes 16 to 45, which leaves exactly 46 and 47 for the pair. The check for a
// lone lead byte at the end must not break up a complete character.
TEST_F(SeatInfoTest, ANicknamePairEndingInTheLastByteIsOneCharacter) {
    Frame frame = SeatInfoFrame({.seat = 1});
    PutAscii(frame, 16, std::string(30, 'x'));
    PutBytes(frame, 46, {0xC9, 0xBD});
    SeatInfo(*client, client->view, client->table, client->reconnect, *client->TimerDcard, *client->TimerShuffle,
             client->gbk, seat_info::Read(frame));
    EXPECT_EQ(client->table.Players[1].NickName, std::u16string(30, u'x') + u"山");
}

// A double cannot hold 2^64 - 1 and rounds it to 2^64, which is why the plate ends in 616 and not
// 615.
TEST_F(SeatInfoTest, TheLargestCoinsShowInTheirShortestDecimalForm) {
    Arrive({.seat = 1, .coins = std::numeric_limits<std::uint64_t>::max()});
    EXPECT_EQ(Ctl("Cash", 1).caption, u"18446744073709551616金币");
    EXPECT_EQ(Ctl("ok", 1).pictureId, client->view.pictureIds.ReadyPicId[2]);
}

// Round numbers of coins are where a shortest-form conversion would switch to an exponent ("1e+05").
TEST_F(SeatInfoTest, RoundCoinsShowEveryDigitAndNoExponent) {
    // Each case has its own seat and account, so none is passed over as a repeat, and three
    // arrivals stay short of the fourth that clears the table.
    const struct {
        std::uint8_t seat;
        const char* account;
        int position;
        std::uint64_t coins;
        std::u16string plate;
    } cases[] = {{1, "ann", 1, 100000, u"100000金币"},
                 {2, "ben", 2, 2000000, u"2000000金币"},
                 {4, "cy", 3, 10000000000, u"10000000000金币"}};
    for (const auto& c : cases) {
        Arrive({.seat = c.seat, .account = c.account, .coins = c.coins});
        EXPECT_EQ(Ctl("Cash", c.position).caption, c.plate) << c.coins;
    }
}

// 70000 coins give ready mark entry 2. An empty code handed on unchanged would take that entry as
// its number and show another face, so index 0 proves that m1 was put in first.
TEST_F(SeatInfoTest, AnEmptyAvatarCodeIsTheFirstMan) {
    Arrive({.seat = 1, .coins = 70000, .avatar = ""});
    EXPECT_EQ(client->table.Players[1].AvatarCode, u"m1");
    EXPECT_EQ(Ctl("Tou", 1).pictureId, client->view.pictureIds.FacePicId[0]);
    EXPECT_EQ(client->table.RoundRoster[1].AvatarIndex, u"0");
}

TEST_F(SeatInfoTest, TheReadyMarkFollowsTheCoinsAndShowsForAReadyPlayer) {
    struct Case {
        std::uint64_t coins;
        bool ready;
        int entry;
    };
    const Case cases[] = {{0, false, 0}, {19999, true, 0}, {20000, false, 1}, {59999, true, 1}, {60000, true, 2}};
    std::uint8_t seat = 1;
    for (const Case& c : cases) {
        // Empties the seats and name plates so that each arrival is a first one. This also forgets
        // the own seat, which the frame's default byte 6 teaches again as 8.
        client->table.Seats = {};
        for (int q = 0; q < kPositions; ++q) Main().SetCaption(Ctl("Nid", q), u"");
        Arrive({.seat = seat, .account = "p", .coins = c.coins, .ready = c.ready});
        const int p = ScreenPosition(seat, 8);
        EXPECT_EQ(Ctl("ok", p).pictureId, client->view.pictureIds.ReadyPicId[c.entry]) << c.coins;
        EXPECT_EQ(Ctl("ok", p).visible, c.ready) << c.coins;
        // Walks through the other players' seats 1, 2, 4 and back to 1, so that seat 8, the own
        // one, is not used.
        seat = seat == 4 ? 1 : seat * 2;
    }
}

// The limits 20000 and 60000 belong to the higher entry. 59999.5 stays at entry 1, so coins are
// compared without rounding.
TEST(SeatingRulesTest, ReadyMarkEntryByCoins) {
    const std::pair<double, int> cases[] = {{0, 0}, {19999, 0}, {20000, 1}, {59999.5, 1}, {60000, 2}, {1e15, 2}};
    for (auto [coins, entry] : cases) EXPECT_EQ(ReadyMarkEntry(coins), entry) << coins;
}

// In a code of two or three characters the number counts from 1, and a leading w adds 10: w3 is 10
// + 3 - 1 = 12. Any other first letter, a capital W included, counts like m. A number above 10
// falls back to the first face of its set, so m12 gives 0 and w12 gives 10.
TEST(SeatingRulesTest, AvatarIndexOfACode) {
    struct Case {
        std::u16string code;
        int readyEntry;
        int index;
    };
    const Case cases[] = {
        {u"m1", 0, 0},
        {u"m10", 0, 9},
        {u"w1", 0, 10},
        {u"w10", 0, 19},
        {u"w3", 2, 12},
        {u"m12", 0, 0},
        {u"w12", 0, 10},
        {u"m05", 0, 4},
        {u"x5", 0, 4},
        {u"w0", 0, 9},
        // Other lengths take the ready-mark entry as their number.
        {u"m", 2, 2},
        {u"", 1, 1},
        {u"w", 1, 11},
        {u"m100", 2, 2},
        {u"wxyz", 0, 10},
        {u"W3", 0, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(AvatarIndex(c.code, c.readyEntry), c.index) << c.code.size();
}

// The ready-mark entry is 2 throughout, so a code that wrongly fell back to it would give 2 or 12
// instead of the expected 0 or 10. m0 would come to -1 and is held at 0.
TEST(SeatingRulesTest, AnAvatarNumberThatIsNoNumberOrNoPictureShowsTheFirstFaceOfItsSet) {
    struct Case {
        std::u16string code;
        int index;
    };
    const Case cases[] = {{u"ma", 0},  {u"m1x", 0}, {u"mx1", 0},  {u"m ", 0}, {u"m0", 0},
                          {u"m00", 0}, {u"wa", 10}, {u"w0x", 10}, {u"x?", 0}};
    for (const Case& c : cases) EXPECT_EQ(AvatarIndex(c.code, 2), c.index) << c.code.size();
}

// Sends the frames through DispatchFrame to see that odd bytes neither end the client nor restore
// the lobby. The second part checks the stored values: counters with the top bit set must stay
// large positive numbers.
TEST_F(SeatInfoTest, AMalformedProfileStillSeatsThePlayerWithADefaultFaceAndUnsignedCounters) {
    struct Case {
        const char* what;
        std::size_t at;
        std::uint8_t byte;
    };
    // An avatar code with a letter for its number; counters whose top byte is set.
    const Case cases[] = {{"avatar", 49, 'q'}, {"logins", 155, 0x80}, {"losses", 167, 0xFF}};
    for (const Case& c : cases) {
        // Each case gets its own client, because a seat filled by one case would make the next
        // profile look like a repeat.
        FakePlatform platform;
        auto fresh = std::make_unique<Client>(platform.Ports());
        fresh->launch.LobbyTitle = kLobbyTitle;
        platform.lobby.AddWindow(kLobbyTitle);
        Frame frame = SeatInfoFrame({.seat = 1, .account = "alice", .avatar = "m3"});
        frame[c.at] = c.byte;
        DispatchFrame(*fresh, frame);
        EXPECT_FALSE(fresh->Ended()) << c.what;
        EXPECT_FALSE(platform.lobby.RestoreSent()) << c.what;
        EXPECT_EQ(fresh->table.Seats[1].AccountName, u"alice") << c.what;
    }
    FakePlatform platform;
    auto fresh = std::make_unique<Client>(platform.Ports());
    Frame frame = SeatInfoFrame({.seat = 1, .account = "alice", .avatar = "w3"});
    PutLE32(frame, 152, 0x80000000u);
    PutLE32(frame, 164, 0xFFFFFFFFu);
    // Turns the code into w3q, whose number part is not a number, so the roster gets 10, the first
    // face of the w set.
    frame[50] = 'q';
    DispatchFrame(*fresh, frame);
    EXPECT_EQ(fresh->table.Players[1].Logins, 0x80000000u);
    EXPECT_EQ(fresh->table.Players[1].Losses, 0xFFFFFFFFu);
    EXPECT_EQ(fresh->table.RoundRoster[1].AvatarIndex, u"10");
}

// Time_Img and RoundActive are set beforehand as witnesses: the reset has to hide the one and drop
// the other. HiddenMode must not keep the window minimised.
TEST_F(SeatInfoTest, TheFourthArrivalResetsTheTableAndBringsItUpEvenWhenHidden) {
    TableState& t = client->table;
    t.HiddenMode = true;
    t.RoundActive = true;
    Main().minimized = true;
    Main().SetVisible(Ctl("Time_Img"), true);
    SeatFour();
    EXPECT_FALSE(Ctl("Time_Img").visible);
    EXPECT_FALSE(t.RoundActive);
    EXPECT_TRUE(t.TableCleared);
    EXPECT_FALSE(Main().minimized);
    EXPECT_TRUE(LobbyMinimised());
    EXPECT_EQ(SystemLine(0), std::vector<std::u16string>{u"游戏将在15秒内开始"});
}

// An already cleared table skips the reset and the system line, so Time_Img stays visible.
// Minimising the lobby does not depend on that flag.
TEST_F(SeatInfoTest, TheFourthArrivalLeavesAnAlreadyClearedTableAsItIs) {
    client->table.TableCleared = true;
    Main().SetVisible(Ctl("Time_Img"), true);
    SeatFour();
    EXPECT_TRUE(Ctl("Time_Img").visible);
    EXPECT_TRUE(SystemLine(0).empty());
    EXPECT_TRUE(LobbyMinimised());
}

// Carol's chair, position 3, stays empty, so the program ends before the fourth player is entered.
TEST_F(SeatInfoTest, TheFourthArrivalEndsTheProgramWhenTheLobbyIsGone) {
    fake.lobby.RemoveWindow(kLobbyTitle);
    SeatFour();
    EXPECT_TRUE(client->Ended());
    EXPECT_TRUE(client->table.Seats[3].AccountName.empty());
}

// Begins with a full table. The fourth arrival has already cleared it, so a test that watches for
// clearing must first set TableCleared back to false.
class SeatingReadyTest : public SeatingFixture {
protected:
    SeatingReadyTest() { SeatFour(); }
};

// A mark needs both a seated account of that name and a nonzero show byte. The empty name must
// match nobody.
TEST_F(SeatingReadyTest, MarksTheNamedPlayerReady) {
    struct Case {
        const char* account;
        std::uint8_t show;
        int markedPosition;  // -1: none
    };
    const Case cases[] = {{"bob", 1, 2}, {"me", 1, 0}, {"bob", 0, -1}, {"nobody", 1, -1}, {"", 1, -1}};
    for (const Case& c : cases) {
        // Hides the marks between cases, so that a mark seen afterwards comes from this message
        // and the marks never add up to three.
        for (int q = 0; q < kPositions; ++q) Main().SetVisible(Ctl("ok", q), false);
        PlayerReady(client->view, client->table, client->reconnect, *client->TimerDcard,
                    player_ready::Read(ReadyMarkFrame(c.account, c.show)));
        for (int q = 0; q < kPositions; ++q) {
            EXPECT_EQ(Ctl("ok", q).visible, q == c.markedPosition) << c.account << " at " << q;
        }
    }
}

// The name fills bytes 16 to 31 with no closing zero. The X in byte 32 would join the name if the
// reader went one byte too far, and no seat would match.
TEST_F(SeatInfoTest, ASixteenByteNameWithoutAZeroIsMarkedReady) {
    Arrive({.seat = 1, .account = "abcdefghijklmnop"});
    Frame frame = ReadyMarkFrame("abcdefghijklmnop");
    frame[32] = 'X';
    PlayerReady(client->view, client->table, client->reconnect, *client->TimerDcard, player_ready::Read(frame));
    EXPECT_TRUE(Ctl("ok", 1).visible);
}

// Only the three others count: the own mark is not set, yet Carol's message clears the table.
// After Alice and Bob alone nothing may change.
TEST_F(SeatingReadyTest, WhenTheThreeOthersAreReadyTheTableIsClearedForTheNextRound) {
    TableState& t = client->table;
    t.TableCleared = false;
    t.ContinueLocked = false;
    Main().SetVisible(Ctl("Time_Img"), true);
    PlayerReady(client->view, client->table, client->reconnect, *client->TimerDcard,
                player_ready::Read(ReadyMarkFrame("alice")));
    PlayerReady(client->view, client->table, client->reconnect, *client->TimerDcard,
                player_ready::Read(ReadyMarkFrame("bob")));
    EXPECT_FALSE(t.TableCleared);
    EXPECT_TRUE(Ctl("Time_Img").visible);

    PlayerReady(client->view, client->table, client->reconnect, *client->TimerDcard,
                player_ready::Read(ReadyMarkFrame("carol")));
    EXPECT_TRUE(t.TableCleared);
    EXPECT_FALSE(t.ContinueLocked) << "the own press of continue is still to come";
    EXPECT_FALSE(Ctl("Time_Img").visible);
    EXPECT_EQ(Ctl("AnNiu", 2).pictureId, client->view.pictureIds.ButtonPicId[6]);

    // Every later ready message that finds the three marks clears again, even one that marks nobody.
    t.TableCleared = false;
    // A show byte of 0 does not take a mark away: Carol's is still there, so the three are found
    // again.
    PlayerReady(client->view, client->table, client->reconnect, *client->TimerDcard,
                player_ready::Read(ReadyMarkFrame("carol", 0)));
    EXPECT_TRUE(t.TableCleared);
}

}  // namespace
}  // namespace tandrel
