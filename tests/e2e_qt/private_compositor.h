// A private Wayland compositor (weston on its headless backend, drawing with its software renderer) for the tests
// that look at the real program as a Wayland client: screenshots (weston-screenshooter) and the places of the
// compositor's views (weston-debug's scene graph), both through weston's debug protocol, which this compositor alone
// offers. No X server is started: what the program shows there, it shows as a pure Wayland client. The compositor
// stops with the object.
#pragma once

#include <QImage>
#include <QRect>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "e2e_environment.h"

namespace tandrel::e2e {

class PrivateCompositor {
public:
    PrivateCompositor(int width, int height);

    // The path of the compositor's socket once it takes clients (what WAYLAND_DISPLAY names); empty without weston.
    const std::string& Socket() const { return socket_; }
    // The whole output; a null image when it could not be taken.
    QImage Screenshot();
    // The places on the output of the views of the surfaces the process `pid` made, in the compositor's order.
    std::vector<QRect> ViewsOf(int pid);
    // What weston-debug printed of the scene graph, for a failure message.
    std::string SceneGraph();
    // What the compositor logged.
    std::string Diagnostics();

private:
    std::optional<std::string> Run(const std::string& command);

    TempFolder runtime_{"tandrel-wayland"};
    TempFolder shots_{"tandrel-wayland-shots"};
    std::optional<ChildProcess> server_;
    std::string socket_;
};

}  // namespace tandrel::e2e
