/*
 * Sends one activation request over the connection Qt already holds, blocking for up to two round
 * trips: the first collects the registry's globals, the second the token. The registry, the
 * activation object and the token request descend from a display wrapper set to a private queue,
 * so they inherit that queue and have to be destroyed before it. The listeners write their results
 * through data pointers into local variables of the function waiting in the round trip.
 */
#include "platform/qt/wayland_attention.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/qt/platform_name.h"
#include "xdg-activation-v1-client-protocol.h"

namespace tandrel {

namespace {

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
    if (std::strcmp(interface, xdg_activation_v1_interface.name) != 0) return;
    *static_cast<xdg_activation_v1**>(data) =
        static_cast<xdg_activation_v1*>(wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
}

// libwayland aborts on an event whose listener entry is null, so the removal event needs a handler
// even with nothing to do.
void OnGlobalRemoved(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemoved};

// The token text lasts only as long as the event, so it is copied into the waiting caller's
// string.
void OnToken(void* data, xdg_activation_token_v1*, const char* token) { *static_cast<std::string*>(data) = token; }

const xdg_activation_token_v1_listener kTokenListener{OnToken};

// Asks for a token for `surface` and hands it back with the request to activate the surface.
bool Activate(wl_display* display, wl_event_queue* queue, xdg_activation_v1* activation, wl_surface* surface) {
    xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(activation);
    std::string token;
    xdg_activation_token_v1_add_listener(request, &kTokenListener, &token);
    xdg_activation_token_v1_set_surface(request, surface);
    const QByteArray appId = QGuiApplication::desktopFileName().toUtf8();
    if (!appId.isEmpty()) xdg_activation_token_v1_set_app_id(request, appId.constData());
    // The commit ends the set-up of the token: surface and application id have to be set before
    // it.
    xdg_activation_token_v1_commit(request);
    // The compositor answers the commit with the token in the same round trip.
    if (wl_display_roundtrip_queue(display, queue) >= 0 && !token.empty()) {
        xdg_activation_v1_activate(activation, token.c_str(), surface);
    }
    xdg_activation_token_v1_destroy(request);
    return !token.empty();
}

}  // namespace

bool AskWaylandAttention(QWindow& window) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!IsWaylandPlatform(QGuiApplication::platformName()) || native == nullptr || window.handle() == nullptr) {
        return false;
    }
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", &window));
    if (display == nullptr || surface == nullptr) return false;
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* ownDisplay = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    // The queue is set on the wrapper before the registry is requested, so the registry's first
    // events cannot land on Qt's queue.
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(ownDisplay), queue);
    wl_registry* registry = wl_display_get_registry(ownDisplay);
    xdg_activation_v1* activation = nullptr;
    wl_registry_add_listener(registry, &kRegistryListener, &activation);
    bool asked = false;
    if (wl_display_roundtrip_queue(display, queue) >= 0 && activation != nullptr) {
        asked = Activate(display, queue, activation, surface);
    }
    if (activation != nullptr) xdg_activation_v1_destroy(activation);
    wl_registry_destroy(registry);
    // No round trip follows the activation, so this flush is what sends it.
    wl_display_flush(display);
    wl_proxy_wrapper_destroy(ownDisplay);
    wl_event_queue_destroy(queue);
    return asked;
}

}  // namespace tandrel
