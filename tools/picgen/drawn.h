// A picture as the painters leave it, before it becomes a GIF.
#pragma once

#include <QColor>
#include <QImage>
#include <utility>

namespace picgen {

// The green of the felt: most pictures lie on it, so soft edges of a transparent picture are blended into it.
inline const QColor kFelt(24, 96, 48);

struct Drawn {
    Drawn() = default;
    Drawn(QImage picture, QColor edge = kFelt, QColor fill = {})
        : image(std::move(picture)), matte(std::move(edge)), backdrop(std::move(fill)) {}

    QImage image;  // premultiplied ARGB
    // The colour the picture mostly lies on; edge pixels that stay visible are blended into it.
    QColor matte = kFelt;
    // When valid, transparent parts take this colour and the picture is opaque (a window shaped by a key colour).
    QColor backdrop;
};

}  // namespace picgen
