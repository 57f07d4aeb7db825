/*
 * Scans each row for runs of pixels unlike the top-left one and joins them, as rectangles one
 * pixel high, into a region; a null picture gives an empty region.
 */
#include "platform/qt/picture_outline.h"

#include <QRect>

namespace tandrel {

QRegion OutlineOf(const QImage& picture) {
    QRegion outline;
    if (picture.isNull()) return outline;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb key = image.pixel(0, 0);
    const int columns = image.width() - 1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x <= columns) {
            while (x <= columns && row[x] == key) ++x;
            if (x > columns) break;
            const int start = x;
            while (x < columns && row[x] != key) ++x;
            // In a row five wide with columns 1, 2 and 4 coloured, this adds columns 1 to 2. The
            // run starting at 4 has no length and is dropped.
            if (x > start) outline += QRect(start, y, x - start, 1);
            ++x;
        }
    }
    return outline;
}

}  // namespace tandrel
