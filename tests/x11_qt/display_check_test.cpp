// The display check before Qt starts, on the private X server this test program runs on.
#include "platform/qt/display_check.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <optional>
#include <string>

namespace tandrel {
namespace {

TEST(NoDisplayReasonOnX11, AnXServerThatAnswersIsADisplay) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const std::string display = qEnvironmentVariable("DISPLAY").toStdString();
    EXPECT_EQ(NoDisplayReason("", ""), std::nullopt);
    EXPECT_EQ(NoDisplayReason("xcb", display), std::nullopt);
    EXPECT_EQ(NoDisplayReason("wayland;xcb", ""), std::nullopt) << "the list goes on to X11";
    EXPECT_EQ(NoDisplayReason("xcb", ":29999"), "no X server answers at DISPLAY :29999") << "-display goes first";
}

}  // namespace
}  // namespace tandrel
