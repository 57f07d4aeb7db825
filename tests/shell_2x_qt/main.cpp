// The shell's tests on a screen of 200 %: the same set-up as the shell tests, with Qt told to scale by two before
// it starts, so the density never depends on the environment the tests were started in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

#include "platform/qt/picture_source.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const QString dist =
        qEnvironmentVariableIsSet("TANDREL_DIST") ? qEnvironmentVariable("TANDREL_DIST") : QStringLiteral("build/dist");
    tandrel::RegisterDoubleSizePictures(dist + QStringLiteral("/qorv"));
    return RUN_ALL_TESTS();
}
