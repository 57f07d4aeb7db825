/*
 * Runs one bubble window for each of the four screen positions, from its creation to the end of
 * its fade. ShowBubble must come first: it creates the window, stores it in view.speakBoxes and
 * wires the timer, while showMe and the tick return at once if the window is not there. showMe
 * then puts the bubble at its seat and loads the fade values into chat.state.bubbles, and
 * BubbleFadeTick works through them until it stops its own timer. When the main window moves or is
 * minimized, BubblesFollowMainWindow hides the bubbles.
 */
#include "chat/speech_bubbles.h"

#include <array>
#include <string>

#include "platform/ports/timer.h"
#include "state/chat.h"
#include "state/timings.h"
#include "view/design_pictures.h"
#include "view/form.h"
#include "view/table_view.h"

namespace tandrel {

namespace {

struct BubblePlace {
    int pictureId;
    // The window, in twips from the main window's top left, before scaling.
    int left;
    int top;
    // The phrase inside the bubble, in twips.
    int labelLeft;
    int labelTop;
};

// Indexed by screen position, so the order of the rows matters.
constexpr std::array<BubblePlace, 4> kBubbles{{
    {design::kSpeechBubble0, 1500, 8550, 260, 180},
    {design::kSpeechBubble1, 1050, 3000, 570, 350},
    {design::kSpeechBubble2, 6150, 1050, 450, 620},
    {design::kSpeechBubble3, 11400, 3000, 270, 470},
}};
constexpr int kLabelWidthTwips = 2100;
constexpr int kLabelHeightTwips = 750;
const ItemFont kPhraseFont{u"宋体", 10.5};

bool ValidPosition(int position) { return position >= 0 && position < 4; }

std::size_t Index(int position) { return static_cast<std::size_t>(position); }

// Relies on MakeBubble having added an item of exactly this name, since the result is dereferenced
// directly.
Item& Label(Form& bubble) { return *bubble.Find("labPhrase"); }

Form& MakeBubble(TableView& view, int position) {
    const BubblePlace& place = kBubbles[Index(position)];
    Form& bubble = view.model.AddForm("frmSpeakBox" + std::to_string(position));
    bubble.caption = kBubbleCaption;
    bubble.owner = view.MainForm.Name();
    bubble.backgroundPictureId = place.pictureId;
    bubble.shapedToBackground = true;
    // A picture without a known size gives a bubble of size 0 by 0 instead of failing.
    const PictureSize size = view.model.Pictures().SizeOf(place.pictureId).value_or(PictureSize{});
    bubble.Place(0, 0, size.width * kTwipsPerPixel, size.height * kTwipsPerPixel);
    Item& label = bubble.Add("labPhrase", ItemKind::Text);
    label.wordWrap = true;
    label.font = kPhraseFont;
    // Items are measured in pixels but forms in twips; dividing as double keeps the fraction.
    label.left = place.labelLeft / static_cast<double>(kTwipsPerPixel);
    label.top = place.labelTop / static_cast<double>(kTwipsPerPixel);
    label.width = kLabelWidthTwips / static_cast<double>(kTwipsPerPixel);
    label.height = kLabelHeightTwips / static_cast<double>(kTwipsPerPixel);
    label.caption = u"  ";
    return bubble;
}

void SetOpacity(Form& bubble, int level) {
    // A level outside 0 to 255 leaves the last opacity standing, which the final step of a
    // fade-out relies on.
    if (level < 0 || level > 255) return;
    bubble.opacity = level;
    bubble.Touch();
}

}  // namespace

void ShowBubble(TableView& view, Chat& chat, int position) {
    if (!ValidPosition(position) || view.speakBoxes[Index(position)] != nullptr) return;
    Form& bubble = MakeBubble(view, position);
    view.speakBoxes[Index(position)] = &bubble;
    const Form& main = view.MainForm;
    const BubblePlace& place = kBubbles[Index(position)];
    // One coordinate starts a full bubble's size before the screen's origin, so the still empty
    // bubble is out of sight until showMe places it: left for positions 0 and 1, top for 2 and 3.
    int left = -bubble.width;
    int top = -bubble.height;
    if (position < 2) {
        top = main.top + static_cast<int>(place.top * view.ScaleY);
    } else {
        left = main.left + static_cast<int>(place.left * view.ScaleX);
    }
    bubble.Place(left, top, bubble.width, bubble.height);
    bubble.topmost = true;
    bubble.Show();
    Timer& timer = *chat.tmrFadeIn[Index(position)];
    timer.SetInterval(kBubbleFadeTickMs);
    // position is captured by value because the parameter is gone when the timer fires; view and
    // chat are held by reference and must outlive the timer's ticks.
    timer.SetTick([&, position] { BubbleFadeTick(view, chat, position); });
    timer.SetEnabled(true);
}

void showMe(TableView& view, Chat& chat, int window, int seat, const std::u16string& phrase, int perc, int fadeIn,
            int fadeOut, int showTime) {
    if (!ValidPosition(window) || view.speakBoxes[Index(window)] == nullptr) return;
    Form& bubble = *view.speakBoxes[Index(window)];
    // window chooses the bubble and seat the place; a seat outside 0 to 3 leaves the bubble where
    // it stands.
    if (ValidPosition(seat)) {
        const Form& main = view.MainForm;
        const BubblePlace& place = kBubbles[Index(seat)];
        bubble.Place(main.left + static_cast<int>(place.left * view.ScaleX),
                     main.top + static_cast<int>(place.top * view.ScaleY), bubble.width, bubble.height);
    }
    BubbleFade& fade = chat.state.bubbles[Index(window)];
    // FadeLevel is the top opacity and also what the fade-out counts down, so it has to be set
    // afresh for a new phrase. Together with FadeClock at 0 this restarts a bubble that is still
    // showing an earlier one.
    fade.FadeLevel = static_cast<std::int16_t>(perc);
    fade.fadeIn = static_cast<std::int16_t>(fadeIn);
    fade.fadeOut = static_cast<std::int16_t>(fadeOut);
    fade.showTime = static_cast<std::int16_t>(showTime);
    bubble.SetCaption(Label(bubble), phrase);
    chat.tmrFadeIn[Index(window)]->SetEnabled(true);
    fade.FadeClock = 0;
}

void BubblesFollowMainWindow(TableView& view, Chat& chat, bool minimized) {
    for (int position = 0; position < 4; ++position) {
        Form* bubble = view.speakBoxes[Index(position)];
        if (bubble == nullptr) continue;
        // When minimized, the bubble is hidden but its timer runs on, so the phrase's time passes
        // unseen. Otherwise the fade is stopped outright, and the next showMe starts the timer
        // again.
        if (!minimized) {
            chat.tmrFadeIn[Index(position)]->SetEnabled(false);
            SetOpacity(*bubble, 0);
            bubble->topmost = true;
        }
        bubble->Hide();
    }
}

void BubbleFadeTick(TableView& view, Chat& chat, int position) {
    if (!ValidPosition(position) || view.speakBoxes[Index(position)] == nullptr) return;
    Form& bubble = *view.speakBoxes[Index(position)];
    BubbleFade& fade = chat.state.bubbles[Index(position)];
    fade.FadeClock = static_cast<std::int16_t>(fade.FadeClock + fade.fadeIn);
    // With level 210 and step 8, ticks 1 to 26 raise the opacity to 208; tick 27 reaches 216, and
    // from there the opacity holds.
    if (fade.FadeClock < fade.FadeLevel) SetOpacity(bubble, fade.FadeClock);
    // With a hold of 2000 the fade-out begins at tick 277, where the clock is 2216 and passes
    // 2210. The clock keeps rising while FadeLevel falls, so the fade-out, once begun, continues
    // at each tick.
    if (fade.FadeClock <= fade.showTime + fade.FadeLevel) return;
    fade.FadeLevel = static_cast<std::int16_t>(fade.FadeLevel - fade.fadeOut);
    SetOpacity(bubble, fade.FadeLevel);
    // In steps of 4 the level goes from 210 down to 2, then to -2, which SetOpacity ignores. The
    // opacity therefore stays at 2, and moving the emptied bubble off to the left is what removes
    // it from view.
    if (fade.FadeLevel > 1) return;
    chat.tmrFadeIn[Index(position)]->SetEnabled(false);
    bubble.SetCaption(Label(bubble), u"");
    bubble.Place(-2 * bubble.width, bubble.top, bubble.width, bubble.height);
}

}  // namespace tandrel
