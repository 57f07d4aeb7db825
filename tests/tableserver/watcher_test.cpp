// Watchers: logins with a watch key look on from a person's chair, never play, and come and go without the
// players noticing anything but their chat.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "rules/card_code.h"
#include "server_fixture.h"
#include "tableserver/frame_log.h"
#include "tableserver/timings.h"
#include "tableserver/watcher_chat.h"
#include "text/gbk.h"
#include "wire/banker_messages.h"
#include "wire/chat_message.h"
#include "wire/frame_fields.h"
#include "wire/outgoing.h"
#include "wire/session_messages.h"

namespace tandrel::tableserver {
namespace {

// Watching() lists this key in the server's settings and Watch() logs in with it, so the two must
// stay the same string; a login without it, as Join("anna") makes, is a player's.
constexpr char kWatchKey[] = "look";

ServerSettings Watching() {
    ServerSettings settings;
    settings.watchKeys = {kWatchKey};
    return settings;
}

// Reads an account field of at most 16 bytes that starts at the given offset and stops early at a
// zero byte, so a name filling the whole field needs no terminator. The offset differs by message:
// the tests read it at 168 in a seat info and at 16 in a player's leave.
std::string AccountIn(const Frame& frame, std::size_t at) {
    std::string name;
    for (std::size_t i = at; i < at + 16 && frame[i] != 0; ++i) name.push_back(static_cast<char>(frame[i]));
    return name;
}

// The kept pair is each receiver's own; everything else of a copy is the chair's frame.
Frame WithoutKeptPair(Frame frame) {
    // The frame came in by value, so the pair is zeroed in a copy and the recorded frame stays as
    // it was sent.
    PutKeptPair(frame, 0);
    return frame;
}

// Builds a typed line as a client would send it, with no seat bit set. The encoded text must fit
// between kTextAt and the end of the frame, since the copy has no bound of its own.
Frame ChatFrom(GbkCodec& gbk, std::u16string_view text) {
    Frame chat = ChatFrame(0, chat_line::kTyped, 0, 0);
    const std::vector<std::uint8_t> bytes = gbk.TextToGbk(text);
    std::copy(bytes.begin(), bytes.end(), chat.begin() + chat_line::kTextAt);
    return chat;
}

std::u16string TextOf(GbkCodec& gbk, const Frame& line) {
    std::u16string text;
    DecodeMixedGbk(gbk, chat_line::Read(line).text, text);
    return text;
}

class WatcherTest : public ServerFixture {
protected:
    WatcherTest() : ServerFixture(Watching()) {}

    ConnectionId Watch(const std::string& account = "wendy") { return Join(account, kWatchKey); }

    // The watched chair's bit, as the watcher's frames carry it.
    std::uint8_t ChairOf(ConnectionId watcher) { return SeatBit(server.SeatOf(watcher)); }

    // Counts seats held by persons, which lets a test show that a watcher at the table occupies
    // none.
    int PeopleAt(const Table& table) const {
        int people = 0;
        for (int seat = 0; seat < kSeats; ++seat) people += table.seatAt(seat).IsPerson() ? 1 : 0;
        return people;
    }
};

// Plays one whole round with Anna as the only person, then compares her frames with the watcher's
// one by one. Frames that offer Anna a turn are taken out of her list first; the deal is the one
// type whose contents may differ.
TEST_F(WatcherTest, AWatcherSeesTheWatchedChairsRoundWithItsOwnCardsAsBacks) {
    const ConnectionId anna = Join("anna");
    Take(anna);
    const ConnectionId wendy = Watch();
    const std::vector<Frame> arrival = Take(wendy);
    // Asserted, not just expected, because the lines below index all five frames.
    ASSERT_EQ(arrival.size(), 5u) << "the login answer and the four seats";
    EXPECT_EQ(arrival[0][offset::kType], msg::kLoginAnswer);
    EXPECT_EQ(arrival[0][15], login_answer::kAccepted);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(arrival[i][offset::kType], msg::kSeatInfo);
        EXPECT_EQ(arrival[i][offset::kSeat], BitOf(anna)) << "the client takes its seat from the seat byte";
    }
    EXPECT_EQ(AccountIn(arrival[1], 168), "anna") << "the watched chair comes first";
    EXPECT_TRUE(Take(anna).empty()) << "the players do not see a watcher arrive";
    EXPECT_EQ(PeopleAt(TableOf(anna)), 1);

