// A round played with the mouse through the Qt shell: presses and releases land on the table surface where the
// item model has put the buttons, the slider and the cards, and the frames the client sends follow from the clicks.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/qt/form_surface.h"
#include "platform/qt/form_window.h"
#include "platform/qt/item_painter.h"
#include "platform/qt/shell.h"
#include "table/round_fixture.h"

namespace tandrel {
namespace {

constexpr std::uint8_t kBankerChoice = 3;
constexpr std::uint8_t kBet = 5;
constexpr std::uint8_t kShowHand = 7;
// Clicks go this far inside a card's left edge: the next card covers all but its left 20 pixels.
constexpr double kCardGrip = 10;

class ClickRoundTest : public ::testing::Test {
protected:
    ClickRoundTest() {
        table.GoLive();
        shell.Sync();
    }

    FormSurface& Surface() { return shell.WindowOf("MainForm")->Surface(); }

    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent event(type, at, Surface().mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&Surface(), &event);
    }
    void ClickAt(QPointF at, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::MouseButtonPress, at, button);
        Mouse(QEvent::MouseButtonRelease, at, button);
    }
    void ClickMiddle(const Item& item) { ClickAt({item.left + item.width / 2, item.top + item.height / 2}); }

    // Frames arrive through the socket and are handled by the pump, which also sends what the clicks queued.
    void Arrive(const Frame& frame) { table.Arrive(frame); }
    void Run(std::int64_t ms) {
        table.fake.time.Advance(ms);
        shell.Sync();
    }

    // The frames of the round's choices that went out, in order.
    std::vector<Frame> ChoiceFrames() const { return table.FramesWritten({kBankerChoice, kBet, kShowHand}); }

    static Frame Expected(std::uint8_t type, std::uint8_t param11) { return RoundFrame(type, kOwnSeatBit, param11); }

    // The pixels of the bet amount's yellow inside an item, as the table is drawn now.
    int BetYellowPixelsIn(const Item& item) {
        const QImage window = shell.RenderForm("MainForm");
        const QPoint surface = SurfaceRectOf(table.Main(), QRect(QPoint(), window.size())).topLeft();
        const QRect inside = PixelRectOf(item).translated(surface).adjusted(4, 4, -4, -4);
        window.copy(inside.adjusted(-40, -30, 40, 40)).save(QDir::current().filePath(QStringLiteral("bet-box.png")));
        int count = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor c = window.pixelColor(x, y);
                if (c.red() > 220 && c.green() > 220 && c.blue() < 80) ++count;
            }
        }
        return count;
    }

    RoundTable table;
    Shell shell{table.client->model, *table.client};
};

