// Talking at the table through the Qt shell, with real key, input-method and mouse events: the chat box, a face
// that addresses its player, the phrase lists, the history, and a received phrase's speech bubble window. Every
// chat window is rendered to a PNG under the working directory for a person to look at.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include "chat/chat_fixture.h"
#include "chat/received_chat.h"
#include "platform/qt/form_surface.h"
#include "platform/qt/form_window.h"
#include "platform/qt/item_painter.h"
#include "platform/qt/shell.h"
#include "state/timings.h"

namespace tandrel {
namespace {

constexpr char16_t kPhraseFile[] =
    u"[Phrase1]\r\nnum=3\r\n1=大家好，很高兴认识各位！\r\n2=快点吧，等得花儿都谢了。\r\n3=再来一局\r\n"
    u"[Phrase2]\r\nnum=2\r\n1=你的牌打得太好了\r\n2=下次再玩\r\n";

// Qt events go straight to the widgets, and the client they reach is both the model's owner and
// the shell's sink, so a test can check widget, model and sent messages after the same key or
// click.
class ChatWindowsTest : public ChatFixture {
protected:
    // The sync makes the form windows the helpers below need: they dereference what WindowOf and
    // findChild return without a null check.
    ChatWindowsTest() {
        table.GoLive();
        Main().Touch();
        shell.Sync();
    }

    FormSurface& Surface(const std::string& form) { return shell.WindowOf(form)->Surface(); }
    QLineEdit& ChatBox() { return *Surface("MainForm").findChild<QLineEdit*>("Chat"); }
    QListWidget& NativeList(const std::string& form, const char* name) {
        return *Surface(form).findChild<QListWidget*>(name);
    }

