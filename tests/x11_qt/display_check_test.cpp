// The display check before Qt starts, on the private X server this test program runs on, and on a second one that
// has no other client.
#include "platform/qt/display_check.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "private_x_server.h"

namespace tandrel {
namespace {

TEST(NoDisplayReasonOnX11, AnXServerThatAnswersIsADisplay) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const std::string display = qEnvironmentVariable("DISPLAY").toStdString();
    EXPECT_EQ(NoDisplayReason("", ""), std::nullopt);
    EXPECT_EQ(NoDisplayReason("xcb", display), std::nullopt);
    EXPECT_EQ(NoDisplayReason("wayland;xcb", ""), std::nullopt) << "the list goes on to X11";
    EXPECT_EQ(NoDisplayReason("xcb", ":29999"), "no X server answers at DISPLAY :29999") << "-display goes first";
    ReleaseDisplayCheck();
}

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

Connection Connect(const std::string& display) {
    return Connection(xcb_connect(display.c_str(), nullptr), &xcb_disconnect);
}

xcb_window_t Root(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The root window's WM_NAME, which the server forgets when it resets.
std::string RootName(const std::string& display) {
    const Connection connection = Connect(display);
    if (xcb_connection_has_error(connection.get()) != 0) return "no connection";
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection.get(), 0, Root(connection.get()), XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 64);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection.get(), cookie, nullptr), &std::free);
    if (!reply) return "no reply";
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// An X server resets when its last client leaves and refuses the connections made while it does: the check's own
// connection, closed at once, made Qt's connection right after it fail now and then on a server with no other
// client. The check keeps its connection until it is released, so the server does not reset in between.
TEST(NoDisplayReasonOnX11, TheCheckHoldsItsConnectionSoThatAServerWithoutClientsDoesNotReset) {
    const x11_test::PrivateXServer server;
    ASSERT_FALSE(server.Display().empty());
    {
        const Connection setter = Connect(server.Display());
        ASSERT_EQ(xcb_connection_has_error(setter.get()), 0);
        constexpr char kName[] = "kept";
        xcb_change_property(setter.get(), XCB_PROP_MODE_REPLACE, Root(setter.get()), XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
                            8, std::strlen(kName), kName);
        xcb_flush(setter.get());
        ASSERT_EQ(NoDisplayReason("xcb", server.Display()), std::nullopt);
    }
    // The setter has left; the check's connection is the server's only client.
    EXPECT_EQ(RootName(server.Display()), "kept");
    ReleaseDisplayCheck();
}

}  // namespace
}  // namespace tandrel
