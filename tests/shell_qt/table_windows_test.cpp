// The windows a player meets around the table, drawn and used through the Qt shell with real mouse and key events:
// the exit dialog, the message window, the buttons' hover pictures, the hide key and the window restored from
// outside. Every window is rendered to a PNG under the working directory for a person to look at.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/form_surface.h"
#include "platform/qt/form_window.h"
#include "platform/qt/item_painter.h"
#include "platform/qt/shell.h"
#include "platform/qt/surface_order.h"
#include "records/boards.h"
#include "table/bull_picking.h"
#include "table/round_fixture.h"
#include "table/round_messages.h"
#include "table/settlement.h"
#include "view/dialogs.h"
#include "view/picture_ids.h"
#include "wire/round_result_message.h"

namespace tandrel {
namespace {

// The value LeaveFrameSent expects in the type byte of a frame written to the socket.
constexpr std::uint8_t kLeave = 16;

// Joins a RoundTable, whose desktop, lobby, socket and clock are fakes, to a real Shell. A test
// acts through Qt events or calls the core directly, then checks the model, the Qt windows and
// what the fakes recorded.
class TableWindowsTest : public ::testing::Test {
protected:
    TableWindowsTest() {
        table.GoLive();
        // The flag is written as a plain field, so Touch and then Sync follow it, and each test
        // starts with the table up and the shell in step with the model.
        table.Main().minimized = false;
        table.Main().Touch();
        shell.Sync();
    }

    FormWindow& Window(const std::string& form) { return *shell.WindowOf(form); }
    FormSurface& Surface(const std::string& form) { return Window(form).Surface(); }

    // Sends one event at a point given in pixels of the form's surface, then syncs, so that what
    // the core changed in answer has reached the windows before the test looks or acts again.
    void Mouse(const std::string& form, QEvent::Type type, QPointF at) {
        // Qt reports the buttons held after the event: the left one on a press, none on a release.
        // A move sent from here holds none either, so it is a hover and not a drag.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, Surface(form).mapToGlobal(at), button, held, Qt::NoModifier);
        // sendEvent delivers at once, so the handlers are done when it returns and the event can
        // live on the stack.
        QCoreApplication::sendEvent(&Surface(form), &event);
        shell.Sync();
    }
    // Items are placed in the surface's own coordinates, so the result serves as an event position
    // without any offset.
    static QPointF Middle(const Item& item) { return {item.left + item.width / 2, item.top + item.height / 2}; }
    void Click(const std::string& form, const Item& item) {
        Mouse(form, QEvent::MouseButtonPress, Middle(item));
        Mouse(form, QEvent::MouseButtonRelease, Middle(item));
    }
    // A drag with the left button held from one point to another in a single move, as a fast hand makes it.
    void Drag(QPointF from, QPointF to) {
        Mouse("MainForm", QEvent::MouseButtonPress, from);
        // Built by hand because Mouse sends its moves with no button held. No Sync follows the
        // move itself; the one after the release covers both.
        QMouseEvent move(QEvent::MouseMove, to, Surface("MainForm").mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&Surface("MainForm"), &move);
        Mouse("MainForm", QEvent::MouseButtonRelease, to);
    }
    void MoveOver(const Item& item) { Mouse("MainForm", QEvent::MouseMove, Middle(item)); }
    void MoveOverTable() { Mouse("MainForm", QEvent::MouseMove, BareTablePoint()); }
    // Sends the press alone, with no release, and sends it to the window rather than to its
    // surface.
    void Key(int qtKey) {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(&Window("MainForm"), &press);
        shell.Sync();
    }

    // A point of the table surface where no item lies: just above the middle of the table, between the seats.
    QPointF BareTablePoint() {
        // Tries a coarse grid from (300, 200), row by row in steps of 11 across and 7 down, and
        // takes the first point where hit testing finds no item. Searching keeps the tests
        // independent of where the controls happen to stand.
        const Form& main = table.Main();
        for (int y = 200; y < main.SurfacePixelHeight(); y += 7) {
            for (int x = 300; x < main.SurfacePixelWidth(); x += 11) {
                if (TopmostItemAt(main, x, y) == nullptr) return QPointF(x, y);
            }
        }
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and the caller goes on with the point (0, 0).
        ADD_FAILURE() << "no bare table";
        return {};
    }

    // Writes the PNG and returns it as read back from disk, so the checks see the same picture as
    // the person looking at the file. If the file cannot be loaded the image is null, which
    // ExpectControlsVisibleInside tests first.
    QImage Render(const std::string& form, const char* file) {
        const QString path = QDir::current().filePath(QString::fromLatin1(file));
        EXPECT_TRUE(shell.RenderFormToPng(form, path)) << path.toStdString();
        return QImage(path);
    }

