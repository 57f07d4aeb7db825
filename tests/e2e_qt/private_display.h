// A private X server (Xvfb) for the tests that look at the real program's windows, with the X tools that read it
// back and drive the mouse: screenshots (import), window places and the list of windows (xwininfo), clicks
// (xdotool). The server stops with the object.
#pragma once

#include <QImage>
#include <QPoint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "child_process.h"
#include "e2e_environment.h"

namespace tandrel::e2e {

class PrivateDisplay {
public:
    PrivateDisplay(int width, int height);

    // ":N" once the server takes clients; empty without Xvfb or the X tools.
    const std::string& Name() const { return name_; }
    // The environment entry that sends a program to this display.
    std::string Variable() const { return "DISPLAY=" + name_; }

    // The whole screen; a null image when it could not be taken.
    QImage Screenshot();
    // The top-left corner of the window with this title, on the screen.
    std::optional<QPoint> WindowOrigin(const std::string& title);
    // The ids of the windows directly on the root window that are shown: a window any program opens shows up here,
    // one that a program only makes and keeps hidden does not.
    std::set<std::string> ShownWindows();
    bool Click(QPoint at);
    bool RightClick(QPoint at);
    // Presses and releases one key (an X key name such as "Escape") in the window that has the keyboard.
    bool PressKey(const std::string& key);
    // Runs xdotool with these arguments on this display: what it wrote, or nothing when it failed (a search that
    // finds no window fails too).
    std::optional<std::string> Xdotool(const std::vector<std::string>& arguments) { return Run("xdotool", arguments); }
    // The ids the xdotool search with these arguments found, in its order.
    std::vector<std::string> FindWindows(const std::vector<std::string>& searchArguments);

private:
    // What an X tool wrote on its standard output, when it ended well.
    std::optional<std::string> Run(const std::string& tool, const std::vector<std::string>& arguments);

    std::optional<ChildProcess> server_;
    std::string name_;
    TempFolder shots_{"tandrel-shots"};
};

// The program of that name on the PATH; empty when there is none.
std::string FindProgram(const std::string& name);

}  // namespace tandrel::e2e
