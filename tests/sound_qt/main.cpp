// The sound adapter's tests need a QApplication, on the offscreen platform unless told otherwise, and a sound
// server of their own.
#include <gtest/gtest.h>

#include <QApplication>

#include "sound_server_environment.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ::testing::AddGlobalTestEnvironment(new tandrel::SoundServerEnvironment);
    return RUN_ALL_TESTS();
}