    // sendEvent delivers at once and leaves the event with the caller, so it may live on the
    // stack. Queued work then runs, and the closing sync brings the model's changes into the
    // widgets, so tests can assert on the next line without waiting.
    void Send(QObject& target, QEvent& event) {
        QCoreApplication::sendEvent(&target, &event);
        QCoreApplication::processEvents();
        shell.Sync();
    }
    // The text is passed apart from the key because Qt's line edit inserts the event's text, not
    // its key code: a Return or an arrow sent without text types nothing.
    void KeyInto(QWidget& widget, Qt::Key key, const QString& text = {},
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        Send(widget, press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        Send(widget, release);
    }
    void ClickItem(const std::string& form, const Item& item) {
        // Item positions count from the corner of the form's surface rectangle, which may lie
        // inside the widget. With that corner at x = 5, an item at left 10 and 40 wide is clicked
        // at 5 + 10 + 20 = 35.
        const QPointF at = QPointF(SurfaceRectOf(*table.client->model.FindForm(form), Surface(form).rect()).topLeft()) +
                           QPointF(item.left + item.width / 2, item.top + item.height / 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, Surface(form).mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        Send(Surface(form), press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, Surface(form).mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        Send(Surface(form), release);
    }
    void DoubleClickRow(QListWidget& list, int row) {
        // The row must exist, since item(row) is null past the end. visualItemRect is in viewport
        // coordinates, and the viewport is the widget that receives an item view's mouse events.
        const QPointF at = list.visualItemRect(list.item(row)).center();
        QWidget& viewport = *list.viewport();
        const QPointF global = viewport.mapToGlobal(at);
        // Qt reports a double click as press, release, double click, release; the double click
        // event stands in for the second press, so it too has the button held.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            const bool down = type != QEvent::MouseButtonRelease;
            QMouseEvent event(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            Send(viewport, event);
        }
    }
    QImage Render(const std::string& form, const char* file) {
        const QString path = QDir::current().filePath(QString::fromLatin1(file));
        EXPECT_TRUE(shell.RenderFormToPng(form, path)) << path.toStdString();
        // The image is read back from the file, so size checks cover what was really saved; a
        // failed save gives a null image or an older one.
        return QImage(path);
    }

    // The table belongs to the base class, so it is built before the shell that refers to its
    // client and destroyed after it.
    Shell shell{table.client->model, *table.client};
};

TEST_F(ChatWindowsTest, TypingAnInputMethodCommitAndEnterSendTheLine) {
    QLineEdit& box = ChatBox();
    ASSERT_TRUE(box.isVisible());
    box.setFocus();
    KeyInto(box, Qt::Key_H, QStringLiteral("h"));
    KeyInto(box, Qt::Key_I, QStringLiteral("i"));
    // Composing text is not yet input: the commit replaces it, so "nihao" must not appear in the
    // caption below.
    QInputMethodEvent preedit(QStringLiteral("nihao"), {});
    Send(box, preedit);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("你好"));
    Send(box, commit);
    EXPECT_EQ(Box().caption, u"hi你好");
    // The caret counts UTF-16 units: h, i and two Chinese characters make 4.
    EXPECT_EQ(Box().caret, 4);
    KeyInto(box, Qt::Key_Return);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].message.seat, kOwnSeatBit);
    EXPECT_EQ(sent[0].message.list, 0);
    EXPECT_EQ(sent[0].message.addressee, 0);
    EXPECT_EQ(sent[0].text, u"自己说道： hi你好");
    EXPECT_TRUE(box.text().isEmpty());
}

TEST_F(ChatWindowsTest, AClickOnAFacePutsTheAddressIntoTheBoxAndBackspaceTakesItAway) {
    QLineEdit& box = ChatBox();
    KeyInto(box, Qt::Key_A, QStringLiteral("a"));
    ClickItem("MainForm", table.Ctl("Tou", 3));
    // The address goes in front of the letter already typed, and the cursor ends behind both.
    EXPECT_EQ(box.text(), QStringLiteral("你对右边说 ：a"));
    EXPECT_EQ(box.cursorPosition(), box.text().size());
    // Position 3 is in the middle of the seven-character address. One Backspace there must remove
    // the address whole, not a single character, and leave the typed "a".
    box.setCursorPosition(3);
    KeyInto(box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("a"));
    EXPECT_TRUE(C().chat.state.AddressPrefix.empty());
}

TEST_F(ChatWindowsTest, ADoubleClickOnAPhraseSendsIt) {
    WritePhraseFile(kPhraseFile);
    ClickItem("MainForm", table.Ctl("imgword1"));
    ASSERT_TRUE(table.client->view.ui.huifu.form.visible);
    QListWidget& list = NativeList("huifu", "List1");
    ASSERT_TRUE(list.isVisible());
    ASSERT_EQ(list.count(), 3);
    Render("huifu", "chat-phrase-list-1.png");
    // Rows count from 0 and phrases from 1, so row 1 is sent as phrase 2.
    DoubleClickRow(list, 1);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].message.list, 1);
    EXPECT_EQ(sent[0].message.phrase, 2);
    EXPECT_EQ(sent[0].text, u"自己说道： 快点吧，等得花儿都谢了。");
    EXPECT_FALSE(table.client->view.ui.huifu.form.visible);
    ClickItem("MainForm", table.Ctl("imgword2"));
    EXPECT_TRUE(NativeList("huifu", "List2").isVisible());
    EXPECT_FALSE(NativeList("huifu", "List1").isVisible());
    Render("huifu", "chat-phrase-list-2.png");
}

