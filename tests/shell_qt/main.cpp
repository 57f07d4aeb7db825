// Shell tests need a QApplication; they run on the offscreen platform unless told otherwise, also when the test
// list is read without the test environment. Like the program, they register the double-size pictures from the
// program's folder in the runnable tree.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

#include "platform/qt/picture_source.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const QString dist = qEnvironmentVariableIsSet("TANDREL_DIST") ? qEnvironmentVariable("TANDREL_DIST")
                                                                   : QStringLiteral("build/dist");
    tandrel::RegisterDoubleSizePictures(dist + QStringLiteral("/qorv"));
    return RUN_ALL_TESTS();
}
