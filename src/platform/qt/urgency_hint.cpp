#include "platform/qt/urgency_hint.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace tandrel {

namespace {

// WM_HINTS is nine 32-bit fields, the flags first.
using WmHints = std::array<std::uint32_t, 9>;
constexpr std::uint32_t kUrgencyHint = 1u << 8;

struct FreeReply {
    void operator()(xcb_get_property_reply_t* reply) const { std::free(reply); }
};

}  // namespace

void SetUrgencyHint(QWidget& window, bool urgent) {
    // The offscreen platform may offer an X11 interface too, without a connection behind it.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr || x11->connection() == nullptr ||
        !window.isWindow() || !window.testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The other hints are Qt's (input, initial state, group leader): read, and written back as they were.
    WmHints hints{};
    const xcb_get_property_cookie_t asked =
        xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, hints.size());
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(
        xcb_get_property_reply(connection, asked, nullptr));
    if (reply != nullptr && reply->format == 32) {
        const auto bytes = static_cast<std::size_t>(std::max(0, xcb_get_property_value_length(reply.get())));
        std::memcpy(hints.data(), xcb_get_property_value(reply.get()), std::min(bytes, sizeof hints));
    }
    const std::uint32_t flags = urgent ? hints[0] | kUrgencyHint : hints[0] & ~kUrgencyHint;
    if (reply != nullptr && flags == hints[0]) return;
    hints[0] = flags;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, hints.size(),
                        hints.data());
    xcb_flush(connection);
}

}  // namespace tandrel
