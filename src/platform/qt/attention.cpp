#include "platform/qt/attention.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "platform/qt/urgency_hint.h"
#include "platform/qt/wayland_attention.h"

namespace tandrel {

bool NeedsAttention(std::uint64_t requested, std::uint64_t answered, bool windowActive) {
    return requested > answered && !windowActive;
}

AttentionCall WindowSystemAttention() {
    return [](QWidget& window) {
        // A duration of 0: until the player activates the window, which takes the urgency hint off again.
        QApplication::alert(&window, 0);
        SetUrgencyHint(window, true);
        if (QWindow* handle = window.windowHandle()) AskWaylandAttention(*handle);
    };
}

}  // namespace tandrel
