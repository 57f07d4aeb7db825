// Coming back after a lost connection, the server's outage and its notice.
#include <gtest/gtest.h>

#include "server_fixture.h"
#include "tableserver/frames_in.h"
#include "tableserver/timings.h"
#include "text/gbk.h"
#include "wire/frame_fields.h"
#include "wire/outgoing.h"
#include "wire/session_messages.h"

namespace tandrel::tableserver {
namespace {

// Adds the two steps these tests share: bringing a player to a dealt hand and returning on a new
// connection. A return by re-login needs the kept pair and the round's tag, so a test reads both
// from the table. Time moves only through the fixture's clock.
class ReconnectTest : public ServerFixture {
protected:
    // The re-login the client builds from its login frame, the pair it kept and the round's tag.
    static Frame Relogin(const std::string& account, std::uint16_t pair, std::uint32_t tag) {
        Frame login = LoginFrame(account);
        // The pair goes in low byte first: 0x1234 is passed as 0x34, 0x12.
        MakeRelogin(login, {static_cast<std::uint8_t>(pair & 0xFF), static_cast<std::uint8_t>(pair >> 8)}, tag);
        return login;
    }

    // Sends the re-login as the first frame on a fresh connection number, without the login that
    // Join performs.
    ConnectionId Reconnect(const Frame& relogin) {
        const ConnectionId connection = nextConnection++;
        server.Connected(connection);
        server.FrameArrived(connection, relogin);
        return connection;
    }

    // Plays along with the round until the deal, then stops answering.
    void PlayUntilDeal(ConnectionId person) {
        const std::uint8_t own = BitOf(person);
        Send(person, ReadyFrame(own));
        bool dealt = false;
        const std::int64_t end = clock.now + 200000;
        // Frames sent up to this point are skipped; only later ones are answered.
        std::size_t seen = outlet.sent[person].size();
        while (!dealt && clock.now < end) {
            for (; seen < outlet.sent[person].size(); ++seen) {
                // The frame is copied because answering it may append to the same vector and move
                // its elements. For the same reason the loop reads the size again on each pass.
                const Frame f = outlet.sent[person][seen];
                // With byte 11 at zero the call is still open and byte 6 names the seat being
                // asked. With one, byte 6 names the chosen banker, as the next test expects.
                if (f[3] == msg::kBankerCall && f[11] == 0 && f[6] == own) Send(person, BankerChoiceFrame(own, 0));
                if (f[3] == msg::kBettingOpen && f[11] == 0) Send(person, BetFrame(own, 200));
                dealt = dealt || f[3] == msg::kDealHand;
            }
            if (dealt) break;
            // Jumps straight to the next due moment; max keeps the clock from running backwards
            // when that moment has already passed.
            clock.now = std::max(clock.now, server.NextDue());
            server.Tick();
        }
        ASSERT_TRUE(dealt);
    }
};

TEST_F(ReconnectTest, ALostPlayerComesBackToItsSeatAndIsToldWhereTheRoundStands) {
    const ConnectionId anna = Join("anna");
    const int seat = SeatOf(anna);
    const Table& table = TableOf(anna);
    PlayUntilDeal(anna);
    // Cards and pair are copied while the seat is still connected, to compare with what comes
    // after the return.
    const HandCodes cards = table.seatAt(seat).cards;
    const std::uint16_t pair = table.seatAt(seat).keptPair;
    server.ConnectionClosed(anna);
    RunFor(5000);

    const ConnectionId back = Reconnect(Relogin("anna", pair, table.RoundTag()));
    EXPECT_EQ(server.SeatOf(back), seat);
    const std::vector<Frame> got = Take(back);
    // One answer, four seats, the banker, three bets and one deal: at least ten frames, in which
    // the first six have fixed places.
    ASSERT_GE(got.size(), 1u + 4 + 1 + 3 + 1);
    EXPECT_EQ(got[0][3], msg::kReconnectAnswer);
    EXPECT_EQ(got[0][15], 1);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(got[i][3], msg::kSeatInfo);
    EXPECT_EQ(got[5][3], msg::kBankerCall);
    EXPECT_EQ(got[5][11], 1);
    EXPECT_EQ(got[5][6], SeatBit(table.Banker()));
    std::size_t bets = 0;
    std::size_t deals = 0;
    for (const Frame& f : got) {
        bets += f[3] == msg::kBetPlaced ? 1 : 0;
        if (f[3] != msg::kDealHand) continue;
        ++deals;
        // The cards lie as 32-bit little-endian codes at bytes 16, 20, 24, 28 and 32.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(GetLE32(f, 16 + 4 * static_cast<std::size_t>(i)), cards[i]);
    }
    EXPECT_EQ(bets, 3u);
    EXPECT_EQ(deals, 1u) << "its own cards, not yet shown";
    // The pair does not change on return, and every frame sent back carries it.
    for (const Frame& f : got) EXPECT_EQ(ReadKeptPair(f), pair);

    // Its show turn starts again with the resent deal.
    const std::int64_t resent = clock.now;
    // Minus one means not seen yet, so the callback records only the first time this seat's hand
    // is shown.
    std::int64_t shownAt = -1;
    RunAnswering(back, 60000, [&](const Frame& f) {
        if (f[3] == msg::kHandShown && f[6] == SeatBit(seat) && shownAt < 0) shownAt = clock.now;
    });
    // The full wait counts from the return. Counted from the first deal, the hand would be shown
    // 5000 ms earlier.
    EXPECT_EQ(shownAt, resent + kShowWaitMs);
}

TEST_F(ReconnectTest, AReloginThatDoesNotMatchAHeldSeatIsRefused) {
    const ConnectionId anna = Join("anna");
    const Table& table = TableOf(anna);
    PlayUntilDeal(anna);
    const std::uint16_t pair = table.seatAt(SeatOf(anna)).keptPair;
    const std::uint32_t tag = table.RoundTag();
    server.ConnectionClosed(anna);
    // Each of these differs from the right re-login in one value only, so pair, tag and account
    // must each be checked. The pair is off by its lowest bit and the tag by one.
    for (const Frame& wrong : {Relogin("anna", pair ^ 1, tag), Relogin("anna", pair, tag + 1),
                               Relogin("nobody", pair, tag), Relogin("", pair, tag)}) {
        const ConnectionId refused = Reconnect(wrong);
        const std::vector<Frame> got = Take(refused);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0][3], msg::kReconnectAnswer);
        EXPECT_EQ(got[0][15], 0);
        // A refusal consists of the single answer with zero in byte 15 and the closing of the
        // connection.
        EXPECT_TRUE(outlet.closed.count(refused));
    }
    // Once the round is over the seat is given up, and the right pair no longer helps.
    RunFor(400000);
    const ConnectionId late = Reconnect(Relogin("anna", pair, tag));
    EXPECT_EQ(Take(late)[0][15], 0);
}