    RunUntilType(anna, msg::kRoundResult, 300000);
    std::vector<Frame> annas = Take(anna);
    const std::vector<Frame> copies = Take(wendy);
    // Anna's own turns are hers: the watcher is not asked to call the banker nor given betting limits.
    const auto offersAnnaATurn = [&](const Frame& f) {
        // A betting opening is dropped whatever its seat, but a banker call only when it asks
        // Anna. Calls that ask other seats stay in the list, so the watcher must have received
        // those.
        return f[offset::kType] == msg::kBettingOpen ||
               (f[offset::kType] == msg::kBankerCall && f[11] == banker_call::kAsk && f[offset::kSeat] == BitOf(anna));
    };
    // The count is taken before the erase and pinned to two, so the filter cannot quietly hide
    // other frames that the watcher failed to get.
    const std::size_t turns = std::count_if(annas.begin(), annas.end(), offersAnnaATurn);
    EXPECT_EQ(turns, 2u) << "the banker call and the bet";
    std::erase_if(annas, offersAnnaATurn);
    // The loop uses one index for both lists, so it relies on equal lengths and on the same order.
    ASSERT_EQ(copies.size(), annas.size());
    int deals = 0;
    for (std::size_t i = 0; i < annas.size(); ++i) {
        const std::uint8_t type = annas[i][offset::kType];
        if (type != msg::kDealHand) {
            EXPECT_EQ(WithoutKeptPair(copies[i]), WithoutKeptPair(annas[i])) << "frame " << i << " type " << int(type);
            continue;
        }
        ++deals;
        ASSERT_EQ(copies[i][offset::kType], msg::kDealHand);
        for (std::size_t card = 0; card < kHandCards; ++card) {
            // Card codes are four-byte little-endian values from byte 16 on: card 0 at 16, card 2
            // at 16 + 4 * 2 = 24.
            const auto code = static_cast<std::int32_t>(GetLE32(copies[i], 16 + 4 * card));
            EXPECT_EQ(FaceCode(code), kCardBack) << "card " << card;
            // Anna's own copy must hold real faces; without this check the test would also pass if
            // the server dealt backs to everyone.
            EXPECT_NE(FaceCode(static_cast<std::int32_t>(GetLE32(annas[i], 16 + 4 * card))), kCardBack);
        }
    }
    // Shows that the card checks in the loop really ran, and for a single deal.
    EXPECT_EQ(deals, 1);
    EXPECT_EQ(annas.back()[offset::kType], msg::kRoundResult);
    EXPECT_EQ(std::count_if(annas.begin(), annas.end(), [](const Frame& f) { return f[3] == msg::kHandShown; }), 4);
}

// Stops the round right after the deal, lets the watcher in, and checks both what it is sent to
// catch up and that Anna's running turn is untouched.
TEST_F(WatcherTest, AWatcherArrivingMidRoundIsToldWhereTheRoundStandsWithoutTheCards) {
    const ConnectionId anna = Join("anna");
    RunUntilType(anna, msg::kDealHand, 300000);
    // Noted before the watcher logs in, so the last check can tell whether its arrival restarted
    // the turn.
    const std::int64_t annasTurnEnds = TableOf(anna).seatAt(SeatOf(anna)).actAt;
    const ConnectionId wendy = Watch();
    const std::vector<Frame> got = Take(wendy);
    const std::vector<std::uint8_t> expected = {msg::kLoginAnswer, msg::kSeatInfo,   msg::kSeatInfo,  msg::kSeatInfo,
                                                msg::kSeatInfo,    msg::kBankerCall, msg::kBetPlaced, msg::kBetPlaced,
                                                msg::kBetPlaced,   msg::kDealHand};
    // The order matters as well as the types: the loop below takes got.back() to be the deal.
    ASSERT_EQ(TypesOf(got), expected) << "the banker, three bets and the deal, as a person coming back gets them";
    for (std::size_t card = 0; card < kHandCards; ++card) {
        EXPECT_EQ(FaceCode(static_cast<std::int32_t>(GetLE32(got.back(), 16 + 4 * card))), kCardBack);
    }
    EXPECT_EQ(TableOf(anna).seatAt(SeatOf(anna)).actAt, annasTurnEnds) << "a watcher starts no turn";
}

// Fills the limit twice on one server, first with watchers waiting for a table and then with a
// player seated, and expects the same refusal both times.
TEST_F(WatcherTest, TheSeventeenthWatcherOfATableIsRefusedAsABadKeyIs) {
    for (const bool playerFirst : {false, true}) {
        SCOPED_TRACE(playerFirst ? "a table with a player" : "no table yet");
        if (playerFirst) Join("anna" + std::to_string(nextConnection));
        std::vector<ConnectionId> watchers;
        // Accounts w0, w1 and so on up to kMaxWatchers - 1, so the next watcher is exactly one
        // over the limit.
        for (std::size_t i = 0; i < kMaxWatchers; ++i) watchers.push_back(Watch("w" + std::to_string(i)));
        const ConnectionId extra = Watch("late");
        for (ConnectionId watcher : watchers) {
            // Reads the recorded frames in place; the first one sent to a connection is its login
            // answer, with the result in byte 15.
            EXPECT_EQ(outlet.sent[watcher].at(0)[15], login_answer::kAccepted);
            EXPECT_FALSE(outlet.closed.count(watcher));
        }
        const std::vector<Frame> refused = Take(extra);
        // A refusal is the answer alone: no seat info follows it before the connection is closed.
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(refused[0][offset::kType], msg::kLoginAnswer);
        EXPECT_EQ(refused[0][15], login_answer::kRefused);
        EXPECT_TRUE(outlet.closed.count(extra));
        // Gives the places back, so the second pass fills the limit from zero again.
        for (ConnectionId watcher : watchers) server.ConnectionClosed(watcher);
    }
}

TEST_F(WatcherTest, WatchersWaitingForATableWatchTheFirstPersonToSitDownAndNeverTimeOut) {
    const ConnectionId wendy = Watch();
    // Three times the login wait, so a watcher still treated as a connection that has not logged
    // in would have been closed by now.
    RunFor(kLoginWaitMs * 3);
    EXPECT_FALSE(outlet.closed.count(wendy));
    // A waiting watcher does not open a table by itself; that is left to the first player.
    EXPECT_EQ(server.TableCount(), 0u);
    // Clears away the login answer, so the next Take holds only what Anna's arrival caused.
    Take(wendy);
    const ConnectionId anna = Join("anna");
    const std::vector<Frame> seats = Take(wendy);
    ASSERT_EQ(seats.size(), 4u);
    for (const Frame& info : seats) {
        EXPECT_EQ(info[offset::kType], msg::kSeatInfo);
        EXPECT_EQ(info[offset::kSeat], BitOf(anna));
    }
}

// The text sent claims Anna as its speaker, and what comes out must name the watcher instead. The
// line also goes back to its sender, once, like everyone else's copy.
TEST_F(WatcherTest, AWatchersChatReachesEveryoneUnderItsOwnNameAndKeepAlivesAreAnswered) {
    const ConnectionId anna = Join("anna");
    const ConnectionId bert = Join("bert");
    const ConnectionId wendy = Watch();
    Take(anna);
    Take(bert);
    Take(wendy);
    GbkCodec gbk;
    Send(wendy, ChatFrom(gbk, u"anna说道： 加油"));
    for (ConnectionId to : {anna, bert, wendy}) {
        const std::vector<Frame> got = Take(to);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0][offset::kType], msg::kChatLine);
        EXPECT_EQ(got[0][offset::kSeat], 0) << "a line from no seat";
        EXPECT_EQ(TextOf(gbk, got[0]), u"wendy说道： 加油");
    }
    // Sent with seat 0, yet the answer carries the watched chair's bit: the server fills it in
    // from what it knows of the watcher.
    Send(wendy, KeepAliveFrame(0));
    const std::vector<Frame> alive = Take(wendy);
    ASSERT_EQ(alive.size(), 1u);
    EXPECT_EQ(alive[0][offset::kType], msg::kKeepAliveAnswer);
    EXPECT_EQ(alive[0][offset::kSeat], ChairOf(wendy));
    // The keep-alive's answer goes to the watcher alone.
    EXPECT_TRUE(Take(anna).empty());
}

