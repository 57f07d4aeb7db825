/*
 * Runs scripted mouse sequences against FrameButtons and compares, after every step, both the
 * button looks and the action the call returned. A case is a list of steps replayed on one object,
 * so each step builds on the hover or press left by the steps before it, and reordering them
 * changes what is tested. Move reports no action here, while Press and Release return one, which
 * is how a drag starts on the press but a click counts on the release.
 */
#include "platform/qt/frame_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tandrel {
namespace {

using Look = FrameButtonLook;
using Part = FramePart;

enum class Op { Move, Press, Release };

// One mouse step on the frame and what the buttons show after it. A release names the pressed part and the part
// under the mouse now.
struct Step {
    Op op;
    Part part;
    // Only a release reads this. Rows for the other operations write {} just to reach the later
    // fields, which gives the enum's zero value, not this default.
    Part now = Part::None;
    // The cases use 1 for left and 2 for right; a move ignores it.
    int button = 1;
    Look minimise;
    Look close;
    // Left out of a row, it demands that the step returns no action, as for the release with
    // button 2 on close.
    FrameAction action = FrameAction::None;
};

struct Case {
    std::string name;
    std::vector<Step> steps;
};

TEST(FrameButtonsTest, PicturesAndActionsFollowTheMouse) {
    // Hover does not jump between buttons: going from minimise straight onto close leaves minimise
    // lit, and close lights up only after the strip has cleared the hover.
    const Case cases[] = {
        {"press and release on close",
         {{Op::Move, Part::Close, {}, 0, Look::Normal, Look::Hover},
          {Op::Press, Part::Close, {}, 1, Look::Normal, Look::Pressed},
          {Op::Release, Part::Close, Part::Close, 1, Look::Normal, Look::Hover, FrameAction::Close}}},
        {"press and release on minimise",
         {{Op::Move, Part::Minimise, {}, 0, Look::Hover, Look::Normal},
          {Op::Press, Part::Minimise, {}, 1, Look::Pressed, Look::Normal},
          {Op::Release, Part::Minimise, Part::Minimise, 1, Look::Hover, Look::Normal, FrameAction::Minimise}}},
        {"straight from minimise onto close, then across the strip",
         {{Op::Move, Part::Minimise, {}, 0, Look::Hover, Look::Normal},
          {Op::Move, Part::Close, {}, 0, Look::Hover, Look::Normal},
          {Op::Move, Part::DragStrip, {}, 0, Look::Normal, Look::Normal},
          {Op::Move, Part::Close, {}, 0, Look::Normal, Look::Hover}}},
        {"the table surface keeps the hover, the bare frame ends it",
         {{Op::Move, Part::Close, {}, 0, Look::Normal, Look::Hover},
          {Op::Move, Part::None, {}, 0, Look::Normal, Look::Hover},
          {Op::Move, Part::Background, {}, 0, Look::Normal, Look::Normal}}},
        {"released off the button: hover picture, no click",
         {{Op::Press, Part::Minimise, {}, 1, Look::Pressed, Look::Normal},
          {Op::Release, Part::Minimise, Part::Background, 1, Look::Hover, Look::Normal}}},
        {"the right button presses but does not click",
         {{Op::Press, Part::Close, {}, 2, Look::Normal, Look::Pressed},
          {Op::Release, Part::Close, Part::Close, 2, Look::Normal, Look::Hover}}},
        {"only the left button drags the strip",
         {{Op::Press, Part::DragStrip, {}, 2, Look::Normal, Look::Normal},
          {Op::Release, Part::DragStrip, Part::DragStrip, 2, Look::Normal, Look::Normal},
          {Op::Press, Part::DragStrip, {}, 1, Look::Normal, Look::Normal, FrameAction::Drag},
          {Op::Release, Part::DragStrip, Part::DragStrip, 1, Look::Normal, Look::Normal}}},
    };
    for (const Case& c : cases) {
        // A fresh object per case keeps one case's hover out of the next.
        FrameButtons buttons;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            // Reset at each step, so a move is compared with None and not with the action of an
            // earlier press.
            FrameAction action = FrameAction::None;
            switch (step.op) {
                case Op::Move:
                    buttons.Move(step.part);
                    break;
                case Op::Press:
                    action = buttons.Press(step.part, step.button);
                    break;
                case Op::Release:
                    action = buttons.Release(step.part, step.now, step.button);
                    break;
            }
            const FrameLooks expected{step.minimise, step.close};
            EXPECT_EQ(buttons.Looks(), expected) << c.name << ", step " << i;
            EXPECT_EQ(action, step.action) << c.name << ", step " << i;
        }
    }
}

}  // namespace
}  // namespace tandrel
