// The display check before Qt starts, with the environment of each case and a Wayland compositor's socket played
// by a listening socket in a private runtime folder. An X server that answers is the X11 tests' (tests/x11_qt).
#include "platform/qt/display_check.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scoped_environment.h"

namespace tandrel {
namespace {

// A socket that takes connections, as a compositor's does.
class ListeningSocket {
public:
    // The steps are chained with &&, so a failed one skips the rest and leaves `listening_` false.
    // Nothing here calls accept: a client's connect succeeds as long as the backlog has room for
    // it.
    explicit ListeningSocket(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address was zeroed and the last byte is left out of the copy, so the path stays
        // zero-terminated.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        listening_ = fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                     listen(fd_, 4) == 0;
    }
    ~ListeningSocket() {
        if (fd_ >= 0) close(fd_);
    }
    // A copy would close the same descriptor a second time.
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    bool Listening() const { return listening_; }

private:
    int fd_;
    bool listening_ = false;
};

// One environment and the answer expected for it. A null variable is unset, while "" is set but
// empty; the second case requires both to be treated alike. No `reason` means that a platform Qt
// would try can start.
struct DisplayCase {
    const char* what;
    const char* qpaPlatform;  // null: unset
    const char* display;
    const char* waylandDisplay;
    const char* platformArgument;
    const char* displayArgument;
    std::optional<std::string> reason;
};

TEST(NoDisplayReasonTest, SaysWhyNoPlatformQtWouldTryAnswers) {
    // Declared before the socket and so destroyed after it: the folder with the socket file goes
    // once the descriptor is closed.
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const std::string folder = runtime.path().toStdString();
    ListeningSocket compositor(folder + "/wayland-up");
    ASSERT_TRUE(compositor.Listening());
    // Named strings, because the cases keep only the pointers from c_str(), which must stay valid
    // through the loop.
    const std::string absolute = folder + "/wayland-up";
    const std::string absoluteDown = folder + "/wayland-down";

    // Nothing is expected to answer at the high display numbers or at any socket but wayland-up.
    // With no platform named, X11 is reported before Wayland; with a list, the reasons follow its
    // order. In the last case wayland-egl fails at the same socket as wayland, and that reason is
    // given once. The -platform argument wins over QT_QPA_PLATFORM: "minimal" over "xcb" needs no
    // display. In "xcb:nograb" the part after the colon does not belong to the platform's name.
    const DisplayCase cases[] = {
        {"nothing at all", nullptr, nullptr, nullptr, "", "", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"empty is unset", "", "", "", "", "", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"no X server", nullptr, ":29999", nullptr, "", "", "no X server answers at DISPLAY :29999"},
        {"the compositor answers", nullptr, nullptr, "wayland-up", "", "", std::nullopt},
        {"the compositor answers where X does not", nullptr, ":29999", "wayland-up", "", "", std::nullopt},
        {"neither answers", nullptr, ":29999", "wayland-down", "", "",
         "no X server answers at DISPLAY :29999 and no Wayland compositor answers at WAYLAND_DISPLAY wayland-down"},
        {"offscreen needs no display", "offscreen", nullptr, nullptr, "", "", std::nullopt},
        {"nor does the -platform argument's", "xcb", nullptr, nullptr, "minimal", "", std::nullopt},
        {"X11 asked for without DISPLAY", "xcb", nullptr, "wayland-up", "", "", "DISPLAY is not set"},
        {"the -display argument goes before DISPLAY", "xcb", ":1", nullptr, "", ":29998",
         "no X server answers at DISPLAY :29998"},
        {"Wayland asked for", "wayland", ":29999", "wayland-up", "", "", std::nullopt},
        {"Wayland's default socket", "wayland-egl", nullptr, nullptr, "", "",
         "no Wayland compositor answers at WAYLAND_DISPLAY wayland-0"},
        {"a socket by its whole path", "wayland", nullptr, absolute.c_str(), "", "", std::nullopt},
        {"a list tried in order", "xcb;wayland", ":29999", "wayland-up", "", "", std::nullopt},
        {"a list that ends in a platform without a display", nullptr, nullptr, nullptr, "xcb:nograb;offscreen", "",
         std::nullopt},
        {"a list of which none answers", "wayland;xcb;wayland-egl", ":29999", absoluteDown.c_str(), "", "",
         "no Wayland compositor answers at WAYLAND_DISPLAY " + absoluteDown +
             " and no X server answers at DISPLAY :29999"},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.what);
        // All the variables are set or unset for each case, so that the session the tests are run
        // from does not show through.
        const ScopedEnvironment runtimeFolder("XDG_RUNTIME_DIR", folder.c_str());
        // WAYLAND_SOCKET hands a client an already open connection, which would bypass the socket
        // name under test.
        const ScopedEnvironment handedOver("WAYLAND_SOCKET", nullptr);
        const ScopedEnvironment platform("QT_QPA_PLATFORM", c.qpaPlatform);
        const ScopedEnvironment display("DISPLAY", c.display);
        const ScopedEnvironment wayland("WAYLAND_DISPLAY", c.waylandDisplay);
        EXPECT_EQ(NoDisplayReason(c.platformArgument, c.displayArgument), c.reason);
    }
}

}  // namespace
}  // namespace tandrel
