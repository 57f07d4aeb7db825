// Which painter draws which picture: the numbered pictures by their groups, the design pictures by their ids.
#pragma once

#include <QSize>

#include "drawn.h"

namespace picgen {

// The picture with this id at its catalogue size, on a canvas of the current density; an id no painter knows is a
// programming error (thrown).
Drawn DrawPicture(int id, QSize size);

}  // namespace picgen