TEST_F(ClickRoundTest, CallingBettingTheTopAndShowingAPickedBullSendTheirFrames) {
    Arrive(BankerCallFrame(RoundTable::SeatOf(0), 0, 77));
    Run(200);
    ASSERT_TRUE(table.Ctl("Operation", 1).visible);
    ClickMiddle(table.Ctl("Operation", 1));
    Run(200);
    ASSERT_EQ(ChoiceFrames(), std::vector<Frame>{Expected(kBankerChoice, 1)});
    EXPECT_FALSE(table.Ctl("Operation", 1).visible);

    Arrive(BankerCallFrame(RoundTable::SeatOf(2), 1));
    Arrive(BettingOpenFrame(1000, 100, false));
    Run(200);
    const Item& bar = table.Ctl("zhutiao_img");
    ASSERT_TRUE(bar.visible);
    // The amount to bet shows in the bet box, over its frame picture: the smallest bet to begin with.
    EXPECT_EQ(table.Ctl("Cash_other0").caption, u"100");
    EXPECT_GT(BetYellowPixelsIn(table.Ctl("imgXuanZe")), 20) << "the amount is hidden behind the box";
    ClickAt({bar.left + bar.width - 1, bar.top + bar.height / 2});
    const Item& knob = table.Ctl("move_img");
    EXPECT_DOUBLE_EQ(knob.left + knob.width, bar.left + bar.width);
    EXPECT_EQ(table.Ctl("Cash_other0").caption, u"1000");
    // The amount fills the inside of the box whatever its digits; sized to them it was cut by the font's height.
    EXPECT_EQ(PixelRectOf(table.Ctl("Cash_other0")).size(), QSize(81, 25));
    ClickMiddle(table.Ctl("sendcoin"));
    Run(200);
    Frame bet = Expected(kBet, 0);
    PutLE32(bet, 36, 1000);
    ASSERT_EQ(ChoiceFrames().size(), 2u);
    EXPECT_EQ(ChoiceFrames()[1], bet);
    EXPECT_EQ(table.Ctl("Lblyazhushu").caption, u"1000");

    // The deal handler waits out its 6 s inside the pump's tick; the cards are dealt and turned meanwhile.
    Arrive(DealFrame(kBullOfEightHand));
    Run(7000);
    const auto& own = table.Table().Seats[0];
    for (const int card : {0, 2, 4}) {
        const Item& item = table.Ctl("cardImage0", own.Cards[card].ImageSlot);
        ASSERT_TRUE(item.visible && item.enabled) << "card " << card;
        const double restingTop = item.top;
        ClickAt({item.left + kCardGrip, item.top + item.height / 2});
        EXPECT_LT(item.top, restingTop) << "card " << card << " is raised";
    }
    ClickMiddle(table.Ctl("Operation", 2));
    Run(200);
    Frame shown = Expected(kShowHand, 8);
    const std::array<std::uint8_t, 5> order = {31, 33, 35, 32, 34};
    for (std::size_t i = 0; i < order.size(); ++i) shown[offset::kPayload + i] = order[i];
    ASSERT_EQ(ChoiceFrames().size(), 3u);
    EXPECT_EQ(ChoiceFrames()[2], shown);
}

TEST_F(ClickRoundTest, DeclineButtonDeclinesAndARightClickOnAnOwnCardShowsThePick) {
    Arrive(BankerCallFrame(RoundTable::SeatOf(0), 0, 77));
    Run(200);
    ClickMiddle(table.Ctl("Operation", 0));
    Run(200);
    ASSERT_EQ(ChoiceFrames(), std::vector<Frame>{Expected(kBankerChoice, 0)});

    Arrive(BankerCallFrame(RoundTable::SeatOf(0), 1));
    Arrive(BettingOpenFrame(1000, 100, true));
    Arrive(DealFrame(kBullOfEightHand));
    Run(7000);
    const auto& own = table.Table().Seats[0];
    const auto cardAt = [&](int card) -> const Item& { return table.Ctl("cardImage0", own.Cards[card].ImageSlot); };
    const auto grip = [&](int card) {
        const Item& item = cardAt(card);
        return QPointF(item.left + kCardGrip, item.top + item.height / 2);
    };
    // The hand holds a bull: with nothing raised and time left, the right button only prompts.
    ClickAt(grip(1), Qt::RightButton);
    Run(200);
    EXPECT_EQ(ChoiceFrames().size(), 1u);
    ASSERT_NE(table.client->model.FindForm("ChuPai"), nullptr);
    EXPECT_TRUE(table.client->model.FindForm("ChuPai")->visible);

    for (const int card : {0, 2, 4}) ClickAt(grip(card));
    ClickAt(grip(3), Qt::RightButton);
    Run(200);
    Frame shown = Expected(kShowHand, 8);
    const std::array<std::uint8_t, 5> order = {31, 33, 35, 32, 34};
    for (std::size_t i = 0; i < order.size(); ++i) shown[offset::kPayload + i] = order[i];
    ASSERT_EQ(ChoiceFrames().size(), 2u);
    EXPECT_EQ(ChoiceFrames()[1], shown);
}

}  // namespace
}  // namespace tandrel