// Only the first speaker's prefix is replaced: in "anna说道： 他说道： 好" the second one is kept as part
// of the text. A line without a prefix gets one, and an empty line becomes the bare prefix.
TEST(WatcherChatTextTest, TheWatcherIsTheSpeakerWhateverItsClientWrote) {
    struct Case {
        std::u16string_view sent;
        std::u16string expected;
    };
    // With the nine characters of "wendy说道： " in front this makes 129. The limit applies to the
    // whole line, so the cut falls on the end of the text and never on the name.
    const std::u16string longWords(120, u'好');
    const Case cases[] = {
        {u"anna说道： 你好", u"wendy说道： 你好"},
        {u"你好", u"wendy说道： 你好"},
        {u"", u"wendy说道： "},
        {u"anna说道： 他说道： 好", u"wendy说道： 他说道： 好"},
        {longWords, (u"wendy说道： " + longWords).substr(0, chat_line::kMaxCharacters)},
    };
    for (const Case& c : cases) EXPECT_EQ(WatcherChatText(c.sent, u"wendy"), c.expected);
}

// Sends game answers, a leave, logins in Anna's name and a frame of noise from the watcher while
// the server waits for Anna, then checks that neither client hears anything and that the table
// still waits for her.
TEST_F(WatcherTest, WhatAWatcherSendsBesidesChatAndKeepAlivesChangesNothing) {
    const ConnectionId anna = Join("anna");
    const ConnectionId wendy = Watch();
    const std::uint8_t own = BitOf(anna);
    // Anna's own turn to call the banker, where a watcher's answer taken for hers would show at once.
    RunAnswering(anna, 300000, [own](const Frame& f) { return f[offset::kType] == msg::kBankerCall && f[6] == own; });
    Take(anna);
    Take(wendy);
    const Table& table = TableOf(anna);
    const int asked = table.AskedSeat();
    // The test proves nothing unless the server is waiting for Anna at this moment, so it stops
    // here if it is not.
    ASSERT_EQ(asked, SeatOf(anna));
    // Anna is the only person, so this is her own bit: the frames below carry the seat that her
    // own client would use.
    const std::uint8_t chair = ChairOf(wendy);
    const std::array<std::uint8_t, 5> ids{1, 2, 3, 4, 5};
    const std::array<bool, 5> raised{};
    Frame garbage{};
    garbage.fill(0xA5);
    for (const Frame& frame :
         {BankerChoiceFrame(chair, 1), BetFrame(chair, 500), ShowHandFrame(chair, 10, ids, raised), ReadyFrame(chair),
          LeaveFrame(chair), LoginFrame("anna"), LoginFrame("anna", "key", msg::kRelogin), garbage}) {
        Send(wendy, frame);
        // Checked after each frame, so a failure names the type that caused it.
        EXPECT_TRUE(Take(anna).empty()) << "type " << int(frame[offset::kType]);
        EXPECT_TRUE(Take(wendy).empty()) << "type " << int(frame[offset::kType]);
    }
    EXPECT_FALSE(outlet.closed.count(wendy));
    EXPECT_FALSE(outlet.closed.count(anna));
    // After its leave and its login frames the watcher is still attached to the same table object.
    EXPECT_EQ(&TableOf(anna), server.TableOf(wendy));
    EXPECT_EQ(table.AskedSeat(), asked);
    EXPECT_EQ(table.seatAt(asked).presence, Presence::Connected);
    // The first frame sent a banker choice of 1; -1 shows that it was not stored for Anna.
    EXPECT_EQ(table.seatAt(asked).bankerChoice, -1);
}

