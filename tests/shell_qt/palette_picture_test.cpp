// Pictures on a colour table of their own colours: exact, transparent pixels included, and drawn as the
// four-byte picture is; more than 256 colours stay as they were.
#include "platform/qt/palette_picture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <string>

namespace tandrel {
namespace {

// The picture drawn over a background of its own, so that a transparent pixel shows what lies under it.
QImage DrawnOver(const QImage& picture) {
    QImage canvas(picture.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(QColor(12, 90, 40));
    QPainter painter(&canvas);
    painter.drawImage(0, 0, picture);
    return canvas;
}

QImage Filled(QImage::Format format, const std::function<QRgb(int, int)>& colourAt) {
    QImage image(40, 30, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, colourAt(x, y));
    }
    return image;
}

struct Case {
    std::string name;
    QImage image;
    bool onATable;
};

TEST(PalettePictureTest, APictureOfAtMost256ColoursIsHeldExactlyOnATableOfThem) {
    const Case cases[] = {
        {"one colour", Filled(QImage::Format_RGB32, [](int, int) { return qRgb(200, 10, 10); }), true},
        {"exactly 256 colours, opaque",
         Filled(QImage::Format_RGB32, [](int x, int y) { return qRgb((y * 40 + x) % 256, 7, 200); }), true},
        {"transparent corners, as a card has",
         Filled(QImage::Format_ARGB32,
                [](int x, int y) { return (x < 3 && y < 3) ? qRgba(0, 0, 0, 0) : qRgb(x % 8 * 30, y % 8 * 30, 50); }),
         true},
        {"257 colours",
         Filled(QImage::Format_RGB32,
                [](int x, int y) {
                    const int i = std::min(y * 40 + x, 256);
                    return qRgb(i % 256, i / 256, 9);
                }),
         false},
    };
    for (const Case& c : cases) {
        const QImage palette = PaletteCopy(c.image);
        ASSERT_EQ(!palette.isNull(), c.onATable) << c.name;
        if (!c.onATable) continue;
        EXPECT_EQ(palette.format(), QImage::Format_Indexed8) << c.name;
        EXPECT_LE(palette.colorCount(), 256) << c.name;
        EXPECT_EQ(palette.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  c.image.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << c.name;
        EXPECT_EQ(DrawnOver(palette), DrawnOver(c.image)) << c.name;
    }
}

TEST(PalettePictureTest, ANullPictureHasNoCopy) { EXPECT_TRUE(PaletteCopy(QImage()).isNull()); }

}  // namespace
}  // namespace tandrel