    bool LeaveFrameSent() const {
        for (const FakeSocket::Bytes& write : table.fake.socket.Writes()) {
            // The size is compared first because it guards the two index reads after it; writes of
            // another length are passed over.
            if (write.size() == kFrameSize && write[offset::kType] == kLeave && write[offset::kParam15] == 0)
                return true;
        }
        return false;
    }
    // Searches everything recorded for the lobby and is content with one match, so it tells that
    // the minimise command was sent, not that it was the last message.
    bool LobbyMinimised() const {
        for (const auto& record : table.fake.lobby.Records()) {
            if (record.message.message == kWmSysCommand && record.message.first == kScMinimize) return true;
        }
        return false;
    }
    // The same search for the restore command; it too says nothing about order.
    bool LobbyRestored() const {
        for (const auto& record : table.fake.lobby.Records()) {
            if (record.message.message == kWmSysCommand && record.message.first == kScRestore) return true;
        }
        return false;
    }

    // The shell refers to the client's model and to the client itself, so the table must be
    // declared first: it is then built before the shell and destroyed after it.
    RoundTable table;
    Shell shell{table.client->model, *table.client};
};

// Within the edge smoothing of a glyph drawn in that colour.
bool Near(const QColor& a, const QColor& b) {
    // Adds up the differences of the three channels. Black against (40, 40, 39) gives 119 and is
    // near, against (40, 40, 40) it gives 120 and is not.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 120;
}

// Every visible control lies inside its window, and shows something there: a picture item differs from the
// background behind it, a text has ink that stands out from the ground it lies on. Controls with nothing to show (an
// empty caption or list, no picture) need only lie inside.
void ExpectControlsVisibleInside(const Form& form, const QImage& image) {
    // A fatal failure here leaves only this helper; the calling test runs on.
    ASSERT_FALSE(image.isNull());
    const QRect window(0, 0, image.width(), image.height());
    for (const Item& item : form.Items()) {
        if (!item.visible) continue;
        SCOPED_TRACE(item.name + "(" + std::to_string(item.index) + ")");
        const QRect box = PixelRectOf(item);
        EXPECT_TRUE(window.contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
        // What counts as empty depends on the kind: picture id 0, a list without entries, and for
        // every other kind an empty caption.
        const bool empty = item.kind == ItemKind::Picture ? item.pictureId == 0
                           : item.kind == ItemKind::List  ? item.entries.empty()
                                                          : item.caption.empty();
        if (empty) continue;
        int ink = 0;
        // The box's top-left pixel stands for the ground, so a picture has to vary within its box
        // to be counted: one in a single plain colour would yield no ink.
        const QColor back = image.pixelColor(box.topLeft());
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Text must differ clearly, so faint smoothing is not taken for ink: on white,
                // (220, 220, 220) is off by 105 and ignored, (210, 210, 210) by 135 and counted.
                // For other kinds the slightest difference counts.
                if (item.kind == ItemKind::Text ? !Near(pixel, back) : pixel != back) ++ink;
            }
        }
        EXPECT_GT(ink, 10) << "nothing of it shows";
    }
}

TEST_F(TableWindowsTest, TheExitDialogShowsItsQuestionItsWarningInARoundAndBothButtons) {
    // Escape works as a toggle: the first press opens the dialog and the second closes it. It has
    // to be closed before RoundActive is set, so that the third press opens it afresh with a round
    // running.
    Key(Qt::Key_Escape);
    ASSERT_TRUE(table.client->view.frmExit.visible);
    EXPECT_FALSE(table.client->view.ui.exit.Label2.visible) << "no warning between rounds";
    ExpectControlsVisibleInside(table.client->view.frmExit, Render("frmExit", "exit-dialog.png"));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(table.client->view.frmExit.visible);

    table.Table().RoundActive = true;
    Key(Qt::Key_Escape);
    EXPECT_TRUE(table.client->view.ui.exit.Label2.visible);
    ExpectControlsVisibleInside(table.client->view.frmExit, Render("frmExit", "exit-dialog-in-round.png"));
}

TEST_F(TableWindowsTest, ConfirmingTheExitSendsTheLeaveFrameAndGoesBackToTheLobby) {
    table.Table().Players[1].NickName = u"左边";
    // Opens the card of the player at position 1, so that the check below can tell that leaving
    // closes it.
    ShowPlayerInfo(table.client->view, table.client->table, 1);
    Key(Qt::Key_Escape);
    Click("frmExit", table.client->view.ui.exit.pbCloseMe);
    EXPECT_TRUE(LeaveFrameSent());
    EXPECT_TRUE(LobbyRestored());
    EXPECT_TRUE(table.Main().minimized);
    EXPECT_FALSE(table.client->view.frmExit.visible);
    EXPECT_FALSE(table.client->view.ui.Information.form.visible) << "no player card over the lobby";
    // Leaving takes the player to the lobby with the table minimised; the program itself keeps
    // running.
    EXPECT_FALSE(table.fake.desktop.ProgramEnded());
}

TEST_F(TableWindowsTest, CancellingTheExitKeepsThePlayerAtTheTable) {
    Key(Qt::Key_Escape);
    Click("frmExit", table.client->view.ui.exit.pbCancel);
    EXPECT_FALSE(table.client->view.frmExit.visible);
    EXPECT_FALSE(LeaveFrameSent());
    EXPECT_FALSE(table.Main().minimized);
}

TEST_F(TableWindowsTest, TheMessageWindowShowsALongNoticeWhollyAndItsOkGoesBackToTheLobby) {
    // Five lines: as long as a notice that still fits the window's text.
    const std::u16string notice =
        u"服务器即将维护，请稍后再来！本次维护约需三十分钟，维护期间无法进入游戏，给您带来不便敬请谅解。";
    ShowMessageWindow(table.client->view, notice);
    // The window was opened by a direct call and not through an event helper, so the shell has to
    // be synced by hand.
    shell.Sync();
    const Form& window = table.client->view.frmOtherExit;
    ASSERT_TRUE(window.visible);
    const QImage image = Render("frmOtherExit", "message-window.png");
    ExpectControlsVisibleInside(window, image);

    Click("frmOtherExit", table.client->view.ui.message.imgOK);
    EXPECT_FALSE(window.visible);
    EXPECT_TRUE(LobbyRestored());
    EXPECT_TRUE(table.Main().minimized);
}

TEST_F(TableWindowsTest, ButtonsShowTheirHoverPictureUnderTheMouseAndTheTableRestoresThem) {
    MainFormControls& ui = table.client->view.ui.main;
    const PictureIds& ids = table.client->view.pictureIds;
    // The mouse finds the topmost item at a point, so the bet button must be visible and in front
    // for the hover to land on it.
    table.Main().SetEnabled(ui.sendcoin, true);
    table.Main().SetVisible(ui.sendcoin, true);
    table.Main().BringToFront(ui.sendcoin);
    shell.Sync();
    struct Case {
        Item* item;
        int normal;
        int hover;
    };
    std::vector<Case> cases = {
        {&ui.sendcoin, kBetButtonPicture, kBetButtonHoverPicture},
        {&ui.imgword1, kPhraseButtonPictures[0], kPhraseButtonHoverPictures[0]},
        {&ui.imgword2, kPhraseButtonPictures[1], kPhraseButtonHoverPictures[1]},
    };
    // Before the first round button 2 shows its start pair.
    for (int i = 0; i < kActionButtonCount; ++i) {
        // The hover picture's id follows the normal one in ButtonPicId, so one index gives both.
        const int normal = ActionButtonPicture(i, true);
        cases.push_back({&ui.AnNiu[i], ids.ButtonPicId[normal], ids.ButtonPicId[normal + 1]});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->name + std::to_string(c.item->index));
        ASSERT_TRUE(c.item->visible);
        MoveOver(*c.item);
        EXPECT_EQ(c.item->pictureId, c.hover);
        // Leaving for bare table after every button makes each case start with no button under the
        // mouse and checks that the normal picture returns.
        MoveOverTable();
        EXPECT_EQ(c.item->pictureId, c.normal);
    }
}

