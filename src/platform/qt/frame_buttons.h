// The minimise and close buttons on the skinned main window's frame: which of its three pictures each button
// shows, and what a press, a release or a mouse move on the frame does. A picture is not told when the mouse
// leaves it, so a button keeps its hover picture until the mouse crosses the drag strip or the bare frame; and
// while one button shows its hover picture, the other does not take its own.
#pragma once

namespace tandrel {

enum class FrameButtonLook { Normal, Hover, Pressed };

// What lies under the mouse; None is anywhere off the frame, such as the table surface.
enum class FramePart { None, Minimise, Close, DragStrip, Background };

struct FrameLooks {
    FrameButtonLook minimise = FrameButtonLook::Normal;
    FrameButtonLook close = FrameButtonLook::Normal;

    bool operator==(const FrameLooks&) const = default;
};

enum class FrameAction { None, Minimise, Close, Drag };

// The pointing hand shows over the two buttons, as over the table's own buttons; the rest of the frame shows the
// arrow.
inline bool HandCursorOver(FramePart part) { return part == FramePart::Minimise || part == FramePart::Close; }

class FrameButtons {
public:
    const FrameLooks& Looks() const { return looks_; }

    void Move(FramePart part);
    // Buttons are 1 left, 2 right, 4 middle. Only the left button drags or clicks.
    FrameAction Press(FramePart part, int button);
    // The release goes to the part that had the press; it clicks when the mouse is still on that part.
    FrameAction Release(FramePart pressed, FramePart now, int button);

private:
    static bool IsButton(FramePart part) { return part == FramePart::Minimise || part == FramePart::Close; }
    FrameButtonLook& LookOf(FramePart button);

    FrameLooks looks_;
    // Both buttons are known to show their normal pictures.
    bool normal_ = true;
};

}  // namespace tandrel
