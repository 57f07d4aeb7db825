// Whole rounds on the test's clock: one person at a table of bots, from the login to the result.
#include <gtest/gtest.h>

#include "rules/card_code.h"
#include "server_fixture.h"
#include "state/table_state.h"
#include "tableserver/frames_in.h"
#include "tableserver/hand_judge.h"
#include "tableserver/phrases.h"
#include "tableserver/timings.h"
#include "text/gbk.h"
#include "wire/chat_message.h"
#include "wire/frame_fields.h"
#include "wire/outgoing.h"

namespace tandrel::tableserver {
namespace {

// Plays rounds on a server with a fixed seed and checks the frames one person's connection
// receives, byte by byte. Join logs the person in; RunAnswering then moves the clock from deadline
// to deadline and hands each new frame to a lambda, which may note its time or send a reply while
// the clock stands still. A frame the server sends in direct answer therefore carries the same
// clock value as the frame before it, and the timing checks rest on that. The helpers pick
// recorded frames by byte 3, the type, and turn hands into frame bytes and back. Each test gets a
// clock, outlet and server of its own.
struct Stamped {
    std::int64_t at;
    Frame frame;
};

class RoundTest : public ServerFixture {
protected:
    // Runs until the result while the person does nothing, keeping every frame it gets with its time.
    std::vector<Stamped> IdleUntilResult(ConnectionId person) {
        std::vector<Stamped> got;
        // The lambda returns nothing, so time runs on for the full 200000 ms. Once a result is the
        // last frame kept, no more are added, which leaves one round with its result as
        // got.back().
        RunAnswering(person, 200000, [&](const Frame& f) {
            if (got.empty() || got.back().frame[3] != msg::kRoundResult) got.push_back({clock.now, f});
        });
        return got;
    }

    static std::vector<Stamped> OfType(const std::vector<Stamped>& frames, std::uint8_t type) {
        std::vector<Stamped> picked;
        for (const Stamped& s : frames) {
            if (s.frame[3] == type) picked.push_back(s);
        }
        return picked;
    }

    static HandCodes CardsOf(const Frame& frame) {
        HandCodes cards{};
        // Each card is a little-endian 32-bit code, starting at byte 16: the card at index 2 takes
        // bytes 24 to 27.
        for (int i = 0; i < kHandCards; ++i) cards[i] = GetLE32(frame, 16 + 4 * static_cast<std::size_t>(i));
        return cards;
    }

    static Frame ShowFrame(std::uint8_t seatBit, std::uint8_t claimed, std::array<std::uint8_t, 5> ids) {
        Frame show = FrameOfType(msg::kShowHand, seatBit);
        show[11] = claimed;
        // A show sends one id byte per card, in bytes 16 to 20, and not the four-byte codes that
        // CardsOf reads.
        for (int i = 0; i < 5; ++i) show[16 + i] = ids[i];
        return show;
    }
};

// The person sends nothing after the login, so its steps must fall exactly on the wait constants,
// while the bots' steps only have to fall within their thinking range.
TEST_F(RoundTest, WithNobodyActingTheServerPlaysThePersonsTurnsOnlyAfterTheClientsOwnCountdowns) {
    const ConnectionId anna = Join("anna");
    const std::uint8_t own = BitOf(anna);
    const std::int64_t joined = clock.now;
    const std::vector<Stamped> got = IdleUntilResult(anna);

    // The three bots get ready within their thinking time; the person is made ready when its wait is over.
    const auto readies = OfType(got, msg::kPlayerReady);
    ASSERT_EQ(readies.size(), 4u);
    EXPECT_EQ(readies.back().at, joined + kReadyWaitMs);

    const auto calls = OfType(got, msg::kBankerCall);
    ASSERT_EQ(calls.size(), 5u) << "four asks, then the banker";
    std::uint8_t asked = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(calls[i].frame[11], 0);
        // Four asks can fill 0x0F only if each has a different seat: 1|2|4|8 is 15, but a repeat
        // such as 1|2|2|8 gives 11.
        asked |= calls[i].frame[6];
        EXPECT_EQ(GetLE32(calls[i].frame, 268), GetLE32(calls[0].frame, 268)) << "one tag for the round";
        // The next banker call marks the answer to this one. For i = 3 that is calls[4], the frame
        // naming the banker, so the index stays within the five asserted above.
        const std::int64_t answered = calls[i + 1].at - calls[i].at;
        if (calls[i].frame[6] == own) {
            EXPECT_EQ(answered, kBankerCallWaitMs);
        } else {
            EXPECT_GE(answered, kThinkMinMs);
            EXPECT_LE(answered, kThinkMaxMs);
        }
    }
    EXPECT_EQ(asked, 0x0F) << "every seat is asked once";
    EXPECT_EQ(calls[4].frame[11], 1);
    EXPECT_NE(GetLE32(calls[0].frame, 268), 0);
    const std::uint8_t banker = calls[4].frame[6];

