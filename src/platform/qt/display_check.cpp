#include "platform/qt/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tandrel {

namespace {

// The compositor's socket where WAYLAND_DISPLAY does not name one.
constexpr char kDefaultWaylandDisplay[] = "wayland-0";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The connection the check made to an X server that answered, held until Qt has its own: an X server with no other
// client resets itself when its last client leaves and refuses the connections made meanwhile, so the check leaving
// at once could make Qt's connection, a moment later, fail.
class HeldConnection {
public:
    ~HeldConnection() { Hold(nullptr); }
    void Hold(xcb_connection_t* connection) {
        if (connection_ != nullptr) xcb_disconnect(connection_);
        connection_ = connection;
    }

private:
    xcb_connection_t* connection_ = nullptr;
};

HeldConnection held;

bool XServerAnswers(const std::string& display) {
    if (display.empty()) return false;
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return false;
    }
    held.Hold(connection);
    return true;
}

// A name without a slash lies in the runtime folder.
bool WaylandAnswers(const std::string& display) {
    if (!Environment("WAYLAND_SOCKET").empty()) return true;  // handed over already connected
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    if (!display.starts_with('/') && runtime.empty()) return false;
    const std::string path = display.starts_with('/') ? display : runtime + "/" + display;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answers;
}

struct Displays {
    std::string x;
    std::string wayland;

    std::optional<std::string> WhyNoX() const {
        if (x.empty()) return "DISPLAY is not set";
        if (XServerAnswers(x)) return std::nullopt;
        return "no X server answers at DISPLAY " + x;
    }
    std::optional<std::string> WhyNoWayland() const {
        const std::string name = wayland.empty() ? kDefaultWaylandDisplay : wayland;
        if (WaylandAnswers(name)) return std::nullopt;
        return "no Wayland compositor answers at WAYLAND_DISPLAY " + name;
    }
};

// The reasons of the platforms tried, each once; nothing as soon as one answers, or when none was tried.
std::optional<std::string> Joined(const std::vector<std::optional<std::string>>& reasons) {
    if (reasons.empty()) return std::nullopt;
    std::vector<std::string> distinct;
    for (const std::optional<std::string>& reason : reasons) {
        if (!reason) return std::nullopt;
        if (std::ranges::find(distinct, *reason) == distinct.end()) distinct.push_back(*reason);
    }
    std::string joined;
    for (const std::string& reason : distinct) joined += (joined.empty() ? "" : " and ") + reason;
    return joined;
}

}  // namespace

std::optional<std::string> NoDisplayReason(std::string_view platform, std::string_view display) {
    const std::string platforms = !platform.empty() ? std::string(platform) : Environment("QT_QPA_PLATFORM");
    const Displays displays{!display.empty() ? std::string(display) : Environment("DISPLAY"),
                            Environment("WAYLAND_DISPLAY")};
    if (platforms.empty()) {
        // Qt's own choice: X11, Wayland first where WAYLAND_DISPLAY is set.
        if (displays.x.empty() && displays.wayland.empty()) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
        std::vector<std::optional<std::string>> reasons;
        if (!displays.x.empty()) reasons.push_back(displays.WhyNoX());
        if (!displays.wayland.empty()) reasons.push_back(displays.WhyNoWayland());
        return Joined(reasons);
    }
    // A list such as "wayland;xcb" is tried in order; each name may carry options after a colon.
    std::vector<std::optional<std::string>> reasons;
    std::string_view rest = platforms;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(';'), rest.size());
        const std::string_view entry = rest.substr(0, end);
        rest = rest.substr(std::min(end + 1, rest.size()));
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (name.empty()) continue;
        if (name == "xcb") {
            reasons.push_back(displays.WhyNoX());
        } else if (name.starts_with("wayland")) {
            reasons.push_back(displays.WhyNoWayland());
        } else {
            return std::nullopt;
        }
    }
    return Joined(reasons);
}

void ReleaseDisplayCheck() { held.Hold(nullptr); }

}  // namespace tandrel
