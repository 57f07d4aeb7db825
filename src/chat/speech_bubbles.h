// The speech bubbles: one borderless, always-on-top window per screen position, shaped to its bubble picture,
// that shows a phrase beside its speaker, fading in, holding and fading out on its own timer.
#pragma once

#include <string>

namespace tandrel {

struct Chat;
struct TableView;

inline constexpr char16_t kBubbleCaption[] = u"speakbox";

// Makes the bubble window of the position the first time, outside the screen with its timer idle.
void ShowBubble(TableView& view, Chat& chat, int position);
// Places the bubble of `window` beside `seat` (0..3; any other seat leaves it where it is), shows the phrase and
// starts the fade from the beginning.
void showMe(TableView& view, Chat& chat, int window, int seat, const std::u16string& phrase, int perc, int fadeIn,
            int fadeOut, int showTime);
// The main window came up again (`minimized` false): every bubble stops its fade, goes fully transparent and
// hidden, and back into the always-on-top band; the main window went down: every bubble hides.
void BubblesFollowMainWindow(TableView& view, Chat& chat, bool minimized);
// One tick of a bubble's fade timer.
void BubbleFadeTick(TableView& view, Chat& chat, int position);

}  // namespace tandrel
