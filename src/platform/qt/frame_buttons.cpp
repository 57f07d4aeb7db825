/*
 * Works the looks of the two frame buttons with normal_ as a latch: the first hover clears it, and
 * a move over the drag strip or bare frame sets it again and resets both looks.
 */
#include "platform/qt/frame_buttons.h"

namespace tandrel {

FrameButtonLook& FrameButtons::LookOf(FramePart button) {
    return button == FramePart::Minimise ? looks_.minimise : looks_.close;
}

void FrameButtons::Move(FramePart part) {
    if (IsButton(part)) {
        if (!normal_) return;
        LookOf(part) = FrameButtonLook::Hover;
        normal_ = false;
    } else if (part != FramePart::None && !normal_) {
        looks_ = FrameLooks{};
        normal_ = true;
    }
}

FrameAction FrameButtons::Press(FramePart part, int button) {
    if (IsButton(part)) {
        LookOf(part) = FrameButtonLook::Pressed;
    } else if (part == FramePart::DragStrip && button == 1) {
        return FrameAction::Drag;
    }
    return FrameAction::None;
}

FrameAction FrameButtons::Release(FramePart pressed, FramePart now, int button) {
    if (!IsButton(pressed)) return FrameAction::None;
    // Set before the click test, so a release away from the button leaves it in its hover look
    // too.
    LookOf(pressed) = FrameButtonLook::Hover;
    if (now != pressed || button != 1) return FrameAction::None;
    return pressed == FramePart::Minimise ? FrameAction::Minimise : FrameAction::Close;
}

}  // namespace tandrel
