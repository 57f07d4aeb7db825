// Pictures held on a colour table. The table's pictures are GIFs, of at most 256 colours each, but the decoder
// hands them over at four bytes a pixel; on a table of their own colours they take one, and draw the same.
#pragma once

#include <QImage>

namespace tandrel {

// `image` on a colour table of exactly its own colours (transparent ones included), or a null image when it has
// more than 256 of them or is null.
QImage PaletteCopy(const QImage& image);

}  // namespace tandrel
