// Bubbles: the word bubbles over a player's place (lose, win, give up, look at cards) and the four speech-bubble
// shapes that a phrase window takes.
#pragma once

#include <QColor>
#include <QSize>
#include <QString>

#include "drawn.h"

namespace picgen {

// The colour that marks the outside of a speech bubble; its window is cut to everything else.
inline const QColor kBubbleKey(255, 0, 255);

// tail 0 lower left, 1 lower right, 2 on the left side.
Drawn DrawWordBubble(const QString& word, const QColor& ink, int tail, QSize size);
// position 0 tail lower left pointing down, 1 on the left, 2 upper left pointing up, 3 on the right.
Drawn DrawSpeechBubble(int position, QSize size);

}  // namespace picgen
