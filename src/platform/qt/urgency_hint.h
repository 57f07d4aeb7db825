// The urgency hint of an X11 window (the UrgencyHint flag of its WM_HINTS), by which window managers flash the
// window's task-bar entry. QApplication::alert asks only through the window manager's newer protocol
// (_NET_WM_STATE_DEMANDS_ATTENTION); window managers that go by the older hint see a request for attention only
// here. Nothing happens on other platforms, for a window not yet shown, or for a part of another window.
#pragma once

class QWidget;

namespace tandrel {

void SetUrgencyHint(QWidget& window, bool urgent);

}  // namespace tandrel
