// Turning a drawn picture into a picture of at most 256 colours, one of them perhaps transparent, ready for GIF.
#pragma once

#include <QRgb>
#include <cstdint>
#include <vector>

#include "drawn.h"

namespace picgen {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<QRgb> colours;         // opaque colours; the transparent entry, when there is one, comes last
    std::vector<std::uint8_t> pixels;  // row by row, indexes into colours
    int transparentIndex = -1;
};

// Every pixel becomes fully transparent or opaque: soft edges are blended into the matte, or the transparent parts
// take the backdrop. Then the colours are reduced by median cut to what a GIF palette holds, and every pixel takes
// the nearest palette colour. No dithering: edges stay clean.
IndexedPicture Quantise(const Drawn& drawn);

}  // namespace picgen
