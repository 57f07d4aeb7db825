// A private sway (a tiling Wayland compositor on wlroots' headless backend, drawing with its software renderer) for
// the tests that need what weston 10 lacks: the xdg-activation protocol, by which a Wayland client asks for the
// player's attention. sway marks such a window urgent, which its tree (swaymsg -t get_tree) shows. sway refuses to
// run as root; a root test runs it as the user nobody. The compositor stops with the object.
#pragma once

#include <optional>
#include <string>

#include "child_process.h"
#include "e2e_environment.h"

namespace tandrel::e2e {

class PrivateSway {
public:
    PrivateSway();

    // The path of the compositor's socket once it takes clients; empty without sway.
    const std::string& Socket() const { return socket_; }
    // Whether a window of the process `pid` shows on the screen; whether it has the focus; whether it is urgent.
    bool Shows(int pid) { return Has(pid, nullptr); }
    bool Focused(int pid) { return Has(pid, "focused"); }
    bool Urgent(int pid) { return Has(pid, "urgent"); }
    // Runs a sway command (swaymsg); whether sway took it.
    bool Command(const std::string& command);
    // The tree and the log, for a failure message.
    std::string Diagnostics();

private:
    // Whether the tree holds a window of `pid` whose `flag` is true (any window of it, for no flag).
    bool Has(int pid, const char* flag);
    std::optional<std::string> Tree();

    TempFolder runtime_{"tandrel-sway"};
    std::optional<ChildProcess> server_;
    std::string socket_;
    std::string ipc_;
};

}  // namespace tandrel::e2e