    const auto opened = OfType(got, msg::kBettingOpen);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].frame[11] != 0, banker == own);
    const std::int64_t maxBet = ClampedTo32(GetLE64(opened[0].frame, 16));
    const std::int64_t minBet = ClampedTo32(GetLE64(opened[0].frame, 24));
    EXPECT_EQ(minBet, 100);
    EXPECT_GE(maxBet, minBet);

    const auto bets = OfType(got, msg::kBetPlaced);
    // Three bets for four seats, because the banker places none.
    ASSERT_EQ(bets.size(), 3u);
    for (const Stamped& bet : bets) {
        EXPECT_NE(bet.frame[6], banker);
        if (bet.frame[6] == own) {
            EXPECT_EQ(bet.at - opened[0].at, kBetWaitMs);
            // A placed bet holds the bits of a double, hence AsDouble, while the limits in the
            // opening frame are read as plain integers.
            EXPECT_EQ(AsDouble(GetLE64(bet.frame, 36)), minBet)
                << "the smallest bet, as the client's own countdown sends";
        }
    }

    const auto deals = OfType(got, msg::kDealHand);
    ASSERT_EQ(deals.size(), 1u);
    const HandCodes cards = CardsOf(deals[0].frame);
    const auto shown = OfType(got, msg::kHandShown);
    ASSERT_EQ(shown.size(), 4u);
    std::uint8_t seen = 0;
    for (const Stamped& s : shown) {
        seen |= s.frame[6];
        EXPECT_GE(s.at - deals[0].at, kDealAnimationMs + kThinkMinMs) << "nobody shows during the deal";
        if (s.frame[6] != own) continue;
        EXPECT_EQ(s.at - deals[0].at, kShowWaitMs);
        // JudgeHand on the dealt cards is the yardstick: a person who lets the countdown run out
        // must get the type and the card order it finds.
        const JudgedHand best = JudgeHand(cards);
        EXPECT_EQ(s.frame[11], best.type);
        EXPECT_EQ(CardsOf(s.frame), best.shown);
    }
    EXPECT_EQ(seen, 0x0F);

    const Stamped& result = got.back();
    ASSERT_EQ(result.frame[3], msg::kRoundResult);
    EXPECT_EQ(result.at - shown.back().at, kResultPauseMs);
    std::int64_t sum = 0;
    std::uint8_t entries = 0;
    // Four seat bytes lie at 16 to 19, then four records of 17 bytes from 20 on. A record starts
    // with its outcome byte and the amount follows as a double: for i = 1 the outcome is byte 37
    // and the amount bytes 38 to 45.
    for (std::size_t i = 0; i < 4; ++i) {
        entries |= result.frame[16 + i];
        const auto amount = static_cast<std::int64_t>(AsDouble(GetLE64(result.frame, 21 + 17 * i)));
        const std::uint8_t outcome = result.frame[20 + 17 * i];
        // Amounts carry no sign of their own, so the outcome gives it: 1 adds, 0 subtracts. One
        // winner of 300 against losers of 100 and 200 comes to 0.
        sum += outcome == 1 ? amount : outcome == 0 ? -amount : 0;
        if (outcome == 2) {
            EXPECT_EQ(amount, 0);
        }
    }
    EXPECT_EQ(entries, 0x0F);
    EXPECT_EQ(sum, 0) << "what the losers pay, the winners get";

    // Every frame the person got carries the same pair, which a re-login hands back.
    for (const Stamped& s : got) EXPECT_EQ(ReadKeptPair(s.frame), TableOf(anna).seatAt(SeatOf(anna)).keptPair);
}

