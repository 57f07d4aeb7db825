// The shell on a real X server, so that what the window system is told can be read back with xprop. The tests run
// in a private Xvfb; an X server that does not come up fails them. Listing them needs no server.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "private_x_server.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    const tandrel::x11_test::PrivateXServer server;
    if (server.Display().empty()) {
        std::fputs("the private X server did not come up (scripts/bootstrap installs Xvfb)\n", stderr);
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", server.Display().c_str());
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
