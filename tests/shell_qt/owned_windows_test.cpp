// Owned windows inside their owner, as on Wayland: a speech bubble, the history board, the exit dialog and the chat
// windows are parts of the table's window, at their places relative to the table, see-through by alpha with no key
// colour showing, in front of the table, taking real clicks; a bubble that fades out is hidden. The table with each
// is rendered to a PNG under the working directory for a person to look at.
#include "platform/qt/owned_windows.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <string>

#include "chat/chat_history.h"
#include "chat/phrase_window.h"
#include "chat/speech_bubbles.h"
#include "platform/qt/form_surface.h"
#include "platform/qt/form_window.h"
#include "platform/qt/shell.h"
#include "records/boards.h"
#include "render_path.h"
#include "table/round_fixture.h"

namespace tandrel {
namespace {

constexpr int kLeftPosition = 1;

TEST(OwnedWindowsFor, StandInsideTheirOwnerOnWaylandAlone) {
    const struct {
        const char* platform;
        OwnedWindows owned;
    } cases[] = {
        {"wayland", OwnedWindows::InsideOwner}, {"wayland-egl", OwnedWindows::InsideOwner},
        {"xcb", OwnedWindows::TopLevel},        {"offscreen", OwnedWindows::TopLevel},
        {"minimal", OwnedWindows::TopLevel},
    };
    for (const auto& c : cases) EXPECT_EQ(OwnedWindowsFor(QString::fromLatin1(c.platform)), c.owned) << c.platform;
}

int Pixels(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel))); }

class InsideOwnerTest : public ::testing::Test {
protected:
    InsideOwnerTest() {
        table.Main().minimized = false;
        table.Main().Touch();
        shell.Sync();
    }

    FormWindow& Window(const std::string& form) { return *shell.WindowOf(form); }
    // The owned window's place in the table's window, as X11 puts it on the screen relative to the table.
    QRect PlaceInTable(const Form& form) const {
        const Form& main = table.client->view.MainForm;
        return QRect(Pixels(form.left) - Pixels(main.left), Pixels(form.top) - Pixels(main.top), Pixels(form.width),
                     Pixels(form.height));
    }
    QImage Table(const char* file) {
        const QImage image = Window("MainForm").grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(image.save(RenderPath(file)));
        return image;
    }

    RoundTable table;
    Shell shell{table.client->model, *table.client, [](QWidget&) {}, OwnedWindows::InsideOwner};
};

TEST_F(InsideOwnerTest, ABubbleStandsBesideItsSpeakerInsideTheTableSeeThroughAndIsHiddenWhenItHasFaded) {
    const QImage before = Table("inside-owner-table.png");
    TableView& view = table.client->view;
    ShowBubble(view, table.client->chat, kLeftPosition);
    showMe(view, table.client->chat, kLeftPosition, kLeftPosition, u"大家好，很高兴认识各位！", 210, 8, 4, 2000);
    // The fade reaches its top in 27 ticks of 9 ms.
    table.fake.time.Advance(300);
    shell.Sync();
    const Form& bubble = *view.speakBoxes[kLeftPosition];
    FormWindow& window = Window(bubble.Name());
    EXPECT_FALSE(window.isWindow());
    EXPECT_EQ(window.parentWidget(), &Window("MainForm"));
    EXPECT_EQ(window.geometry(), PlaceInTable(bubble));
    EXPECT_TRUE(window.isVisible());
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0) << "no window opacity where the platform has none";

    const QImage shown = Table("inside-owner-bubble.png");
    const QRect place = window.geometry();
    const QImage picture = shell.Pictures().Find(bubble.backgroundPictureId, 1)->convertToFormat(QImage::Format_RGB32);
    const QRgb key = picture.pixel(0, 0);
    int keyed = 0;
    int blended = 0;
    int bubblePixels = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint at = place.topLeft() + QPoint(x, y);
            if (picture.pixel(x, y) == key) {
                keyed += shown.pixel(at) == before.pixel(at) ? 0 : 1;
                continue;
            }
            ++bubblePixels;
            // Neither the table as it was nor the bubble alone: the bubble laid over the table.
            blended += shown.pixel(at) != before.pixel(at) && shown.pixel(at) != picture.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(keyed, 0) << "the key colour's pixels show the table unchanged";
    EXPECT_GT(blended, bubblePixels * 8 / 10) << "the bubble is see-through";

    // Held for about two and a half seconds, then faded out: hidden, not moved away.
    table.fake.time.Advance(4000);
    shell.Sync();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Table("inside-owner-bubble-gone.png"), before);
}

