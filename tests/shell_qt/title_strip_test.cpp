// The frame round the table on a large screen, worked with real mouse events on the shell's window: pressing and
// dragging its title strip first hides the chat history and the phrase window, which stand over the table as
// topmost windows of their own and would stay behind where the table was; its close button is the table's exit
// button. What the screen shows round the table is rendered to PNGs under the working directory for a person to
// look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTest>

#include "chat/chat_fixture.h"
#include "chat/chat_history.h"
#include "platform/qt/form_surface.h"
#include "platform/qt/form_window.h"
#include "platform/qt/item_painter.h"
#include "platform/qt/shell.h"

namespace tandrel {
namespace {

constexpr char16_t kPhrases[] =
    u"[Phrase1]\r\nnum=3\r\n1=大家好，很高兴认识各位！\r\n2=快点吧，等得花儿都谢了。\r\n3=再来一局\r\n";
// On the title strip, between the caption and the minimise button, in pixels of the 1040 x 796 window.
const QPoint kOnTheStrip(500, 10);
const QPoint kOnTheCloseButton(1015, 8);

class TitleStripTest : public ChatFixture {
protected:
    TitleStripTest() : ChatFixture(1280, 1024) {
        table.GoLive();
        WritePhraseFile(kPhrases);
        Main().Touch();
        shell.Sync();
    }

    FormWindow& Window(const char* form) { return *shell.WindowOf(form); }
    FormSurface& TableSurface() { return Window("MainForm").Surface(); }

    // A left click in the middle of a control of the table.
    void ClickOnTable(const Item& control) {
        const QPoint surface = SurfaceRectOf(Main(), TableSurface().rect()).topLeft();
        const QRect place = PixelRectOf(control).translated(surface);
        QTest::mouseClick(&TableSurface(), Qt::LeftButton, Qt::NoModifier, place.center());
        shell.Sync();
    }

    // The table's window with the chat windows that show over it, each where it stands on the screen; the
    // history, opened after the phrase window in these tests and in the same place, in front.
    QImage Screen() {
        FormWindow& main = Window("MainForm");
        QImage image = main.grab().toImage();
        QPainter painter(&image);
        for (const char* form : {"huifu", "Talk"}) {
            FormWindow& window = Window(form);
            if (window.isVisible()) painter.drawImage(window.pos() - main.pos(), window.grab().toImage());
        }
        return image;
    }
    static QImage Saved(const QImage& image, const char* file) {
        const QString path = QDir::current().filePath(QString::fromLatin1(file));
        EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
        return QImage(path);
    }

    Shell shell{table.client->model, *table.client};
};

TEST_F(TitleStripTest, PressingAndDraggingTheStripHidesTheChatWindowsBeforeTheTableMoves) {
    AddHistoryLine(C().view, u"左边说道： 大家好");
    AddHistoryLine(C().view, u"自己说道： 再来一局");
    ClickOnTable(Ui().imgword1);
    ClickOnTable(Ui().Lbchat);
    FormWindow& history = Window("Talk");
    FormWindow& phrases = Window("huifu");
    ASSERT_TRUE(history.isVisible());
    ASSERT_TRUE(phrases.isVisible());
    const QImage before = Saved(Screen(), "title-strip-before-drag.png");
    const QRect overTable = history.geometry().translated(-Window("MainForm").pos());
    ASSERT_TRUE(QRect(QPoint(0, 0), before.size()).contains(overTable)) << "the history stands over the table";
    EXPECT_NE(before.copy(overTable).convertToFormat(QImage::Format_RGB32),
              shell.RenderForm("MainForm").copy(overTable).convertToFormat(QImage::Format_RGB32));

    FormWindow& main = Window("MainForm");
    const QPoint start = main.pos();
    QTest::mousePress(&TableSurface(), Qt::LeftButton, Qt::NoModifier, kOnTheStrip);
    shell.Sync();
    EXPECT_FALSE(history.isVisible()) << "gone before the first move";
    EXPECT_FALSE(phrases.isVisible()) << "gone before the first move";
    QTest::mouseMove(&TableSurface(), kOnTheStrip + QPoint(30, 40));
    QTest::mouseRelease(&TableSurface(), Qt::LeftButton, Qt::NoModifier, kOnTheStrip + QPoint(30, 40));
    shell.Sync();

    EXPECT_EQ(main.pos(), start + QPoint(30, 40)) << "the strip dragged the table";
    EXPECT_FALSE(C().view.ui.Talk.form.visible);
    EXPECT_FALSE(C().view.ui.huifu.form.visible);
    EXPECT_FALSE(history.isVisible());
    EXPECT_FALSE(phrases.isVisible());
    const QImage after = Saved(Screen(), "title-strip-after-drag.png");
    EXPECT_EQ(after.convertToFormat(QImage::Format_RGB32),
              shell.RenderForm("MainForm").convertToFormat(QImage::Format_RGB32))
        << "nothing stands over the table any more";
}

TEST_F(TitleStripTest, TheCloseButtonOfTheFrameOpensTheExitDialog) {
    QTest::mouseClick(&TableSurface(), Qt::LeftButton, Qt::NoModifier, kOnTheCloseButton);
    shell.Sync();
    ASSERT_TRUE(C().view.frmExit.visible);
    EXPECT_TRUE(Window("frmExit").isVisible());
    EXPECT_FALSE(Saved(shell.RenderForm("frmExit"), "exit-dialog-from-frame.png").isNull());
}

TEST_F(TitleStripTest, TheHandShowsOverTheFramesButtonsAndTheArrowOverTheRestOfTheFrame) {
    const QPoint surface = SurfaceRectOf(Main(), TableSurface().rect()).topLeft();
    const QPoint onAButton = PixelRectOf(C().view.ui.main.AnNiu[0]).translated(surface).center();
    const struct {
        const char* where;
        QPoint at;
        bool hand;
    } cases[] = {
        {"the table's empty middle", QPoint(520, 300), false},
        {"the close button", kOnTheCloseButton, true},
        {"the title strip", kOnTheStrip, false},
        {"the minimise button", QPoint(990, 8), true},
        {"a button of the table", onAButton, true},
        {"the close button, come from the table's button", kOnTheCloseButton, true},
        {"the frame's left edge", QPoint(3, 400), false},
        {"the minimise button, come from the bare frame", QPoint(990, 8), true},
        {"the table's empty middle, come from the minimise button", QPoint(520, 300), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        QTest::mouseMove(&TableSurface(), c.at);
        const bool hand =
            TableSurface().testAttribute(Qt::WA_SetCursor) && TableSurface().cursor().shape() == Qt::PointingHandCursor;
        EXPECT_EQ(hand, c.hand);
    }
}

}  // namespace
}  // namespace tandrel