TEST_F(TableWindowsTest, AFastDragOfTheBetKnobPastTheBarsEndReachesTheLargestBet) {
    table.Arrive(BettingOpenFrame(5000, 100, false));
    table.fake.time.Advance(200);
    shell.Sync();
    MainFormControls& ui = table.client->view.ui.main;
    ASSERT_TRUE(ui.move_img.visible);
    const Item& bar = ui.zhutiao_img;
    // The drag ends 150 past the bar's right end and 40 above its top, so the knob has to be held
    // to the bar. It stops with its right edge on the bar's end: on a bar ending at 300, a knob 20
    // wide stands at 280.
    Drag(Middle(ui.move_img), QPointF(bar.left + bar.width + 150, bar.top - 40));
    EXPECT_EQ(ui.Cash_other[0].caption, u"5000");
    EXPECT_DOUBLE_EQ(ui.move_img.left + ui.move_img.width, bar.left + bar.width);
}

TEST_F(TableWindowsTest, TheHideKeySendsTableAndLobbyDownAndARestoreLeavesHiddenMode) {
    Key(Qt::Key_F1);
    EXPECT_TRUE(LobbyMinimised());
    EXPECT_TRUE(table.Table().HiddenMode);
    EXPECT_TRUE(table.Main().minimized);
    // Checked on the Qt window as well as in the model, since the two are separate states which
    // Sync has to bring together.
    EXPECT_TRUE(Window("MainForm").isMinimized());

    // The player brings the table back from the task bar.
    Window("MainForm").showNormal();
    shell.Sync();
    EXPECT_FALSE(table.Main().minimized);
    EXPECT_FALSE(table.Table().HiddenMode);
    EXPECT_EQ(table.Table().CountdownDefault, 20);
}

