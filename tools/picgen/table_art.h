// The table's own design pictures: the felt, the two bars with the players' plates, the clock, banner, waiting
// note, bet slider and box, the brand, the window frame's skin and buttons, the hand cursor and the icon.
#pragma once

#include <QSize>

#include "drawn.h"

namespace picgen {

Drawn DrawTable(QSize size);
Drawn DrawTopBar(QSize size);
Drawn DrawBottomBar(QSize size);
Drawn DrawClock(QSize size);
Drawn DrawShuffleBanner(QSize size);
Drawn DrawWaitingNote(QSize size);
Drawn DrawSliderBar(QSize size);
Drawn DrawSliderKnob(QSize size);
Drawn DrawBetBox(QSize size);
Drawn DrawBrand(QSize size);
Drawn DrawSkin(QSize size);
// state 0 normal, 1 hover, 2 pressed.
Drawn DrawFrameButton(bool close, int state, QSize size);
Drawn DrawHandCursor(QSize size);
Drawn DrawWindowIcon(QSize size);

}  // namespace picgen
