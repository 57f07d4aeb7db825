// Logging in, sitting down beside bots and other people, and leaving.
#include <gtest/gtest.h>

#include "server_fixture.h"
#include "tableserver/frames_in.h"
#include "tableserver/timings.h"
#include "text/gbk.h"
#include "wire/frame_fields.h"
#include "wire/outgoing.h"
#include "wire/seat_info_message.h"
#include "wire/session_messages.h"

namespace tandrel::tableserver {
namespace {

// Follows people as they log in, share tables with bots, leave or lose their connection, and
// checks both the frames sent and the server's own view of tables and seats. Join drives a login
// and its seating in one go, and Take empties what a connection has received, so each later check
// sees only the frames of the step before it. Names are read from fixed fields of 16 bytes that
// end early at a zero byte. In a seat info, byte 6 is the receiver's seat and byte 226 the seat
// described. Several tests first run to a banker call, because leaving and joining go differently
// once a round is under way.
std::string AccountIn(const Frame& frame, std::size_t at) {
    std::string name;
    for (std::size_t i = at; i < at + 16 && frame[i] != 0; ++i) name.push_back(static_cast<char>(frame[i]));
    return name;
}

class SeatingTest : public ServerFixture {};

TEST_F(SeatingTest, ALoginIsAnsweredAndSeatedAmongThreeBotsWithFullProfiles) {
    const ConnectionId anna = Join("anna");
    const std::vector<Frame> got = Take(anna);
    ASSERT_GE(got.size(), 5u);
    EXPECT_EQ(got[0][3], msg::kLoginAnswer);
    EXPECT_EQ(got[0][15], 1);
    EXPECT_EQ(got[0][11], 20);
    const std::uint8_t own = BitOf(anna);
    GbkCodec gbk;
    std::uint8_t seats = 0;
    // Frame 0 is the login answer, so the seat infos are frames 1 to 4.
    for (int i = 1; i <= 4; ++i) {
        const Frame& info = got[i];
        ASSERT_EQ(info[3], msg::kSeatInfo);
        EXPECT_EQ(info[6], own);
        // Four infos fill 0x0F only when each describes a different seat.
        seats |= info[226];
        std::u16string nick;
        DecodeMixedGbk(gbk, seat_info::Read(info).nickName, nick);
        if (info[226] == own) {
            EXPECT_EQ(i, 1) << "the own seat comes first";
            EXPECT_EQ(AccountIn(info, 168), "anna");
            EXPECT_EQ(nick, u"anna");
            EXPECT_EQ(AsDouble(GetLE64(info, 96)), 20000);
            // The checks below hold for bots only.
            continue;
        }
        // rfind with position 0 matches at the very start only, so this is a prefix test.
        EXPECT_EQ(AccountIn(info, 168).rfind("bot-", 0), 0u);
        ASSERT_FALSE(nick.empty());
        // 0x4E00 is where the main block of Chinese characters begins in Unicode.
        EXPECT_GE(nick[0], 0x4E00) << "bots have Chinese names";
        const char sex = static_cast<char>(info[48]);
        // The letter in byte 48 and the number in byte 64 must agree: 0 goes with 'w', anything
        // else with 'm'.
        EXPECT_EQ(sex, info[64] == 0 ? 'w' : 'm');
        EXPECT_TRUE(info[210] == '0' && (info[211] == '0' || info[211] == '1'));
        EXPECT_GE(AsDouble(GetLE64(info, 96)), 8000);
    }
    EXPECT_EQ(seats, 0x0F);
    for (const Frame& f : got) EXPECT_EQ(ReadKeptPair(f), TableOf(anna).seatAt(SeatOf(anna)).keptPair);
}

class PageSeatingTest : public ServerFixture {
protected:
    // Static, because it runs before the base class is built: the fixture's constructor needs the
    // settings to create its server.
    static ServerSettings Page() {
        ServerSettings settings;
        settings.webPage = "http://127.0.0.1:8000/house-rules.html";
        return settings;
    }
    PageSeatingTest() : ServerFixture(Page()) {}
};

TEST_F(PageSeatingTest, TheLoginAnswerNamesThePage) {
    // Copies the frame out, since the vector Take returns is gone at the end of the statement. If
    // no frame came, at(0) throws and the test fails.
    const Frame answer = Take(Join("anna")).at(0);
    ASSERT_EQ(answer[3], msg::kLoginAnswer);
    EXPECT_EQ(login_answer::Read(answer).webPage, "http://127.0.0.1:8000/house-rules.html");
}

class KeyedSeatingTest : public ServerFixture {
protected:
    static ServerSettings Keys() {
        ServerSettings settings;
        settings.checkKeys = true;
        settings.keys = {"good"};
        return settings;
    }
    KeyedSeatingTest() : ServerFixture(Keys()) {}
};

TEST_F(KeyedSeatingTest, OnlyListedKeysAndProperNamesGetIn) {
    const ConnectionId good = Join("anna", "good");
    EXPECT_EQ(Take(good)[0][15], 1);
    EXPECT_FALSE(outlet.closed.count(good));
    // The last three pairs carry the listed key, so their names alone get them refused: no name, a
    // space inside, and bytes outside ASCII.
    for (const auto& [account, key] : std::vector<std::pair<std::string, std::string>>{
             {"bert", "bad"}, {"bert", ""}, {"", "good"}, {"be rt", "good"}, {"b\xb0\xa1", "good"}}) {
        const ConnectionId refused = Join(account, key);
        const std::vector<Frame> got = Take(refused);
        ASSERT_EQ(got.size(), 1u) << account << "/" << key;
        EXPECT_EQ(got[0][3], msg::kLoginAnswer);
        EXPECT_EQ(got[0][15], 0) << "verification failed";
        EXPECT_TRUE(outlet.closed.count(refused));
        // A refused login gets its one answer and is closed without ever reaching a table.
        EXPECT_EQ(server.TableOf(refused), nullptr);
    }
    EXPECT_EQ(server.TableCount(), 1u);
}

TEST_F(SeatingTest, ASecondPersonTakesABotSeatAtTheWaitingTableAndEveryoneSeesIt) {
    const ConnectionId anna = Join("anna");
    // Drops the frames of the first login, so the next Take holds only what the second person's
    // arrival caused.
    Take(anna);
    const ConnectionId bert = Join("bert");
    ASSERT_EQ(&TableOf(anna), &TableOf(bert));
    EXPECT_EQ(server.TableCount(), 1u);

    const std::vector<Frame> toAnna = Take(anna);
    // The bot's leaving is announced before the new player's info, since both concern the same
    // seat.
    ASSERT_EQ(toAnna.size(), 2u);
    EXPECT_EQ(toAnna[0][3], msg::kPlayerLeft);
    EXPECT_EQ(AccountIn(toAnna[0], 16).rfind("bot-", 0), 0u);
    EXPECT_EQ(toAnna[1][3], msg::kSeatInfo);
    EXPECT_EQ(toAnna[1][6], BitOf(anna));
    EXPECT_EQ(toAnna[1][226], BitOf(bert));
    EXPECT_EQ(AccountIn(toAnna[1], 168), "bert");

    const std::vector<Frame> toBert = Take(bert);
    ASSERT_EQ(toBert.size(), 5u);
    bool seesAnna = false;
    for (int i = 1; i <= 4; ++i) seesAnna = seesAnna || AccountIn(toBert[i], 168) == "anna";
    EXPECT_TRUE(seesAnna);
    // The pair belongs to the receiver: two people at one table see different ones.
    EXPECT_NE(ReadKeptPair(toBert[0]), ReadKeptPair(toAnna[0])) << "each person has its own pair";
}

TEST_F(SeatingTest, ANewcomerDuringARoundGetsATableOfItsOwn) {
    const ConnectionId anna = Join("anna");
    // The first ask means the round has begun, and from then on the table takes no newcomer.
    RunUntilType(anna, msg::kBankerCall);
    const ConnectionId bert = Join("bert");
    EXPECT_NE(&TableOf(anna), &TableOf(bert));
    EXPECT_EQ(server.TableCount(), 2u);
}

TEST_F(SeatingTest, LeavingBetweenRoundsHandsTheSeatToABotAndTheLastToLeaveEndsTheTable) {
    const ConnectionId anna = Join("anna");
    const ConnectionId bert = Join("bert");
    // Noted before leaving, because the connection has no table or seat to ask for afterwards.
    const std::uint8_t bertSeat = BitOf(bert);
    Take(anna);
    Send(bert, LeaveFrame(bertSeat));
    EXPECT_TRUE(outlet.closed.count(bert));
    EXPECT_EQ(server.TableOf(bert), nullptr);
    const std::vector<Frame> toAnna = Take(anna);
    ASSERT_EQ(toAnna.size(), 2u);
    EXPECT_EQ(toAnna[0][3], msg::kPlayerLeft);
    EXPECT_EQ(AccountIn(toAnna[0], 16), "bert");
    EXPECT_EQ(toAnna[1][3], msg::kSeatInfo);
    EXPECT_EQ(toAnna[1][226], bertSeat);
    EXPECT_EQ(AccountIn(toAnna[1], 168).rfind("bot-", 0), 0u);

    Send(anna, LeaveFrame(BitOf(anna)));
    EXPECT_EQ(server.TableCount(), 0u);
    EXPECT_EQ(server.NextDue(), kNever) << "nothing is left to wait for";
}

TEST_F(SeatingTest, APersonWhoLeavesDuringARoundIsPlayedForAndReplacedWhenTheRoundEnds) {
    const ConnectionId anna = Join("anna");
    const ConnectionId bert = Join("bert");
    // With both people ready, the round need not wait out the ready countdown.
    Send(anna, ReadyFrame(BitOf(anna)));
    Send(bert, ReadyFrame(BitOf(bert)));
    const std::uint8_t bertSeat = BitOf(bert);
    RunUntilType(anna, msg::kBankerCall);
    Take(anna);
    Send(bert, LeaveFrame(bertSeat));
    EXPECT_TRUE(outlet.closed.count(bert));
    EXPECT_TRUE(Take(anna).empty()) << "the others hear of it when the round is over";

    // Bert's turns come at a bot's pace now: the round needs no person's wait but anna's.
    std::int64_t resultAt = -1;
    std::vector<std::uint8_t> after;
    RunAnswering(anna, 200000, [&](const Frame& f) {
        if (f[3] == msg::kBankerCall && f[11] == 0 && f[6] == BitOf(anna)) Send(anna, BankerChoiceFrame(f[6], 0));
        if (f[3] == msg::kBettingOpen && f[11] == 0) Send(anna, BetFrame(BitOf(anna), 100));
        if (f[3] == msg::kDealHand) {
            std::array<std::uint8_t, 5> ids{};
            // The id is the highest byte of each little-endian card code: the code at 16 has its
            // id in byte 19, the next in byte 23.
            for (int k = 0; k < 5; ++k) ids[k] = f[19 + 4 * k];
            Send(anna, ShowHandFrame(BitOf(anna), 0, ids, std::array<bool, 5>{}));
        }
        // Stands before the line that sets resultAt, so the result itself is left out and the two
        // frames right behind it are kept.
        if (resultAt >= 0 && after.size() < 2) after.push_back(f[3]);
        if (f[3] == msg::kRoundResult && resultAt < 0) resultAt = clock.now;
    });
    ASSERT_GE(resultAt, 0);
    // The clock started at 0, so this bounds the login, the ready phase and the whole round
    // together.
    EXPECT_LT(resultAt, 30000) << "nobody waited for bert";
    EXPECT_EQ(after, (std::vector<std::uint8_t>{msg::kPlayerLeft, msg::kSeatInfo}));
}

TEST_F(SeatingTest, ALostConnectionFreesTheSeatBetweenRoundsButHoldsItDuringOne) {
    const ConnectionId anna = Join("anna");
    const ConnectionId bert = Join("bert");
    // The connection drops without a leave frame. Between rounds that is enough to free the seat
    // at once.
    server.ConnectionClosed(bert);
    EXPECT_EQ(TableOf(anna).SeatOf("bert"), -1);

    const ConnectionId cleo = Join("cleo");
    const int cleoSeat = SeatOf(cleo);
    RunUntilType(anna, msg::kBankerCall);
    server.ConnectionClosed(cleo);
    // Looked up by account name on the table, since the connection is gone while the seat remains.
    EXPECT_EQ(TableOf(anna).SeatOf("cleo"), cleoSeat);
    EXPECT_EQ(TableOf(anna).seatAt(cleoSeat).presence, Presence::Held);
    // The person does nothing here and its countdowns run out in full, so the limit is set above
    // the default.
    RunUntilType(anna, msg::kRoundResult, 400000);
    // RunUntilType returns as soon as the result arrives. The extra millisecond lets the server do
    // what follows it before the seat is checked.
    RunFor(1);
    EXPECT_EQ(TableOf(anna).SeatOf("cleo"), -1) << "the seat goes when the round is over";
}

TEST_F(SeatingTest, AConnectionThatNeverLogsInIsClosed) {
    server.Connected(99);
    // One millisecond short of the limit the connection must still be open; the next step lands
    // exactly on it.
    RunFor(kLoginWaitMs - 1);
    EXPECT_FALSE(outlet.closed.count(99));
    RunFor(1);
    EXPECT_TRUE(outlet.closed.count(99));
    // A login after the close gets no answer at all, not even a refusal.
    server.FrameArrived(99, LoginFrame("late"));
    EXPECT_TRUE(outlet.sent[99].empty());
}

TEST_F(SeatingTest, APersonComesBackWithTheCoinsItLeftWith) {
    const ConnectionId anna = Join("anna");
    std::int64_t coins = 0;
    RunUntilType(anna, msg::kRoundResult, 400000);
    // Read before leaving, as the last person to go takes the table with it. The coins must
    // therefore outlive the table, and they return under a new connection by account name.
    coins = TableOf(anna).seatAt(SeatOf(anna)).player.coins;
    Send(anna, LeaveFrame(BitOf(anna)));
    const ConnectionId again = Join("anna");
    const std::vector<Frame> got = Take(again);
    ASSERT_GE(got.size(), 2u);
    // Frame 1 is the person's own seat info, which comes first after the login answer.
    EXPECT_EQ(AsDouble(GetLE64(got[1], 96)), coins);
    EXPECT_EQ(TableOf(again).seatAt(SeatOf(again)).player.logins, 2);
}

}  // namespace
}  // namespace tandrel::tableserver