TEST_F(ChatWindowsTest, AReceivedPhraseOpensAShapedBubbleWindowBesideTheSpeaker) {
    WritePhraseFile(kPhraseFile);
    // The line is handed to the receiver directly, not through the socket, so the test must sync
    // before it looks for the window.
    ChatLineReceived(table.client->view, table.client->table, table.client->transport, table.client->sounds,
                     table.client->chat, table.client->resourcePaths, table.client->gbk, table.client->ports.desktop,
                     chat_line::Read(Relayed(3, u"右边说道： 再来一局", 1, 3)));
    shell.Sync();
    FormWindow* bubble = shell.WindowOf("frmSpeakBox3");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->windowTitle(), QStringLiteral("speakbox"));
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_TRUE(bubble->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(bubble->windowFlags().testFlag(Qt::FramelessWindowHint));
    // Form positions are in twips, 15 to a pixel: the bubble stands 11400 / 15 = 760 pixels right
    // of and 3000 / 15 = 200 below the main form's corner.
    EXPECT_EQ(bubble->geometry().topLeft(), QPoint((Main().left + 11400) / 15, (Main().top + 3000) / 15));
    EXPECT_EQ(bubble->size(), QSize(208, 104));
    const QRegion mask = bubble->mask();
    // This must hold for the corner check to mean anything: a window without a shape returns an
    // empty mask, which contains no point at all.
    EXPECT_FALSE(mask.isEmpty());
    EXPECT_FALSE(mask.contains(QPoint(0, 0))) << "the corner is background";
    EXPECT_TRUE(mask.contains(QPoint(100, 50))) << "the middle is bubble";
    const QImage image = Render("frmSpeakBox3", "chat-bubble.png");
    EXPECT_EQ(image.size(), QSize(208, 104));
    // What the desktop shows of the window: only what its shape keeps.
    QImage shaped = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < shaped.height(); ++y) {
        for (int x = 0; x < shaped.width(); ++x) {
            if (!mask.contains(QPoint(x, y))) shaped.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    shaped.save(QDir::current().filePath(QStringLiteral("chat-bubble-shaped.png")));

    // The window's opacity follows the fade: 26 ticks in, the bubble stands at 208 of 255.
    table.fake.time.Advance(26 * kBubbleFadeTickMs);
    shell.Sync();
    // 208 / 255 is about 0.816. The tolerance is over two steps of 1 / 255, so an opacity rounded
    // to eight bits still passes.
    EXPECT_NEAR(bubble->windowOpacity(), 208 / 255.0, 0.01);
}

TEST_F(ChatWindowsTest, TheHistoryAndTheStripShowOtherPlayersTextAsPlainLines) {
    ChatLineReceived(table.client->view, table.client->table, table.client->transport, table.client->sounds,
                     table.client->chat, table.client->resourcePaths, table.client->gbk, table.client->ports.desktop,
                     chat_line::Read(Relayed(1, u"左边说道： 你好，<b>大家</b>")));
    ChatLineReceived(
        table.client->view, table.client->table, table.client->transport, table.client->sounds, table.client->chat,
        table.client->resourcePaths, table.client->gbk, table.client->ports.desktop,
        chat_line::Read(Relayed(2, u"对面说道： line\r\nbreak and a very long line that goes on and on well past")));
    ChatLineReceived(table.client->view, table.client->table, table.client->transport, table.client->sounds,
                     table.client->chat, table.client->resourcePaths, table.client->gbk, table.client->ports.desktop,
                     chat_line::Read(Relayed(0, u"自己说道： 好的")));
    ClickItem("MainForm", table.Ctl("Lbchat"));
    ASSERT_TRUE(table.client->view.ui.Talk.form.visible);
    QListWidget& history = NativeList("Talk", "Text1");
    // Were a line break in a message to split it, the list would have more rows than the history
    // has entries.
    ASSERT_EQ(history.count(), static_cast<int>(History().entries.size()));
    EXPECT_EQ(history.item(0)->text(), QStringLiteral("左边说道： 你好，<b>大家</b>"));
    EXPECT_FALSE(history.item(1)->text().contains(QLatin1Char('\n')));
    Render("Talk", "chat-history.png");
    const QImage main = Render("MainForm", "chat-strip.png");
    const Item& strip = table.Ctl("Sysmsg", 0);
    const QRect surface = SurfaceRectOf(Main(), Surface("MainForm").rect());
    // The render includes the frame around the surface, so both item rectangles are shifted by the
    // surface's corner before the area covering strip and box is cut out.
    main.copy(PixelRectOf(strip)
                  .translated(surface.topLeft())
                  .united(PixelRectOf(table.Ctl("Chat")).translated(surface.topLeft())))
        .save(QDir::current().filePath(QStringLiteral("chat-strip-detail.png")));
}

TEST_F(ChatWindowsTest, AltAndCInTheHistoryListCloseTheHistory) {
    ClickItem("MainForm", table.Ctl("Lbchat"));
    QListWidget& history = NativeList("Talk", "Text1");
    // Alt is released before C arrives, and neither event carries a modifier: in this list the two
    // keys in sequence are enough.
    KeyInto(history, Qt::Key_Alt);
    KeyInto(history, Qt::Key_C, QStringLiteral("c"));
    EXPECT_FALSE(table.client->view.ui.Talk.form.visible);
}

// Alt held with C is the table's key for the history, not a letter: the box keeps what the player typed.
TEST_F(ChatWindowsTest, AltWithCInTheChatBoxOpensTheHistoryAndTypesNothing) {
    QLineEdit& box = ChatBox();
    box.setFocus();
    KeyInto(box, Qt::Key_A, QStringLiteral("a"));
    KeyInto(box, Qt::Key_Alt, {}, Qt::AltModifier);
    // The event carries the text "c" as well as Alt, so the box has to refuse the letter by its
    // modifier; both the widget and the model are checked below.
    KeyInto(box, Qt::Key_C, QStringLiteral("c"), Qt::AltModifier);
    EXPECT_TRUE(table.client->view.ui.Talk.form.visible);
    EXPECT_EQ(box.text(), QStringLiteral("a"));
    EXPECT_EQ(Box().caption, u"a");

    // AltGr, which types the letters of some keyboards, reaches Qt as Control with Alt: still text.
    KeyInto(box, Qt::Key_Q, QStringLiteral("@"), Qt::AltModifier | Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("a@"));
}

// The box tells the core which keys typed a character: only those empty a history grown past 100 lines.
TEST_F(ChatWindowsTest, OnlyACharacterTypedIntoTheBoxEmptiesALongHistory) {
    QLineEdit& box = ChatBox();
    box.setFocus();
    // 101 entries is the first count past the limit of 100, so the next typed character should
    // empty the list.
    for (int i = 0; i < 101; ++i) Main().AddEntry(History(), u"line");
    KeyInto(box, Qt::Key_F2);
    KeyInto(box, Qt::Key_Up);
    KeyInto(box, Qt::Key_Alt, {}, Qt::AltModifier);
    // Alt with C does carry text, yet it types no character, so it must count with F2 and Up and
    // leave the 101 lines.
    KeyInto(box, Qt::Key_C, QStringLiteral("c"), Qt::AltModifier);
    EXPECT_EQ(History().entries.size(), 101u);
    KeyInto(box, Qt::Key_A, QStringLiteral("a"));
    EXPECT_TRUE(History().entries.empty());
}

// A C typed and then the Alt of Alt-Tab leave the history closed.
TEST_F(ChatWindowsTest, CTypedThenAltInTheChatBoxDoesNotOpenTheHistory) {
    QLineEdit& box = ChatBox();
    box.setFocus();
    // The same two keys as the history shortcut in the other order: C comes without Alt, so it is
    // a plain letter and stays in the box.
    KeyInto(box, Qt::Key_C, QStringLiteral("c"));
    KeyInto(box, Qt::Key_Alt, {}, Qt::AltModifier);
    EXPECT_FALSE(table.client->view.ui.Talk.form.visible);
    EXPECT_EQ(box.text(), QStringLiteral("c"));
}

TEST(PlainLineTest, ControlCharactersNeverBreakALine) {
    // Each control character, and the line separator U+2028, becomes one U+FFFD, so the length
    // stays the same: carriage return and line feed give two marks, the tab one.
    EXPECT_EQ(SingleLineOf(u"a\r\nb\tc\x7F\u2028d"), QString::fromUtf16(u"a\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"));
    // Markup is neither escaped nor removed.
    EXPECT_EQ(SingleLineOf(u"<i>x</i>"), QStringLiteral("<i>x</i>"));
}

}  // namespace
}  // namespace tandrel
