// Labels that take the size of their caption, as the window system's auto-size labels do. The core has no font
// metrics; it sizes a caption the way the table's Chinese fonts lay it out: an ASCII character half the font's
// em wide, every other character a whole em, one line an em high.
#pragma once

#include "view/form.h"

namespace tandrel {

// Gives the label the size of its caption in its font; the place stays.
void FitLabelToCaption(Form& form, Item& label);

// The model's pixels are those of a 96 dpi screen, so points become pixels at that density whatever the screen.
inline constexpr double kPixelsPerPoint = 96.0 / 72.0;

}  // namespace tandrel