TEST_F(RoundTest, APersonWhoAnswersIsHeardAtOnceAndItsBetIsKeptWithinItsLimits) {
    const ConnectionId anna = Join("anna");
    const std::uint8_t own = BitOf(anna);
    Send(anna, ReadyFrame(own));
    // The ready is answered within FrameArrived, before any Tick, so the confirmation is already
    // the last frame sent.
    ASSERT_EQ(outlet.sent[anna].back()[3], msg::kPlayerReady);
    std::int64_t maxBet = 0;
    std::int64_t askedAt = -1;
    std::int64_t nextAskAt = -1;
    std::int64_t ownBet = -1;
    bool settled = false;
    RunAnswering(anna, 200000, [&](const Frame& f) {
        if (settled) return;
        switch (f[3]) {
            case msg::kBankerCall:
                // This test comes before askedAt is set below, so the person's own ask cannot be
                // taken for the frame that follows it.
                if (askedAt >= 0 && nextAskAt < 0) nextAskAt = clock.now;
                if (f[11] == 0 && f[6] == own) {
                    askedAt = clock.now;
                    Frame decline = FrameOfType(msg::kBankerChoice, own);
                    // Frames caused by this answer join the end of the outlet's list, and
                    // RunAnswering hands them over before it moves the clock. It passes a copy of
                    // each frame, so f stays valid while that list grows.
                    Send(anna, decline);
                }
                break;
            case msg::kBettingOpen:
                maxBet = ClampedTo32(GetLE64(f, 16));
                // Non-zero means the person is the banker, who has no bet to send.
                if (f[11] == 0) {
                    Frame bet = FrameOfType(msg::kBet, own);
                    // As a little-endian integer from byte 36 this is 0x7F00000000FF, about
                    // 1.4e14. Its low four bytes alone would read 255, so dropping the high bytes
                    // would give a different bet.
                    bet[36] = 0xFF;
                    bet[41] = 0x7F;  // far more than anybody holds
                    Send(anna, bet);
                }
                break;
            case msg::kBetPlaced:
                if (f[6] == own) ownBet = static_cast<std::int64_t>(AsDouble(GetLE64(f, 36)));
                break;
            case msg::kRoundResult:
                settled = true;
                break;
            default:
                break;
        }
    });
    ASSERT_TRUE(settled);
    ASSERT_GE(askedAt, 0);
    EXPECT_EQ(nextAskAt, askedAt) << "the next ask or the banker follows the answer at once";
    // Stays -1 when the person became banker, as no bet of its own is announced then.
    if (ownBet >= 0) {
        EXPECT_EQ(ownBet, maxBet);
    }
}

TEST_F(RoundTest, AShownHandIsCheckedAgainstTheDealAndValuedByTheServer) {
    const ConnectionId anna = Join("anna");
    const std::uint8_t own = BitOf(anna);
    bool dealt = false;
    RunAnswering(anna, 200000, [&](const Frame& f) {
        // Time runs on after the first round, and later deals must not repeat the checks.
        if (f[3] != msg::kDealHand || dealt) return;
        dealt = true;
        const HandCodes cards = CardsOf(f);
        std::array<std::uint8_t, 5> ids{};
        for (int k = 0; k < 5; ++k) ids[k] = CardId(cards[k]);
        std::array<std::uint8_t, 5> foreign = ids;
        // Moves the last id on by one, with 54 going round to 1. If the hand already holds the new
        // id, it now appears twice, which differs from the deal as well.
        foreign[4] = static_cast<std::uint8_t>(ids[4] == 54 ? 1 : ids[4] + 1);
        // Replies arrive without a Tick, so the count before and after a send shows exactly what
        // that send caused.
        const std::size_t before = outlet.sent[anna].size();
        Send(anna, ShowFrame(own, 13, foreign));
        EXPECT_EQ(outlet.sent[anna].size(), before) << "a card that was not dealt is refused";
        // The right cards in another order, still claiming a bomb.
        std::swap(ids[0], ids[4]);
        Send(anna, ShowFrame(own, 13, ids));
        ASSERT_EQ(outlet.sent[anna].size(), before + 1);
        // Copied, because the send further down may make the vector grow and move its frames.
        const Frame shown = outlet.sent[anna].back();
        EXPECT_EQ(shown[3], msg::kHandShown);
        EXPECT_EQ(shown[6], own);
        EXPECT_EQ(shown[11], JudgeHand(cards).type) << "the claimed value is not taken";
        EXPECT_EQ(CardsOf(shown), JudgeHand(cards).shown);
        // Shown once: a second show changes nothing.
        Send(anna, ShowFrame(own, 13, ids));
        EXPECT_EQ(outlet.sent[anna].size(), before + 1);
    });
    EXPECT_TRUE(dealt);
}

TEST_F(RoundTest, TheSameSeedPlaysTheSameGameFrameForFrame) {
    const ConnectionId anna = Join("anna");
    RunFor(300000);
    RecordingOutlet outlet2;
    FakeClock clock2;
    // Must match the fixture's default seed and settings, or the two games differ from the start.
    TableServer again(clock2, outlet2, 7, {});
    again.Connected(anna);
    again.FrameArrived(anna, LoginFrame("anna"));
    // Steps through the deadlines as RunUntil does, up to and including 300000, so both servers
    // act at the same times.
    for (std::int64_t due = again.NextDue(); due <= 300000; due = again.NextDue()) {
        clock2.now = due;
        again.Tick();
    }
    // Whole frames are compared, so the round tags and kept pairs must repeat too. Nothing may
    // call Take before this, as that would empty one side.
    EXPECT_EQ(outlet.sent[anna], outlet2.sent[anna]);
    EXPECT_GT(outlet.sent[anna].size(), 40u) << "more than one round was played";
}

