// A round played with the keys alone through the Qt shell: real key events go to the chat box, which holds the
// keyboard, the frames the client sends follow from the keys, and the box keeps what was typed into it. The controls
// that the keys play show their keys in their tool tips, rendered onto the table as key-tips-*.png under the working
// directory for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QToolTip>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/qt/form_surface.h"
#include "platform/qt/form_window.h"
#include "platform/qt/item_painter.h"
#include "platform/qt/shell.h"
#include "render_path.h"
#include "table/round_fixture.h"
#include "wire/round_result_message.h"

namespace tandrel {
namespace {

constexpr std::uint8_t kBankerChoice = 3;
constexpr std::uint8_t kBet = 5;
constexpr std::uint8_t kShowHand = 7;
constexpr std::uint8_t kReady = 16;

class KeyRoundTest : public ::testing::Test {
protected:
    KeyRoundTest() {
        table.GoLive();
        table.Main().minimized = false;
        table.Table().ContinueLocked = false;
        shell.Sync();
    }

    FormSurface& Surface() { return shell.WindowOf("MainForm")->Surface(); }
    QLineEdit& ChatBox() { return *Surface().findChild<QLineEdit*>("Chat"); }

    void Arrive(const Frame& frame) { table.Arrive(frame); }
    void Run(std::int64_t ms) {
        table.fake.time.Advance(ms);
        QCoreApplication::processEvents();
        shell.Sync();
    }
    // A key pressed and released in the chat box, as the desktop delivers it there.
    void Key(Qt::Key key) {
        QTest::keyClick(&ChatBox(), key);
        Run(200);
        EXPECT_EQ(ChatBox().text(), QStringLiteral("hi")) << "the key typed into the box: " << key;
        EXPECT_EQ(ChatBox().cursorPosition(), 2) << key;
        EXPECT_EQ(table.Ctl("Chat").caption, u"hi") << key;
    }

    // The frames of the round's choices that went out, in order.
    std::vector<Frame> ChoiceFrames() const { return table.FramesWritten({kBankerChoice, kBet, kShowHand, kReady}); }
    static Frame Expected(std::uint8_t type, std::uint8_t param11) { return RoundFrame(type, kOwnSeatBit, param11); }

    // The tool tip the shell shows with the mouse resting on the item's middle.
    QString ToolTipOver(const Item& item) {
        const QPoint at =
            SurfaceRectOf(table.Main(), Surface().rect()).topLeft() +
            QPoint(static_cast<int>(item.left + item.width / 2), static_cast<int>(item.top + item.height / 2));
        QHelpEvent help(QEvent::ToolTip, at, Surface().mapToGlobal(at));
        QCoreApplication::sendEvent(&Surface(), &help);
        QCoreApplication::processEvents();
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    // The table as drawn now, with the tool tip of each item painted where the desktop shows it, under the mouse
    // resting on the item, or above the item where the next item lies below it.
    struct Tip {
        const Item* item;
        bool above;
    };
    void RenderTips(const std::vector<Tip>& tips, const char* file) {
        QImage window = shell.RenderForm("MainForm");
        const QPoint surface = SurfaceRectOf(table.Main(), QRect(QPoint(), window.size())).topLeft();
        QPainter painter(&window);
        QRect shown;
        for (const Tip& tip : tips) {
            EXPECT_FALSE(ToolTipOver(*tip.item).isEmpty()) << tip.item->name;
            QWidget* label = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->inherits("QTipLabel") && widget->isVisible()) label = widget;
            }
            if (label == nullptr) continue;
            const QRect place = PixelRectOf(*tip.item).translated(surface);
            const QPoint corner(place.center().x(), tip.above ? place.top() - label->height() - 4 : place.bottom() + 4);
            painter.drawPixmap(corner, label->grab());
            shown = shown.united(place).united(QRect(corner, label->size()));
            QToolTip::hideText();
        }
        painter.end();
        EXPECT_TRUE(window.copy(shown.adjusted(-60, -40, 60, 40)).save(RenderPath(file)));
    }