TEST_F(TableWindowsTest, AWindowMinimisedFromOutsideIsKnownToTheTable) {
    // Acts on the Qt window behind the model's back; Sync is what carries the change into the
    // model.
    Window("MainForm").showMinimized();
    shell.Sync();
    EXPECT_TRUE(table.Main().minimized);
    // The next round brings it up again.
    table.Arrive(BankerCallFrame(RoundTable::SeatOf(1), 0));
    table.fake.time.Advance(200);
    shell.Sync();
    // Makes sure that the frame really began a round, without which the two checks below would say
    // nothing about it.
    ASSERT_TRUE(table.Table().RoundActive);
    EXPECT_FALSE(table.Main().minimized);
    EXPECT_FALSE(Window("MainForm").isMinimized());
}

TEST_F(TableWindowsTest, AfterARoundTheResultTheHistoryThePlayerCardAndThePromptShowEveryControl) {
    const char16_t* names[] = {u"自己", u"左边", u"对面", u"右边"};
    for (int p = 0; p < kPositions; ++p) table.Table().Players[p].NickName = names[p];
    // Called directly with a message read from a frame, so neither the socket nor the clock takes
    // part in starting this round.
    BankerCall(*table.client, table.client->view, table.client->table, table.client->pick, table.client->reconnect,
               *table.client->TimerDcard, *table.client->TimerShuffle,
               banker_call::Read(BankerCallFrame(RoundTable::SeatOf(1), 0)));
    round_result::Message result;
    for (int p = 0; p < kPositions; ++p) {
        round_result::Entry& entry = result.entries[static_cast<std::size_t>(p)];
        entry.seat = RoundTable::SeatOf(p);
        // Positions 0 and 2 win 1200 and 1800, positions 1 and 3 lose 1500 and 2100, so the result
        // window has both outcomes and four different amounts to show.
        entry.outcome = p % 2 == 0 ? round_result::kOutcomeWon : round_result::kOutcomeLost;
        entry.amount = 1200 + 300 * static_cast<std::uint64_t>(p);
    }
    Frame frame{};
    frame[offset::kType] = msg::kRoundResult;
    // The result is written into a frame and read back for SettleRound, so the round is settled
    // with values that have passed through the wire format.
    round_result::Write(frame, result);
    SettleRound(table.client->view, table.client->table, table.client->sounds, table.client->launch, table.client->gbk,
                table.client->ports.desktop, table.client->ports.history, round_result::Read(frame));
    shell.Sync();

    Form& window = table.client->view.ui.suanfen.form;
    ASSERT_TRUE(window.visible);
    ExpectControlsVisibleInside(window, Render("suanfen", "result-window.png"));

    ToggleHistoryBoard(table.client->view);
    shell.Sync();
    ASSERT_TRUE(table.client->view.ui.Hero.form.visible);
    ExpectControlsVisibleInside(table.client->view.ui.Hero.form, Render("Hero", "history-board.png"));

    ShowPlayerInfo(table.client->view, table.client->table, 1);
    shell.Sync();
    ASSERT_TRUE(table.client->view.ui.Information.form.visible);
    ExpectControlsVisibleInside(table.client->view.ui.Information.form, Render("Information", "information-card.png"));

    ShowPrompt(table.client->view, u"请选择三张牌组合成牛");
    shell.Sync();
    ExpectControlsVisibleInside(table.client->view.ui.ChuPai.form, Render("ChuPai", "bull-prompt.png"));
}

}  // namespace
}  // namespace tandrel
