// A round played through the pump on the fake clock ends with one round handed to the history, seen as the table
// saw it; the history's troubles show in the message strip; F8 asks for the history window.
#include "table/round_history_entry.h"

#include <gtest/gtest.h>

#include "launch/client.h"
#include "table/round_fixture.h"
#include "wire/banker_messages.h"
#include "wire/round_result_message.h"

namespace tandrel {
namespace {

// Plays a round by delivering server frames through the fake socket and moving the fake clock so
// that the pump takes them in, then reads what the fake history received. Asking for the banker,
// betting, dealing and showing hands build up what the table has seen, and the result frame turns
// that into one stored round. The order of the frames therefore matters, and the clock has to move
// after the result before the list is read. The last two tests skip the round: one raises history
// events on the fake, the other passes keys straight to the client.
constexpr std::array<std::int32_t, 5> kLeftHand = {0x0A02, 0x0B02, 0x0C02, 0x0D02, 0x0502};
constexpr std::array<std::int32_t, 5> kTopHand = {0x0104, 0x0204, 0x0304, 0x0404, 0x0604};
constexpr std::array<std::int32_t, 5> kRightHand = {0x0708, 0x0808, 0x0908, 0x0A08, 0x1001};

// Passing {} gives four default entries, which makes a result that names no real seat or amount.
Frame ResultOf(const std::array<round_result::Entry, 4>& entries) {
    Frame frame{};
    frame[offset::kType] = msg::kRoundResult;
    round_result::Write(frame, {round_result::kGoldCoins, entries});
    return frame;
}

class RoundHistoryEntryTest : public ::testing::Test {
protected:
    RoundHistoryEntryTest() {
        // No seat-information frames are sent here, so accounts and coins are written straight
        // into the table. The 1000 coins are the base for the own balance expected after the
        // round.
        const char16_t* accounts[kPositions] = {u"me", u"lefty", u"topper", u"righty"};
        for (int p = 0; p < kPositions; ++p) {
            r.Table().Seats[p].AccountName = accounts[p];
            r.Table().Players[p].Coins = 1000;
        }
        r.GoLive();
    }

    // The banker is the top seat; the own seat bets 30, the sides 10 and 20.
    void PlayRoundToTheResult() {
        // SeatOf turns a position into the server's seat bit: position 0 gives 1 << 2 = 4,
        // position 1 gives 8, position 2 gives 1 and position 3 gives 2.
        r.Arrive(BankerCallFrame(RoundTable::SeatOf(0), banker_call::kAsk, 7));
        r.Arrive(BankerCallFrame(RoundTable::SeatOf(2), banker_call::kName));
        r.Arrive(BettingOpenFrame(100, 10, false));
        r.Arrive(BetPlacedFrame(RoundTable::SeatOf(0), 30));
        r.Arrive(BetPlacedFrame(RoundTable::SeatOf(1), 10));
        r.Arrive(BetPlacedFrame(RoundTable::SeatOf(3), 20));
        r.Arrive(DealFrame());
        // The clock runs on past the ask, the bets and the deal before any hand is shown.
        r.fake.time.Advance(7000);
        // The third argument is the hand's value as the server states it, and that is what the
        // history should hold. The right seat, position 3, gets no such frame, so it reaches the
        // result with a bet but no hand.
        r.Arrive(HandShownFrame(RoundTable::SeatOf(0), 6));
        r.Arrive(HandShownFrame(RoundTable::SeatOf(1), 10, kLeftHand));
        r.Arrive(HandShownFrame(RoundTable::SeatOf(2), 0, kTopHand));
        r.fake.time.Advance(500);
    }

    const std::vector<HistoryRound>& Stored() const { return r.fake.history.Stored(); }

