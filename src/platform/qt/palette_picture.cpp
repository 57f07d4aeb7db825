#include "platform/qt/palette_picture.h"

#include <QList>
#include <cstddef>
#include <unordered_map>

namespace tandrel {

namespace {

constexpr qsizetype kMostColours = 256;

}  // namespace

QImage PaletteCopy(const QImage& image) {
    if (image.isNull()) return {};
    // Straight (not premultiplied) colours are what a colour table holds; a GIF decodes to one of these two.
    const QImage source = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                                  : image.convertToFormat(QImage::Format_RGB32);
    QImage indexed(source.size(), QImage::Format_Indexed8);
    if (indexed.isNull()) return {};
    // An opaque image's unused top byte says nothing: its colours are all opaque.
    const QRgb opaque = source.hasAlphaChannel() ? 0 : 0xFF000000U;
    QList<QRgb> table;
    std::unordered_map<QRgb, uchar> indexOf;
    // Pictures run in long stretches of one colour: the last one found is tried before the map.
    QRgb last = 0;
    uchar lastIndex = 0;
    bool any = false;
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const QRgb colour = in[x] | opaque;
            if (!any || colour != last) {
                const auto [found, added] = indexOf.try_emplace(colour, static_cast<uchar>(table.size()));
                if (added) {
                    if (table.size() == kMostColours) return {};
                    table.append(colour);
                }
                last = colour;
                lastIndex = found->second;
                any = true;
            }
            out[x] = lastIndex;
        }
    }
    indexed.setColorTable(table);
    return indexed;
}

}  // namespace tandrel
