/*
 * Shows a message in a box or on standard error, choosing anew at each call.
 */
#include "platform/qt/qt_message_box.h"

#include <QMessageBox>
#include <QString>
#include <cstdio>

namespace tandrel {

void QtMessageBox::Show(const std::u16string& text, const std::u16string& title) {
    const QString qtText = QString::fromStdU16String(text);
    const QString qtTitle = QString::fromStdU16String(title);
    if (qEnvironmentVariable("TANDREL_HEADLESS") == QLatin1String("1")) {
        const QByteArray line = ("messagebox: " + qtTitle + ": " + qtText + '\n').toUtf8();
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
        std::fflush(stderr);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, qtTitle, qtText, QMessageBox::Ok);
    // Otherwise Qt would guess the format and could render "<b>hi</b>" as bold.
    box.setTextFormat(Qt::PlainText);
    // exec runs a nested event loop, so timers and sockets still fire before Show returns.
    box.exec();
}

}  // namespace tandrel
