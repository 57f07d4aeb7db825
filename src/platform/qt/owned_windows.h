// Where the windows that a form owns (the bubbles, the result window, the chat and phrase windows, the dialogs over
// the table) stand. The core places them in screen pixels, each relative to the table window's place. An X11 window
// manager puts a top-level window where the program asks; a Wayland compositor puts it where it likes and offers no
// window opacity, so there an owned window is drawn inside its owner's window instead, at the same place relative to
// it, see-through by alpha.
#pragma once

#include <QString>

namespace tandrel {

enum class OwnedWindows {
    // Tool windows of their own, above the owner and placed on the screen.
    TopLevel,
    // Parts of the owner's window, stacked over its surface.
    InsideOwner,
};

// For the platform that Qt runs on, by its name (QGuiApplication::platformName()): inside the owner on Wayland
// ("wayland", "wayland-egl", ...), top-level windows everywhere else.
OwnedWindows OwnedWindowsFor(const QString& platformName);

}  // namespace tandrel
