/*
 * Tests both ways QtMessageBox presents a message: as one line on standard error when
 * TANDREL_HEADLESS is "1", and as a modal window when it is unset. CaptureStandardError points
 * descriptor 2 at a pipe while the box is shown, so both tests can check what was written. Show
 * blocks until the window is closed, so a timer started beforehand inspects the box and clicks OK.
 */
#include "platform/qt/qt_message_box.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <string>

#include "scoped_environment.h"

namespace tandrel {
namespace {

// Everything `action` writes to file descriptor 2.
std::string CaptureStandardError(const std::function<void()>& action) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return "pipe failed";
    }
    const int savedError = dup(2);
    dup2(pipeFds[1], 2);
    // Descriptor 2 is now the only write end. Once it is restored below, the read loop meets the
    // end of the pipe instead of waiting forever.
    close(pipeFds[1]);
    // Nothing is read until the action returns, so its output has to fit in the pipe's buffer.
    action();
    dup2(savedError, 2);
    close(savedError);
    std::string captured;
    char buffer[256];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        captured.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    return captured;
}

TEST(QtMessageBoxTest, HeadlessWritesOneUtf8LineToStandardError) {
    const ScopedEnvironment headless("TANDREL_HEADLESS", "1");
    QtMessageBox box;
    struct Case {
        std::u16string text;
        std::u16string title;
        std::string line;
    };
    // The title comes before the text, and an empty title still leaves its colon: "messagebox: :
    // plain".
    const Case cases[] = {
        {u"本游戏需从游戏大厅中启动！", u"警告", "messagebox: 警告: 本游戏需从游戏大厅中启动！\n"},
        {u"plain", u"", "messagebox: : plain\n"},
        {u"<b>not markup</b>", u"a: b", "messagebox: a: b: <b>not markup</b>\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CaptureStandardError([&] { box.Show(c.text, c.title); }), c.line);
    }
}

// Without the headless switch the box is modal and shows the server's text as it is, never as markup.
TEST(QtMessageBoxTest, ShowsAModalPlainTextBoxUntilOk) {
    const ScopedEnvironment headless("TANDREL_HEADLESS", nullptr);
    QString seenText;
    QString seenTitle;
    Qt::TextFormat seenFormat = Qt::AutoText;
    QObject context;
    QTimer closer;
    // The timer fires inside the event loop that Show runs, and keeps firing until a visible
    // message box turns up.
    QObject::connect(&closer, &QTimer::timeout, &context, [&] {
        QMessageBox* box = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && qobject_cast<QMessageBox*>(widget) != nullptr) {
                box = qobject_cast<QMessageBox*>(widget);
            }
        }
        if (box == nullptr) {
            return;
        }
        EXPECT_TRUE(box->isModal());
        // Stopped before the click, so that no later tick handles the box again.
        closer.stop();
        seenText = box->text();
        seenTitle = box->windowTitle();
        seenFormat = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    closer.start(10);
    const std::string written = CaptureStandardError([] { QtMessageBox().Show(u"<b>牛</b>", u"提示"); });
    EXPECT_EQ(seenText, QStringLiteral("<b>牛</b>"));
    EXPECT_EQ(seenTitle, QStringLiteral("提示"));
    EXPECT_EQ(seenFormat, Qt::PlainText);
    EXPECT_EQ(written.find("messagebox:"), std::string::npos);
}

}  // namespace
}  // namespace tandrel
