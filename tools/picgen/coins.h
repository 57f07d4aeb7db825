// Coin spin frames: a coin turning about its upright axis, seen at twenty angles.
#pragma once

#include <QSize>

#include "drawn.h"

namespace picgen {

// value 5, 10, 20, 50 or 100; frame 0..19, each 18 degrees further round than the one before.
Drawn DrawCoinFrame(int value, int frame, QSize size);

}  // namespace picgen
