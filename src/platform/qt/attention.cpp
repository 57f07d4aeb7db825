#include "platform/qt/attention.h"

#include <QApplication>

#include "platform/qt/urgency_hint.h"

namespace tandrel {

bool NeedsAttention(std::uint64_t requested, std::uint64_t answered, bool windowActive) {
    return requested > answered && !windowActive;
}

AttentionCall WindowSystemAttention() {
    return [](QWidget& window) {
        // A duration of 0: until the player activates the window, which takes the urgency hint off again.
        QApplication::alert(&window, 0);
        SetUrgencyHint(window, true);
    };
}

}  // namespace tandrel
