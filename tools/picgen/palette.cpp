/*
 * Reduces a drawn picture to one byte per pixel plus a palette. Flatten first makes each pixel
 * opaque or kTransparent, then Quantise counts how often each opaque colour occurs. If the
 * distinct colours fit they are kept exactly, otherwise MedianCut chooses the palette and each
 * distinct colour is matched once to its nearest entry. The pixels are then written by looking
 * their colour up in that map. Sorting the colours before anything depends on their order makes
 * the same picture give the same palette.
 */
#include "palette.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <unordered_map>

namespace picgen {

namespace {

// Pixels at least this opaque stay visible, blended into the matte; fainter ones become transparent.
constexpr int kVisibleAlpha = 80;
constexpr std::size_t kGifColours = 256;
// Alpha zero keeps this apart from real colours: qRgb gives flattened pixels alpha 255, so opaque
// black is 0xFF000000, not 0.
constexpr QRgb kTransparent = 0;

// One distinct colour, without its alpha bits, weighted by the number of pixels that have it.
struct Entry {
    std::uint32_t rgb = 0;
    std::uint32_t count = 0;
};

int Channel(std::uint32_t rgb, int channel) { return static_cast<int>((rgb >> (16 - 8 * channel)) & 0xFF); }

// Premultiplied pixels become opaque colours or kTransparent.
std::vector<QRgb> Flatten(const Drawn& drawn) {
    const QImage image = drawn.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Without a matte, black adds nothing, so soft pixels keep their premultiplied, darkened
    // values.
    const QColor matte = drawn.matte.isValid() ? drawn.matte : QColor(Qt::black);
    std::vector<QRgb> out;
    out.reserve(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = row[x];
            const int alpha = qAlpha(pixel);
            if (alpha < kVisibleAlpha) {
                out.push_back(drawn.backdrop.isValid() ? (drawn.backdrop.rgb() | 0xFF000000u) : kTransparent);
                continue;
            }
            // The channels are already multiplied by alpha, so only the matte's share is added;
            // 127 rounds it to nearest. Red 100 at alpha 128 over matte red 200 gives 100 + (127 *
            // 200 + 127) / 255 = 200. A premultiplied channel is at most alpha, so the sum stays
            // within 255.
            const int rest = 255 - alpha;
            out.push_back(qRgb(qRed(pixel) + (rest * matte.red() + 127) / 255,
                               qGreen(pixel) + (rest * matte.green() + 127) / 255,
                               qBlue(pixel) + (rest * matte.blue() + 127) / 255));
        }
    }
    return out;
}

// A half-open range of the shared entries; sorting inside one box leaves the others untouched.
struct Box {
    std::size_t begin = 0;
    std::size_t end = 0;
    double error = 0;  // summed squared distance of the box's pixels from its mean
    int axis = 0;      // the channel along which the box spreads most
};

// The range must not be empty, since the total divides. The error is the sum of squares less the
// squared sum over the count: single pixels at 10 and 20 give 500 - 900 / 2 = 50, which is 25 +
// 25.
Box MakeBox(std::span<const Entry> entries, std::size_t begin, std::size_t end) {
    std::array<double, 3> sum{};
    std::array<double, 3> squares{};
    double total = 0;
    for (std::size_t i = begin; i < end; ++i) {
        for (int c = 0; c < 3; ++c) {
            const double v = Channel(entries[i].rgb, c);
            sum[c] += v * entries[i].count;
            squares[c] += v * v * entries[i].count;
        }
        total += entries[i].count;
    }
    Box box{begin, end, 0, 0};
    double widest = -1;
    for (int c = 0; c < 3; ++c) {
        const double variance = squares[c] - sum[c] * sum[c] / total;
        box.error += variance;
        if (variance > widest) {
            widest = variance;
            box.axis = c;
        }
    }
    return box;
}

QRgb MeanColour(std::span<const Entry> entries, const Box& box) {
    std::array<double, 3> sum{};
    double total = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int c = 0; c < 3; ++c) sum[c] += static_cast<double>(Channel(entries[i].rgb, c)) * entries[i].count;
        total += entries[i].count;
    }
    auto mean = [&](int c) { return static_cast<int>(sum[c] / total + 0.5); };
    return qRgb(mean(0), mean(1), mean(2));
}

