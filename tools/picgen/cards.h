// Playing cards: faces of both sizes, the two jokers and the back.
#pragma once

#include <QSize>

#include "drawn.h"

namespace picgen {

// suit 0 diamonds, 1 clubs, 2 hearts, 3 spades; rank 1 ace, 2..10, 11 jack, 12 queen, 13 king.
Drawn DrawCardFace(int suit, int rank, QSize size);
Drawn DrawJoker(bool red, QSize size);
Drawn DrawCardBack(QSize size);

}  // namespace picgen