TEST_F(InsideOwnerTest, TheHistoryBoardStandsOnTheTableInFrontOfABubbleShownBeforeAndTakesRealClicks) {
    TableView& view = table.client->view;
    ShowBubble(view, table.client->chat, kLeftPosition);
    showMe(view, table.client->chat, kLeftPosition, kLeftPosition, u"你好", 210, 8, 4, 2000);
    ToggleHistoryBoard(view);
    shell.Sync();
    const Form& board = view.ui.Hero.form;
    FormWindow& window = Window(board.Name());
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.parentWidget(), &Window("MainForm"));
    EXPECT_EQ(window.geometry(), PlaceInTable(board));
    Table("inside-owner-history-board.png");
    // The bubble is the topmost of the table's parts.
    const QWidgetList parts = Window("MainForm").findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_EQ(parts.indexOf(&Window(view.speakBoxes[kLeftPosition]->Name())), parts.size() - 1);

    // A click on the board's closing spot, given to the table's window where it lands on the screen.
    const Item& close = view.ui.Hero.Image1[0];
    const QPoint spot = window.geometry().topLeft() + QPoint(static_cast<int>(close.left + close.width / 2),
                                                             static_cast<int>(close.top + close.height / 2));
    QTest::mouseClick(Window("MainForm").windowHandle(), Qt::LeftButton, Qt::NoModifier, spot);
    shell.Sync();
    EXPECT_FALSE(board.visible);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(InsideOwnerTest, EscShowsTheExitDialogInTheMiddleOfTheTableAndItsCancelTakesARealClick) {
    TableView& view = table.client->view;
    QTest::keyClick(Window("MainForm").windowHandle(), Qt::Key_Escape);
    shell.Sync();
    FormWindow& dialog = Window(view.frmExit.Name());
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.parentWidget(), &Window("MainForm"));
    EXPECT_EQ(dialog.geometry(), PlaceInTable(view.frmExit));
    EXPECT_EQ(dialog.geometry().center(), Window("MainForm").rect().center());
    Table("inside-owner-exit-dialog.png");

    const Item& cancel = view.ui.exit.pbCancel;
    const QPoint spot = dialog.geometry().topLeft() + QPoint(static_cast<int>(cancel.left + cancel.width / 2),
                                                             static_cast<int>(cancel.top + cancel.height / 2));
    QTest::mouseClick(Window("MainForm").windowHandle(), Qt::LeftButton, Qt::NoModifier, spot);
    shell.Sync();
    EXPECT_FALSE(view.frmExit.visible);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(InsideOwnerTest, TheChatHistoryAndThePhraseListStandOverTheChatBoxInsideTheTable) {
    TableView& view = table.client->view;
    AddHistoryLine(view, u"左边说道： 你好");
    ShowChatHistory(view);
    shell.Sync();
    EXPECT_TRUE(Window(view.ui.Talk.form.Name()).isVisible());
    Table("inside-owner-chat-history.png");
    TogglePhraseList(view, table.client->chat, table.client->gbk, table.fake.desktop, 1);
    shell.Sync();
    EXPECT_TRUE(Window(view.ui.huifu.form.Name()).isVisible());
    const QRect tableWindow = Window("MainForm").rect();
    for (const Form* form : {&view.ui.Talk.form, &view.ui.huifu.form}) {
        SCOPED_TRACE(form->Name());
        FormWindow& window = Window(form->Name());
        EXPECT_EQ(window.parentWidget(), &Window("MainForm"));
        EXPECT_EQ(window.geometry(), PlaceInTable(*form));
        EXPECT_TRUE(tableWindow.contains(window.geometry()));
    }
    Table("inside-owner-phrase-list.png");
}

}  // namespace
}  // namespace tandrel