// Reorders entries in place. It splits the box with the largest error until there are enough boxes
// or none is worth splitting.
std::vector<QRgb> MedianCut(std::vector<Entry>& entries, std::size_t colours) {
    std::vector<Box> boxes{MakeBox(entries, 0, entries.size())};
    while (boxes.size() < colours) {
        auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            // A box of one colour ranks as -1, below the others, because it cannot be split.
            return (a.end - a.begin < 2 ? -1 : a.error) < (b.end - b.begin < 2 ? -1 : b.error);
        });
        if (worst->end - worst->begin < 2 || worst->error <= 0) break;
        // A copy, because *worst is overwritten with the lower half before box.end is read for the
        // upper one.
        const Box box = *worst;
        std::sort(entries.begin() + static_cast<std::ptrdiff_t>(box.begin),
                  entries.begin() + static_cast<std::ptrdiff_t>(box.end), [&](const Entry& a, const Entry& b) {
                      const int ca = Channel(a.rgb, box.axis);
                      const int cb = Channel(b.rgb, box.axis);
                      // Ties fall back to the whole colour, so the order is fully determined.
                      return ca != cb ? ca < cb : a.rgb < b.rgb;
                  });
        std::uint64_t total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) total += entries[i].count;
        std::uint64_t running = 0;
        std::size_t split = box.begin + 1;
        // Stopping before the last entry leaves both halves non-empty: counts 1, 1, 8 split into
        // {1, 1} and {8}.
        for (std::size_t i = box.begin; i < box.end - 1; ++i) {
            running += entries[i].count;
            split = i + 1;
            if (2 * running >= total) break;
        }
        *worst = MakeBox(entries, box.begin, split);
        boxes.push_back(MakeBox(entries, split, box.end));
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes) palette.push_back(MeanColour(entries, box));
    std::sort(palette.begin(), palette.end());
    // Two boxes can round to the same mean; the sort above made such duplicates neighbours.
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    return palette;
}

// Squared distance with green weighing most and blue least; at most 9 * 255 * 255 = 585225, well
// inside an int.
int Distance(QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b);
    const int g = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    return 3 * r * r + 4 * g * g + 2 * bl * bl;
}

}  // namespace

IndexedPicture Quantise(const Drawn& drawn) {
    IndexedPicture picture;
    picture.width = drawn.image.width();
    picture.height = drawn.image.height();
    const std::vector<QRgb> flat = Flatten(drawn);

    std::unordered_map<QRgb, std::uint32_t> histogram;
    bool transparent = false;
    for (QRgb pixel : flat) {
        if (pixel == kTransparent) {
            transparent = true;
        } else {
            ++histogram[pixel];
        }
    }
    std::vector<Entry> entries;
    entries.reserve(histogram.size());
    for (const auto& [rgb, count] : histogram) entries.push_back({rgb & 0xFFFFFFu, count});
    // The hash map's iteration order is unspecified, so it must not reach the palette.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.rgb < b.rgb; });

    const std::size_t room = kGifColours - (transparent ? 1 : 0);
    std::unordered_map<QRgb, std::uint8_t> indexOf;
    if (entries.size() <= room) {
        for (const Entry& entry : entries) {
            indexOf[entry.rgb] = static_cast<std::uint8_t>(picture.colours.size());
            picture.colours.push_back(qRgb(qRed(entry.rgb), qGreen(entry.rgb), qBlue(entry.rgb)));
        }
    } else {
        picture.colours = MedianCut(entries, room);
        for (const Entry& entry : entries) {
            int best = 0;
            int bestDistance = std::numeric_limits<int>::max();
            for (std::size_t i = 0; i < picture.colours.size(); ++i) {
                const int distance = Distance(entry.rgb, picture.colours[i]);
                // Strictly less, so on a tie the lower index wins.
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = static_cast<int>(i);
                }
            }
            indexOf[entry.rgb] = static_cast<std::uint8_t>(best);
        }
    }
    // Added after the matching, so no opaque colour can be mapped to this entry. The place kept in
    // room holds its index to 255 at most.
    if (transparent) {
        picture.transparentIndex = static_cast<int>(picture.colours.size());
        picture.colours.push_back(qRgb(0, 0, 0));
    }
    picture.pixels.reserve(flat.size());
    for (QRgb pixel : flat) {
        picture.pixels.push_back(pixel == kTransparent ? static_cast<std::uint8_t>(picture.transparentIndex)
                                                       : indexOf.at(pixel & 0xFFFFFFu));
    }
    return picture;
}

}  // namespace picgen
