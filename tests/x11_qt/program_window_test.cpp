// The real program's window on X11 carries what the desktop needs to match it with its entry and show it: the
// window class of the desktop entry (StartupWMClass=tandrel), the program's icon, and the table's caption as the
// title that task bars and window switchers show; the lobby still reaches the window by the name it always used.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <string>

#include "platform/winmsg/connection.h"
#include "platform/winmsg/socket_paths.h"

namespace tandrel {
namespace {

// What an X tool printed, when it ended well.
QString RunTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished();
    return process.exitCode() == 0 ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
}

QString Xprop(const QStringList& arguments) { return RunTool(QStringLiteral("xprop"), arguments); }

TEST(ProgramWindowOnX11, CarriesTheDesktopEntrysWindowClassTheIconAndTheTablesCaption) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("TANDREL_HEADLESS"), QStringLiteral("1"));
    QProcess client;
    client.setProcessEnvironment(environment);
    // Proxy type 3 starts no connection: the table just opens.
    client.start(qEnvironmentVariable("TANDREL_DIST", QStringLiteral("build/dist")) + QStringLiteral("/qorv/tandrel"),
                 {QStringLiteral("ann$k3y$127.0.0.1$8001$Room 1$3$$0$$$0$Wexo山庄$Cap$$$")});
    ASSERT_TRUE(client.waitForStarted());

    // Found by the title task bars and window switchers show.
    const QString caption = QString::fromUtf8("Wexo游戏--Tandrel");
    QString id;
    QDeadlineTimer deadline(20000);
    while (id.isEmpty() && !deadline.hasExpired() && client.state() == QProcess::Running) {
        QThread::msleep(50);
        id = RunTool(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^%1$").arg(caption)})
                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                 .value(0);
    }
    ASSERT_FALSE(id.isEmpty()) << client.readAllStandardError().toStdString();
    const QStringList window = {QStringLiteral("-id"), id};
    EXPECT_EQ(RunTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id}).trimmed(), caption);
    EXPECT_EQ(Xprop(window + QStringList{QStringLiteral("_NET_WM_NAME")}).trimmed(),
              QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"%1\"").arg(caption));
    EXPECT_EQ(Xprop(window + QStringList{QStringLiteral("WM_CLASS")}).trimmed(),
              QStringLiteral("WM_CLASS(STRING) = \"tandrel\", \"tandrel\""));
    // Every size the task bars and title bars use.
    const QString icon = Xprop(window + QStringList{QStringLiteral("_NET_WM_ICON")});
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        EXPECT_TRUE(icon.contains(QStringLiteral("Icon (%1 x %1)").arg(size))) << size;
    }
    EXPECT_TRUE(RunTool(QStringLiteral("xdotool"),
                        {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^qorv$")})
                    .isEmpty())
        << "no window of the link's name";
    EXPECT_TRUE(winmsg::WindowExists("qorv", winmsg::FolderUnder(runtime.path().toStdString())))
        << "the lobby link's name";
    // Ended as a desktop session ends it.
    client.terminate();
    ASSERT_TRUE(client.waitForFinished(5000));
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0);
}

}  // namespace
}  // namespace tandrel
