// Calling the player back: when the core asks for attention on a form, its window asks the window system to draw
// the player to it (the urgency hint: the task-bar entry flashes until the player comes), unless it is the active
// window already, where the player is looking anyway.
#pragma once

#include <cstdint>
#include <functional>

class QWidget;

namespace tandrel {

// Whether a window that has answered `answered` of its form's attention requests asks for attention now that the
// form has made `requested`.
bool NeedsAttention(std::uint64_t requested, std::uint64_t answered, bool windowActive);

// How a window asks for attention.
using AttentionCall = std::function<void(QWidget& window)>;

// The window system's way: QApplication::alert and the urgency hint, which hold until the window is activated; on
// Wayland, a request for activation that the compositor shows as a call for attention.
AttentionCall WindowSystemAttention();

}  // namespace tandrel