// Two runs from the same seed, one where the watcher stays and one where it drops at a given moment: the player
// must get the very same frames at the very same times.
struct WatchedRun {
    // The server works on this clock and outlet, so they are declared before it: members are built
    // in this order and destroyed in reverse.
    FakeClock clock;
    RecordingOutlet outlet;
    TableServer server{clock, outlet, 11, Watching()};

    // Runs one round and returns each of Anna's frames with the clock time at which it was
    // collected. With a type given, the watcher's connection is closed once it has been sent a
    // frame of that type; with nullopt it stays to the end.
    std::vector<std::pair<std::int64_t, Frame>> PlayersRound(std::optional<std::uint8_t> dropAfter) {
        constexpr ConnectionId anna = 1;
        constexpr ConnectionId wendy = 2;
        std::vector<std::pair<std::int64_t, Frame>> got;
        server.Connected(wendy);
        server.FrameArrived(wendy, LoginFrame("wendy", kWatchKey));
        server.Connected(anna);
        server.FrameArrived(anna, LoginFrame("anna"));
        bool dropped = false;
        bool settled = false;
        // Ends at the round result, or when the server has nothing more due, so a stalled round
        // cannot loop forever.
        while (!settled && server.NextDue() != kNever) {
            // Jumps straight to the next due time but never backwards: at 500 with 400 due the
            // clock stays at 500, with 700 due it moves to 700.
            clock.now = std::max(clock.now, server.NextDue());
            server.Tick();
            // The watcher's frames are not cleared, so each pass scans them from the start,
            // including those sent at login before the first tick. The dropped flag keeps the
            // connection from being closed twice.
            for (const Frame& frame : outlet.sent[wendy]) {
                if (!dropped && dropAfter && frame[offset::kType] == *dropAfter) {
                    server.ConnectionClosed(wendy);
                    dropped = true;
                }
            }
            for (const Frame& frame : outlet.sent[anna]) {
                got.emplace_back(clock.now, frame);
                settled = settled || frame[offset::kType] == msg::kRoundResult;
            }
            // Cleared on every pass, so that each frame is recorded once, with its own time.
            outlet.sent[anna].clear();
        }
        // If the awaited type never came, the run would be the same as the reference and the
        // comparison would prove nothing.
        EXPECT_EQ(dropped, dropAfter.has_value());
        return got;
    }
};

