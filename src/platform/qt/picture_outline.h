// The outline of a picture drawn on a background of one colour, as a window shape: a speech bubble's window shows
// its bubble and its shadow and lets the table show through everywhere else.
#pragma once

#include <QImage>
#include <QRegion>

namespace tandrel {

// Every pixel whose colour differs from the picture's top-left pixel, gathered row by row in runs. A run that
// reaches the last column ends before it, as the window system's original shaping did; the bubble pictures leave
// that column to the background.
QRegion OutlineOf(const QImage& picture);

}  // namespace tandrel