    RoundTable table;
    Shell shell{table.client->model, *table.client};
};

TEST_F(KeyRoundTest, ARoundPlayedWithKeysInTheChatBoxSendsItsFramesAndTypesNothing) {
    ChatBox().setFocus();
    QTest::keyClicks(&ChatBox(), QStringLiteral("hi"));
    ASSERT_EQ(table.Ctl("Chat").caption, u"hi");

    // Before the round, or between rounds, a key for the bet does nothing.
    Key(Qt::Key_F6);
    Key(Qt::Key_PageUp);
    EXPECT_TRUE(ChoiceFrames().empty());

    Arrive(BankerCallFrame(RoundTable::SeatOf(0), 0, 77));
    Run(200);
    Key(Qt::Key_F2);
    ASSERT_EQ(ChoiceFrames(), std::vector<Frame>{Expected(kBankerChoice, 1)});

    Arrive(BankerCallFrame(RoundTable::SeatOf(2), 1));
    Arrive(BettingOpenFrame(1000, 100, false));
    Run(200);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(table.Ctl("Cash_other0").caption, u"1000");
    // One pixel of the knob's 179 between 100 and 1000.
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Up);
    EXPECT_EQ(table.Ctl("Cash_other0").caption, u"995");
    Key(Qt::Key_F6);
    Frame bet = Expected(kBet, 0);
    PutLE32(bet, 36, 995);
    ASSERT_EQ(ChoiceFrames().size(), 2u);
    EXPECT_EQ(ChoiceFrames()[1], bet);

    Arrive(DealFrame(kBullOfEightHand));
    Run(7000);
    Key(Qt::Key_F4);
    Key(Qt::Key_F5);
    Frame shown = Expected(kShowHand, 8);
    const std::array<std::uint8_t, 5> order = {31, 33, 35, 32, 34};
    for (std::size_t i = 0; i < order.size(); ++i) shown[offset::kPayload + i] = order[i];
    ASSERT_EQ(ChoiceFrames().size(), 3u);
    EXPECT_EQ(ChoiceFrames()[2], shown);

    round_result::Message result;
    result.entries = {round_result::Entry{kOwnSeatBit, round_result::kOutcomeWon, 200},
                      round_result::Entry{RoundTable::SeatOf(1), round_result::kOutcomeLost, 200},
                      round_result::Entry{RoundTable::SeatOf(2)}, round_result::Entry{RoundTable::SeatOf(3)}};
    Frame settled{};
    round_result::Write(settled, result);
    Arrive(settled);
    Run(200);
    Key(Qt::Key_F7);
    ASSERT_EQ(ChoiceFrames().size(), 4u);
    EXPECT_EQ(ChoiceFrames()[3][offset::kType], kReady);
}

TEST_F(KeyRoundTest, TheControlsThatKeysPlayShowTheirKeysInTheirToolTips) {
    const auto tip = [&](const char* name, int index = -1) { return ToolTipOver(table.Ctl(name, index)); };
    Run(200);
    EXPECT_EQ(tip("AnNiu", 2), QStringLiteral("开始、继续（F7）"));
    RenderTips({{&table.Ctl("AnNiu", 2), true}}, "key-tips-continue.png");

    Arrive(BankerCallFrame(RoundTable::SeatOf(0), 0, 77));
    Run(200);
    EXPECT_EQ(tip("Operation", 1), QStringLiteral("叫庄（F2）"));
    EXPECT_EQ(tip("Operation", 0), QStringLiteral("不叫（F3）"));
    RenderTips({{&table.Ctl("Operation", 1), false}, {&table.Ctl("Operation", 0), false}}, "key-tips-banker.png");
    QTest::keyClick(&ChatBox(), Qt::Key_F3);
    Run(200);

    Arrive(BankerCallFrame(RoundTable::SeatOf(2), 1));
    Arrive(BettingOpenFrame(1000, 100, false));
    Run(200);
    EXPECT_EQ(tip("sendcoin"), QStringLiteral("下注（F6）"));
    EXPECT_EQ(tip("move_img"), QStringLiteral("↑ ↓ 加减一格，PageUp 最大，PageDown 最小"));
    RenderTips({{&table.Ctl("move_img"), true}, {&table.Ctl("sendcoin"), false}}, "key-tips-bet.png");
    QTest::keyClick(&ChatBox(), Qt::Key_F6);
    Run(200);

    Arrive(DealFrame(kBullOfEightHand));
    Run(7000);
    EXPECT_EQ(tip("Operation", 3), QStringLiteral("提示（F4）"));
    EXPECT_EQ(tip("Operation", 2), QStringLiteral("请选择三张牌组合成牛（F5）"));
    RenderTips({{&table.Ctl("Operation", 3), false}, {&table.Ctl("Operation", 2), false}}, "key-tips-hand.png");
}

}  // namespace
}  // namespace tandrel
