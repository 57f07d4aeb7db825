// Calling the player back on Wayland, where Qt 6.4's QApplication::alert does nothing and there is no urgency hint.
// The compositor is asked to activate the window through the xdg-activation protocol, with an activation token that
// the program asks for its own window and without the serial of any input event: such a request is not the
// player's, so the compositor does not hand the window the focus but shows that it asks for attention (GNOME's
// "is ready" notice, the urgent state of KDE's task bar and of sway). The request goes over Qt's own connection to
// the compositor, on an event queue of its own, so Qt's events are left to Qt.
#pragma once

class QWindow;

namespace tandrel {

// Whether the compositor was asked: not on another platform, for a window not yet shown, or where the compositor
// offers no xdg-activation (weston 10).
bool AskWaylandAttention(QWindow& window);

}  // namespace tandrel