TEST(WatcherDropTest, AWatcherThatDropsAtAnyMomentLeavesThePlayersRoundAsItWas) {
    WatchedRun stays;
    const auto reference = stays.PlayersRound(std::nullopt);
    ASSERT_FALSE(reference.empty());
    ASSERT_EQ(reference.back().second[offset::kType], msg::kRoundResult);
    for (const std::uint8_t moment :
         {msg::kSeatInfo, msg::kBankerCall, msg::kBetPlaced, msg::kDealHand, msg::kHandShown}) {
        SCOPED_TRACE("dropped after type " + std::to_string(moment));
        WatchedRun drops;
        // Compares times and whole frames. Each moment has its own WatchedRun, so no state is
        // carried over from the drop before.
        EXPECT_EQ(drops.PlayersRound(moment), reference);
    }
}

TEST_F(WatcherTest, TheWatchedPlayersLeaveReachesTheWatcherWhichIsThenLetGo) {
    const ConnectionId anna = Join("anna");
    const ConnectionId bert = Join("bert");
    const ConnectionId wendy = Watch();
    // The test does not assume which of the two sits lower; it works it out, and takes the lower
    // seat as the watched one.
    const bool annaWatched = SeatOf(anna) < SeatOf(bert);
    const ConnectionId watched = annaWatched ? anna : bert;
    const ConnectionId other = annaWatched ? bert : anna;
    ASSERT_EQ(ChairOf(wendy), BitOf(watched)) << "the lowest seat with a person";
    Take(wendy);

    Send(other, LeaveFrame(BitOf(other)));
    std::vector<Frame> got = Take(wendy);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0][offset::kType], msg::kPlayerLeft);
    EXPECT_FALSE(outlet.closed.count(wendy)) << "another player's leave is news, not an end";

    const std::string account = annaWatched ? "anna" : "bert";
    Send(watched, LeaveFrame(BitOf(watched)));
    got = Take(wendy);
    // The leave must be delivered before the connection is closed, or the watcher's client would
    // not learn why it ended.
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0][offset::kType], msg::kPlayerLeft);
    EXPECT_EQ(AccountIn(got[0], 16), account);
    EXPECT_TRUE(outlet.closed.count(wendy));
    EXPECT_EQ(server.TableOf(wendy), nullptr);
}

