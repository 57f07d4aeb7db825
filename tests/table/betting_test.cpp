/*
 * Drives the bet slider and the bet button with mouse positions and checks the knob, the amount
 * shown and the frame sent. The fixture gives bar and knob fixed sizes and opens the betting with
 * a message, as the server would. The slider writes its amount into the Cash_other0 caption, and
 * SendCoinClick takes the bet from that same caption, so a test can also set the caption directly.
 */
#include "table/betting.h"

#include <gtest/gtest.h>

#include "action_fixture.h"
#include "table/round_messages.h"

namespace tandrel {
namespace {

// The knob's left edge can travel 214 - 35 = 179 pixels. The expected offsets and amounts in the
// tests follow from these three numbers.
constexpr double kBarLeft = 300;
constexpr double kBarWidth = 214;
constexpr double kKnobWidth = 35;

class BettingTest : public ActionFixture {
protected:
    BettingTest() {
        Main().Move(Ctl("zhutiao_img"), kBarLeft, 600, kBarWidth, 12);
        Main().Move(Ctl("move_img"), kBarLeft, 595, kKnobWidth, 22);
        OpenBetting(1000, 100);
    }

    void OpenBetting(std::uint64_t maxBet, std::uint64_t minBet) {
        Frame frame{};
        frame[offset::kType] = msg::kBettingOpen;
        frame[offset::kSeat] = kOwnSeat;
        // The larger limit comes first in the message: the maximum in bytes 16 to 23, the minimum
        // in 24 to 31.
        PutLE64(frame, 16, maxBet);
        PutLE64(frame, 24, minBet);
        BettingOpen(client->view, client->table, betting_open::Read(frame));
    }

    double KnobOffset() { return Ctl("move_img").left - kBarLeft; }
    std::u16string Amount() { return Ctl("Cash_other0").caption; }
};

// The click position counts from the bar's left end. Half the knob, 17.5, is taken off and the
// result kept within 0 to 179; the amount is minimum + range * offset / 179. A click at 107 gives
// 89.5, half the travel, so 100 + 900 / 2 = 550.
TEST_F(BettingTest, BarClickPutsTheKnobCentreUnderTheMouseAndShowsItsAmount) {
    struct Case {
        std::int32_t minBet;
        std::int32_t maxBet;
        double x;
        double knobOffset;
        std::u16string amount;
    };
    const Case cases[] = {
        {100, 1000, 17.5, 0, u"100"},      // left end
        {100, 1000, 0, 0, u"100"},         // before the left end: clamped
        {100, 1000, 196.5, 179, u"1000"},  // right end
        {100, 1000, 213, 179, u"1000"},    // near the bar's right end: clamped
        {100, 1000, 107, 89.5, u"550"},    // half-way
        {100, 1000, 18.5, 1, u"105"},      // 105.03
        {1, 2, 107, 89.5, u"2"},           // 1.5: a half goes to the even neighbour
        {2, 3, 107, 89.5, u"2"},           // 2.5
        {5, 5, 150, 132.5, u"5"},
    };
    // With both limits at 5 the amount stays 5, yet the knob still follows the mouse to 150 - 17.5
    // = 132.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Table().MinBet = c.minBet;
        Table().MaxBet = c.maxBet;
        SliderBarMouseDown(client->view, client->table, c.x);
        EXPECT_DOUBLE_EQ(KnobOffset(), c.knobOffset);
        EXPECT_EQ(Amount(), c.amount);
    }
}

TEST_F(BettingTest, DraggingMovesTheKnobByTheMouseFromWhereItWasTakenAndStopsAtTheEnds) {
    SliderBarMouseDown(client->view, client->table, 107);  // knob at 89.5
    KnobMouseDown(client->bet, 10.4);                      // held 10 pixels in
    EXPECT_TRUE(client->bet.Dragging);
    EXPECT_EQ(client->bet.GrabOffset, 10);
    // Move positions count from the knob, not the bar: 89.5 + 30 - 10 = 109.5, and 100 + 900 *
    // 109.5 / 179 = 650.56.
    KnobMouseMove(client->view, client->table, client->bet, 30);
    EXPECT_DOUBLE_EQ(KnobOffset(), 109.5);
    EXPECT_EQ(Amount(), u"651");  // 650.56
    KnobMouseMove(client->view, client->table, client->bet, 500);
    EXPECT_DOUBLE_EQ(KnobOffset(), 179);
    EXPECT_EQ(Amount(), u"1000");
    KnobMouseMove(client->view, client->table, client->bet, -500);
    EXPECT_DOUBLE_EQ(KnobOffset(), 0);
    EXPECT_EQ(Amount(), u"100");
    KnobMouseUp(client->bet);
    EXPECT_FALSE(client->bet.Dragging);
    // Were the drag still on, the knob would go to 0 + 60 - 10 = 50.
    KnobMouseMove(client->view, client->table, client->bet, 60);
    EXPECT_DOUBLE_EQ(KnobOffset(), 0) << "a move without a press does nothing";
}

TEST_F(BettingTest, AMoveBeforeAnyPressDoesNothing) {
    KnobMouseMove(client->view, client->table, client->bet, 80);
    EXPECT_DOUBLE_EQ(KnobOffset(), 0);
    EXPECT_EQ(Amount(), u"100");
}

TEST_F(BettingTest, BetWithoutTouchingTheSliderPlacesTheSmallestBet) {
    SendCoinClick(client->view, client->table, client->transport, client->sounds);
    const std::vector<Frame> frames = QueuedFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0][offset::kType], 5);
    EXPECT_EQ(frames[0][offset::kSeat], kOwnSeat);
    // The amount's lowest byte. Opening the betting had already put the minimum into the box, so
    // 100 is sent without any slider event.
    EXPECT_EQ(frames[0][36], 100);
    EXPECT_EQ(Ctl("Lblyazhushu").caption, u"100");
}