    RoundTable r;
};

TEST_F(RoundHistoryEntryTest, ASettledRoundIsHandedOverOnceWithEverySeatAsTheTableSawIt) {
    PlayRoundToTheResult();
    ASSERT_TRUE(Stored().empty()) << "nothing is stored before the result";
    // The amounts carry no sign; the outcome supplies it. The two wins of 60 and 30 balance the
    // banker's loss of 90, and the 20 of the even seat is not moved.
    r.Arrive(ResultOf({{{RoundTable::SeatOf(0), round_result::kOutcomeWon, 60, 0, 0},
                        {RoundTable::SeatOf(1), round_result::kOutcomeWon, 30, 0, 0},
                        {RoundTable::SeatOf(2), round_result::kOutcomeLost, 90, 0, 0},
                        {RoundTable::SeatOf(3), round_result::kOutcomeEven, 20, 0, 0}}}));
    r.fake.time.Advance(200);
    ASSERT_FALSE(r.client->Ended());
    ASSERT_EQ(Stored().size(), 1u);

    const HistoryRound& round = Stored()[0];
    // Server, port and location are the third, fourth and fifth fields of the launch line.
    EXPECT_EQ(round.Server, u"10.0.0.5");
    EXPECT_EQ(round.Port, 8001);
    EXPECT_EQ(round.Location, u"Room 1");
    // The own seat started with 1000 and won 60.
    EXPECT_EQ(round.CoinsAfter, 1060);
    EXPECT_EQ(round.PlayedAt, 0) << "the adapter stamps the time";

    // A hand shown with value 0, as the top seat's is, has to stay distinct from a hand that was
    // never shown, which is expected as kHandValueUnseen.
    struct Expected {
        const char16_t* account;
        const char16_t* nick;
        bool banker;
        std::array<std::int32_t, 5> cards;
        std::int16_t value;
        double bet;
        HistoryOutcome outcome;
        double net;
    };
    const Expected expected[kPositions] = {
        {u"me", u"自己", false, kDealtHand, 6, 30, HistoryOutcome::Won, 60},
        {u"lefty", u"左边", false, kLeftHand, 10, 10, HistoryOutcome::Won, 30},
        {u"topper", u"对面", true, kTopHand, 0, 0, HistoryOutcome::Lost, -90},
        // Not shown: no cards, no value; an even outcome moves no coins.
        {u"righty", u"右边", false, {}, kHandValueUnseen, 20, HistoryOutcome::Even, 0},
    };
    for (int p = 0; p < kPositions; ++p) {
        SCOPED_TRACE(p);
        const HistorySeat& seat = round.Seats[static_cast<std::size_t>(p)];
        const Expected& e = expected[p];
        EXPECT_EQ(seat.Account, e.account);
        EXPECT_EQ(seat.NickName, e.nick);
        EXPECT_EQ(seat.Banker, e.banker);
        EXPECT_EQ(seat.Cards, e.cards);
        EXPECT_EQ(seat.HandValue, e.value);
        EXPECT_EQ(seat.Bet, e.bet);
        EXPECT_EQ(seat.Outcome, e.outcome);
        EXPECT_EQ(seat.Net, e.net);
    }
}

// Storing a round must also clear what was gathered for it, or the second entry would repeat the
// banker, bets and hands of the first.
TEST_F(RoundHistoryEntryTest, TheNextRoundStartsFromNothingSeen) {
    PlayRoundToTheResult();
    r.Arrive(ResultOf({}));
    r.fake.time.Advance(200);
    // A result with nothing before it (the table was joined late): no banker, bets, cards or values carried over.
    r.Arrive(ResultOf({}));
    r.fake.time.Advance(200);
    // Asserted rather than expected, because the loop below indexes the second entry.
    ASSERT_EQ(Stored().size(), 2u);
    for (const HistorySeat& seat : Stored()[1].Seats) {
        EXPECT_FALSE(seat.Banker);
        EXPECT_EQ(seat.Bet, 0);
        EXPECT_EQ(seat.HandValue, kHandValueUnseen);
        EXPECT_EQ(seat.Cards, (std::array<std::int32_t, 5>{}));
    }
}

TEST_F(RoundHistoryEntryTest, TheHistorysTroublesShowInTheMessageStrip) {
    r.fake.history.RaiseSetAside("history.sqlite.damaged-20270104-120000");
    // The same item is read after both events. The second message is expected at entry 0 again, so
    // the latest trouble is the one found there.
    const Item& line = r.client->view.ui.main.Sysmsg[0];
    ASSERT_EQ(line.entries.size(), 1u);
    EXPECT_EQ(line.entries[0], u"历史记录已损坏，另存后重新开始记录。");
    r.fake.history.RaiseUnavailable();
    EXPECT_EQ(line.entries[0], u"历史记录无法保存，本次牌局不作记录。");
}

TEST_F(RoundHistoryEntryTest, F8OnTheTableOrInTheChatBoxAsksForTheHistoryWindow) {
    // The second member is the control that has the focus: none at first, then the chat box, where
    // a key could otherwise be taken as typing.
    r.client->OnKey({&r.client->view.MainForm, nullptr, kHistoryWindowKey});
    EXPECT_EQ(r.fake.history.ShowCalls(), 1);
    r.client->OnKey({&r.client->view.MainForm, &r.client->view.ui.main.Chat, kHistoryWindowKey});
    EXPECT_EQ(r.fake.history.ShowCalls(), 2);
}

}  // namespace
}  // namespace tandrel
