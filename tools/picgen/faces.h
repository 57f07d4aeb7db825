// The twenty player faces: cartoon heads, ten men (0..9) and ten women (10..19).
#pragma once

#include <QSize>

#include "drawn.h"

namespace picgen {

Drawn DrawFace(int index, QSize size);

}  // namespace picgen