TEST_F(RoundTest, FramesOutOfTurnChangeNothing) {
    const ConnectionId anna = Join("anna");
    const std::uint8_t own = BitOf(anna);
    RunUntilType(anna, msg::kBankerCall);
    Take(anna);
    Frame bet = FrameOfType(msg::kBet, own);
    // An amount equal to the smallest bet seen in the idle round, so its size gives no reason for
    // refusal.
    bet[36] = 100;
    Send(anna, bet);
    Send(anna, ShowFrame(own, 10, {1, 2, 3, 4, 5}));
    Send(anna, ReadyFrame(own));
    Frame garbage{};
    garbage.fill(0xA5);
    garbage[3] = 200;
    Send(anna, garbage);
    const int asked = TableOf(anna).AskedSeat();
    // When the person is the one asked, a choice would be a proper answer and move the asking on,
    // so it is sent only out of turn.
    if (asked != SeatOf(anna)) Send(anna, FrameOfType(msg::kBankerChoice, own));
    EXPECT_TRUE(Take(anna).empty());
    EXPECT_EQ(TableOf(anna).AskedSeat(), asked);
}

TEST_F(RoundTest, ChatGoesToEverySeatFromTheSendersSeatAndKeepAlivesAreAnswered) {
    const ConnectionId anna = Join("anna");
    const ConnectionId bert = Join("bert");
    ASSERT_EQ(&TableOf(anna), &TableOf(bert));
    Take(anna);
    Take(bert);
    Frame chat = FrameOfType(msg::kChat, 0x0F);  // claims every seat at once
    chat[9] = 2;
    chat[10] = 3;
    chat[11] = BitOf(anna);
    const std::string text = "hi anna";
    for (std::size_t i = 0; i < text.size(); ++i) chat[16 + i] = static_cast<std::uint8_t>(text[i]);
    chat[240] = 0x77;  // past the text field
    Send(bert, chat);
    for (ConnectionId to : {anna, bert}) {
        const std::vector<Frame> got = Take(to);
        ASSERT_EQ(got.size(), 1u);
        const Frame& line = got[0];
        EXPECT_EQ(line[3], msg::kChatLine);
        EXPECT_EQ(line[6], BitOf(bert));
        EXPECT_EQ(line[9], 2);
        EXPECT_EQ(line[10], 3);
        EXPECT_EQ(line[11], BitOf(anna));
        // The seven letters take bytes 16 to 22, so the end of the range is 23.
        EXPECT_EQ(std::string(line.begin() + 16, line.begin() + 23), text);
        // The byte set past the text does not come through, so the line is not a plain copy of the
        // incoming frame.
        EXPECT_EQ(line[240], 0);
    }
    Send(anna, FrameOfType(msg::kKeepAlive, 1));
    const std::vector<Frame> alive = Take(anna);
    ASSERT_EQ(alive.size(), 1u);
    EXPECT_EQ(alive[0][3], msg::kKeepAliveAnswer);
    EXPECT_EQ(alive[0][6], BitOf(anna));
    EXPECT_TRUE(Take(bert).empty());
}

TEST_F(RoundTest, BotsSpeakPhrasesOfThePhraseListsAsTheClientSendsThem) {
    const ConnectionId anna = Join("anna");
    std::vector<Frame> lines;
    RunAnswering(anna, 600000, [&](const Frame& f) {
        if (f[3] == msg::kChatLine) lines.push_back(f);
    });
    // Without this, a run in which no bot spoke would pass the loop unchecked.
    ASSERT_FALSE(lines.empty());
    GbkCodec gbk;
    for (const Frame& line : lines) {
        const int seat = SeatIndexOfBit(line[6]);
        EXPECT_NE(seat, SeatOf(anna));
        ASSERT_TRUE(line[9] == 1 || line[9] == 2);
        const auto phrases = PhraseList(line[9]);
        // Byte 10 counts phrases from 1, so 3 means phrases[2]. Both bounds must hold before the
        // lookup below.
        ASSERT_GE(line[10], 1);
        ASSERT_LE(line[10], phrases.size());
        std::u16string text;
        DecodeMixedGbk(gbk, chat_line::Read(line).text, text);
        const std::u16string said = u"说道： " + std::u16string(phrases[line[10] - 1]);
        // Something has to stand before the spoken part. The check also keeps the unsigned
        // subtraction below from wrapping round.
        ASSERT_GT(text.size(), said.size());
        EXPECT_EQ(text.substr(text.size() - said.size()), said);
        EXPECT_EQ(line[11], 0);
    }
}

}  // namespace
}  // namespace tandrel::tableserver
