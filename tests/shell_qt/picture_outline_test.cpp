// A window's shape from a picture on a one-coloured background, taken row by row in runs.
#include "platform/qt/picture_outline.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstring>

namespace tandrel {
namespace {

QImage Drawn(const char* const rows[], int height) {
    // The width comes from the first row, so the rows must be equally long. '#' turns black and
    // anything else magenta.
    const int width = static_cast<int>(std::strlen(rows[0]));
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, rows[y][x] == '#' ? qRgb(0, 0, 0) : qRgb(255, 0, 255));
    }
    return image;
}

// The top left pixel is the background. The last two rows reach column 5, which must stay out, and
// the second row holds two separate runs.
TEST(PictureOutlineTest, KeepsEveryPixelUnlikeTheCornerButTheLastColumn) {
    const char* const rows[] = {
        "......",
        ".##.#.",
        "..####",
        "######",
    };
    const QRegion outline = OutlineOf(Drawn(rows, 4));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool drawn = rows[y][x] == '#';
            EXPECT_EQ(outline.contains(QPoint(x, y)), drawn && x < 5) << x << "," << y;
        }
    }
}

// A null image has no corner pixel to take the background from.
TEST(PictureOutlineTest, ANullPictureGivesNoShape) { EXPECT_TRUE(OutlineOf(QImage()).isEmpty()); }

}  // namespace
}  // namespace tandrel