TEST_F(BettingTest, BetSendsTheAmountLittleEndianAndPutsTheTableIntoWaiting) {
    OpenBetting(5000, 100);
    // Works back from the wanted amount: 1500 lies 1400 above the minimum in a range of 4900, and
    // 17.5 puts the knob's centre there.
    SliderBarMouseDown(client->view, client->table, 17.5 + 179 * 1400.0 / 4900);  // 1500
    ASSERT_EQ(Amount(), u"1500");
    SendCoinClick(client->view, client->table, client->transport, client->sounds);

    const std::vector<Frame> frames = QueuedFrames();
    ASSERT_EQ(frames.size(), 1u);
    const std::vector<std::uint8_t> amountBytes(frames[0].begin() + 36, frames[0].begin() + 44);
    // 1500 is 5 * 256 + 220, sent as eight bytes.
    EXPECT_EQ(amountBytes, (std::vector<std::uint8_t>{220, 5, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(frames[0][offset::kKeptPair], 0x12);
    EXPECT_TRUE(Table().ActionSent);
    EXPECT_EQ(Ctl("Lblyazhushu").caption, u"1500");

    const Item& note = Ctl("wait_img");
    EXPECT_TRUE(note.visible);
    EXPECT_DOUBLE_EQ(note.left, (Main().SurfacePixelWidth() - note.width) / 2);
    EXPECT_DOUBLE_EQ(note.top, Ctl("Operation", 0).top);
    // The waiting note must not lie behind another item, so no z may be greater than its own.
    for (const Item& item : Main().Items()) EXPECT_LE(item.z, note.z) << item.name;
    EXPECT_FALSE(Ctl("sendcoin").visible);
    EXPECT_FALSE(Ctl("sendcoin").enabled);
    for (const char* name : {"Lab_max", "Lab_min", "zhutiao_img", "move_img", "imgXuanZe", "Cash_other0"}) {
        EXPECT_FALSE(Ctl(name).visible) << name;
    }
}

TEST_F(BettingTest, BetWithAnEmptyBoxPromptsAndSendsNothing) {
    // Opening the betting fills the box, so it has to be emptied here to reach the prompt.
    Main().SetCaption(Ctl("Cash_other0"), u"");
    SendCoinClick(client->view, client->table, client->transport, client->sounds);
    EXPECT_TRUE(QueuedFrames().empty());
    EXPECT_FALSE(Table().ActionSent);
    EXPECT_TRUE(Prompt().visible);
    EXPECT_EQ(PromptLine("Label1"), u"您已经下过加注！");
    EXPECT_EQ(PromptLine("Label2"), u"");
    // Nothing was sent, so the bet button stays for another try.
    EXPECT_TRUE(Ctl("sendcoin").visible);
}

TEST_F(BettingTest, BetOfZeroSendsNothingWithoutPrompt) {
    // A zero is told apart from an empty box: it sends nothing either, but opens no prompt.
    Main().SetCaption(Ctl("Cash_other0"), u"0");
    SendCoinClick(client->view, client->table, client->transport, client->sounds);
    EXPECT_TRUE(QueuedFrames().empty());
    EXPECT_FALSE(Prompt().visible);
}

}  // namespace
}  // namespace tandrel
