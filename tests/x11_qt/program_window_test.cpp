// The real program's window on X11 carries what the desktop needs to match it with its entry and show its icon: the
// window class of the desktop entry (StartupWMClass=tandrel) and the program's icon.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

namespace tandrel {
namespace {

QString Xprop(const QStringList& arguments) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), arguments);
    xprop.waitForFinished();
    return xprop.exitCode() == 0 ? QString::fromLocal8Bit(xprop.readAllStandardOutput()) : QString();
}

TEST(ProgramWindowOnX11, CarriesTheDesktopEntrysWindowClassAndTheIcon) {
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

    const QStringList window = {QStringLiteral("-name"), QStringLiteral("qorv")};
    QString windowClass;
    QDeadlineTimer deadline(20000);
    while (windowClass.isEmpty() && !deadline.hasExpired() && client.state() == QProcess::Running) {
        QThread::msleep(50);
        windowClass = Xprop(window + QStringList{QStringLiteral("WM_CLASS")});
    }
    EXPECT_EQ(windowClass.trimmed(), QStringLiteral("WM_CLASS(STRING) = \"tandrel\", \"tandrel\""))
        << client.readAllStandardError().toStdString();
    // Every size the task bars and title bars use.
    const QString icon = Xprop(window + QStringList{QStringLiteral("_NET_WM_ICON")});
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        EXPECT_TRUE(icon.contains(QStringLiteral("Icon (%1 x %1)").arg(size))) << size;
    }
    client.kill();
    client.waitForFinished();
}

}  // namespace
}  // namespace tandrel