// Logs one player and one watcher through the same server, then reads the file back and counts the
// lines marked "watch" by direction, seat bit and type.
TEST(WatcherLogTest, TheLogTellsAWatchersFramesFromAPlayersByItsWord) {
    const std::string path = ::testing::TempDir() + "watcher_log_test.log";
    std::string error;
    std::unique_ptr<FrameLog> log = FrameLog::Open(path, error);
    ASSERT_TRUE(log) << error;
    FakeClock clock;
    RecordingOutlet outlet;
    TableServer server(clock, outlet, 7, Watching(), log.get());
    server.Connected(1);
    server.FrameArrived(1, LoginFrame("anna"));
    server.Connected(2);
    server.FrameArrived(2, LoginFrame("wendy", kWatchKey));
    server.FrameArrived(2, KeepAliveFrame(0));
    // Asked for while the watcher is still seated behind its chair, to build the seat word
    // expected in the log lines.
    const std::string chair = std::to_string(SeatBit(server.SeatOf(2)));
    // Destroys the log before the file is read, so no line can still be held back in a buffer. The
    // server was given only the raw pointer, so it must not be handed frames after this.
    log.reset();

    // Each line without its time and its bytes: direction, party word, seat bit, type.
    std::ifstream file(path);
    std::vector<std::string> heads;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string ms, direction, party, seat, typeWord, type;
        // Splits on white space; the time and the word before the type are read only to get past
        // them.
        words >> ms >> direction >> party >> seat >> typeWord >> type;
        heads.push_back(direction + ' ' + party + ' ' + seat + ' ' + type);
    }
    const auto count = [&](const std::string& direction, const std::string& seat, std::uint8_t type) {
        return std::count(heads.begin(), heads.end(), direction + " watch " + seat + ' ' + std::to_string(type));
    };
    EXPECT_EQ(count("in", "0", msg::kLogin), 0) << "the login is any connection's until it has been read";
    EXPECT_EQ(count("out", "0", msg::kLoginAnswer), 1) << "the answer, before it has a chair";
    EXPECT_EQ(count("out", chair, msg::kSeatInfo), 4);
    EXPECT_EQ(count("in", chair, msg::kKeepAlive), 1);
    EXPECT_EQ(count("out", chair, msg::kKeepAliveAnswer), 1);
    const auto watcherLines = std::count_if(
        heads.begin(), heads.end(), [](const std::string& head) { return head.find(" watch ") != std::string::npos; });
    // The counts above add up to this: 1 login answer + 4 seat infos + 1 keep-alive + 1 answer =
    // 7, so no other line carries the word.
    EXPECT_EQ(watcherLines, 7) << "and none of the player's";
}

}  // namespace
}  // namespace tandrel::tableserver