// An ordinary login with the account of a held seat also leads back to it, without pair or tag.
// The reply is then the login answer, not the reconnect answer.
TEST_F(ReconnectTest, ALoginOfAHeldPersonResumesItsSeat) {
    const ConnectionId anna = Join("anna");
    const int seat = SeatOf(anna);
    const Table* table = &TableOf(anna);
    PlayUntilDeal(anna);
    server.ConnectionClosed(anna);
    const ConnectionId back = Join("anna");
    EXPECT_EQ(server.TableOf(back), table);
    EXPECT_EQ(server.SeatOf(back), seat);
    const std::vector<Frame> got = Take(back);
    EXPECT_EQ(got[0][3], msg::kLoginAnswer);
    EXPECT_EQ(got[0][15], 1);
}

TEST_F(ReconnectTest, AnOutageDropsEveryoneKeepsTheSeatsAndStopsTheClock) {
    const ConnectionId anna = Join("anna");
    const int seat = SeatOf(anna);
    const Table& table = TableOf(anna);
    PlayUntilDeal(anna);
    const std::int64_t dealt = clock.now;
    const std::int64_t due = table.seatAt(seat).actAt;
    ASSERT_EQ(due, dealt + kShowWaitMs);
    RunFor(10000);
    // This connection never logs in before the outage, so it holds no seat that could be kept.
    server.Connected(50);

    server.BeginOutage();
    // The outage cuts the link from connection to table, while the table keeps the seat as held.
    EXPECT_EQ(server.TableOf(anna), nullptr);
    EXPECT_EQ(server.NextDue(), kNever);
    EXPECT_EQ(table.seatAt(seat).presence, Presence::Held);
    const std::size_t before = outlet.sent[anna].size();
    clock.now += 7000;
    server.Tick();
    // Time passes and Tick runs during the outage, yet nothing may be sent.
    EXPECT_EQ(outlet.sent[anna].size(), before);
    server.EndOutage();

    // The 10000 ms before the outage still count; only the outage itself is added to the deadline.
    EXPECT_EQ(table.seatAt(seat).actAt, due + 7000) << "the seven seconds did not count";
    const ConnectionId back = Reconnect(Relogin("anna", table.seatAt(seat).keptPair, table.RoundTag()));
    EXPECT_EQ(Take(back)[0][15], 1);
    EXPECT_EQ(server.SeatOf(back), seat);
    // A connection that was open before the outage is unknown afterwards.
    server.FrameArrived(50, LoginFrame("zed"));
    EXPECT_TRUE(outlet.sent[50].empty());
}

class NoticeTest : public ServerFixture {
protected:
    // Static because it runs before the base class is constructed. The notice is stored as GBK
    // bytes, not as UTF-16.
    static ServerSettings WithNotice() {
        GbkCodec gbk;
        ServerSettings settings;
        settings.notice = gbk.TextToGbk(u"维护 now");
        return settings;
    }
    NoticeTest() : ServerFixture(WithNotice()) {}
};

TEST_F(NoticeTest, TheNoticeGoesToEveryPersonAtEveryTable) {
    const ConnectionId anna = Join("anna");
    // Once the first table has reached the banker call, the second person is placed at another
    // one. The assertion below makes sure that two tables are really in play.
    RunUntilType(anna, msg::kBankerCall);
    const ConnectionId bert = Join("bert");
    ASSERT_NE(server.TableOf(anna), server.TableOf(bert));
    server.Connected(77);
    // Empties both mailboxes, so that the count of one below covers the notice alone.
    Take(anna);
    Take(bert);
    server.SendNotice();
    GbkCodec gbk;
    for (ConnectionId to : {anna, bert}) {
        const std::vector<Frame> got = Take(to);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0][3], msg::kServerNotice);
        std::u16string text;
        // Decoding turns the bytes back into UTF-16, which shows that both Chinese and Latin
        // characters survive the trip.
        DecodeMixedGbk(gbk, server_notice::Read(got[0]).text, text);
        EXPECT_EQ(text, u"维护 now");
    }
    EXPECT_TRUE(outlet.sent[77].empty()) << "not logged in";
}

}  // namespace
}  // namespace tandrel::tableserver
