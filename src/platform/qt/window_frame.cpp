/*
 * Works out where the parts of a window's frame lie, paints them and tells which part a point
 * hits. Painting and hit testing take their places from the same layout function, so a button is
 * hit where it is drawn. Places are reckoned in twips and become pixels only in the last step. No
 * layout is kept: each call derives it again from the window rectangle and the close button's
 * picture.
 */
#include "platform/qt/window_frame.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include "platform/qt/item_painter.h"
#include "platform/qt/picture_source.h"
#include "view/design_pictures.h"
#include "view/table_texts.h"

namespace tandrel {
namespace {

const ItemFont kCaptionFont{u"宋体", 10.5, true};

// The design's frame, in twips: corners 120 wide, a 300-high top edge and a 120-high bottom edge, cut from a
// 690 x 3300 skin whose middle strips are stretched along each edge.
constexpr int kSide = 120;
constexpr int kTop = 300;
constexpr int kBottom = 120;
// The skin's right column starts at 690 - 120 = 570 and its bottom row at 3300 - 120 = 3180; the
// sides between top and bottom are 3300 - 300 - 120 = 2880 long.
constexpr int kSkinRight = 570;
constexpr int kSkinEdgeLength = 2880;
constexpr int kSkinBottom = 3180;
constexpr int kIconPlace = 50;
constexpr int kIconSize = 240;
constexpr int kButtonTop = 25;
constexpr int kCloseFromRight = 70;
constexpr int kButtonGap = 30;
// The strip starts at the icon's right edge, 50 + 240 = 290, and the caption 10 twips further on.
constexpr int kStripLeft = 290;
constexpr int kStripBelowButtons = 50;
constexpr int kCaptionLeft = 300;

struct Twips {
    int left;
    int top;
    int width;
    int height;
};

// Each edge is rounded on its own, so pieces that meet in twips meet in pixels.
QRect PixelsOf(const Twips& t) {
    auto pixel = [](int twips) { return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel)); };
    const int left = pixel(t.left);
    const int top = pixel(t.top);
    // The size is the difference of two rounded edges, not a rounded size: left 20 and width 20
    // give edges 1 and 3, so 2 pixels, where 20 twips alone would round to 1.
    return QRect(left, top, pixel(t.left + t.width) - left, pixel(t.top + t.height) - top);
}

struct SkinPiece {
    Twips to;
    Twips from;
};

QSize PictureSizeOf(PictureSource& pictures, int id) {
    const QImage* picture = pictures.Find(id);
    return picture == nullptr ? QSize() : picture->size();
}

// Adds the look's numeric value to the id of the normal picture, so each button's pictures need
// consecutive ids in the order of FrameButtonLook. Any part other than Minimise gets the close
// button's pictures.
int PictureOf(FramePart button, FrameButtonLook look) {
    const int normal = button == FramePart::Minimise ? design::kMinimiseNormal : design::kCloseNormal;
    return normal + static_cast<int>(look);
}

void PaintButton(QPainter& painter, PictureSource& pictures, const QRect& place, FramePart button,
                 FrameButtonLook look) {
    const int id = PictureOf(button, look);
    if (const QImage* picture = pictures.Find(id, DevicePixelRatioOf(painter))) {
        // The picture is drawn at its own size from the corner; the size of the place counts only
        // for the placeholder.
        painter.drawImage(place.topLeft(), *picture);
    } else {
        PictureSource::DrawPlaceholder(painter, place, id);
    }
}

}  // namespace

// A frame exists only if some of the window is left uncovered: a surface of 800 x 600 in a window
// of 1024 x 768 has one, a surface that fills the window has none.
bool HasFrame(const Form& form, const QRect& window) {
    return form.HasOwnSurface() && !SurfaceRectOf(form, window).contains(window);
}

// Both buttons are measured by the close button's normal picture and placed from the right edge.
// With a window 1000 pixels wide and a 16-pixel picture, close starts at 15000 - 240 - 70 = 14690
// twips and minimise at 14690 - 240 - 30 = 14420, or pixels 979 and 961.
FrameLayout FrameLayoutOf(const QRect& window, PictureSource& pictures) {
    const QSize button = PictureSizeOf(pictures, design::kCloseNormal);
    const int buttonWidth = button.width() * kTwipsPerPixel;
    const int buttonHeight = button.height() * kTwipsPerPixel;
    const int closeLeft = window.width() * kTwipsPerPixel - buttonWidth - kCloseFromRight;
    const int minimiseLeft = closeLeft - buttonWidth - kButtonGap;
    FrameLayout layout;
    layout.icon = PixelsOf({kIconPlace, kIconPlace, kIconSize, kIconSize});
    layout.caption = PixelsOf({kCaptionLeft, kButtonTop, minimiseLeft - kCaptionLeft, kTop - kButtonTop});
    layout.dragStrip = PixelsOf({kStripLeft, 0, minimiseLeft - kStripLeft, buttonHeight + kStripBelowButtons});
    layout.minimise = PixelsOf({minimiseLeft, kButtonTop, buttonWidth, buttonHeight});
    layout.close = PixelsOf({closeLeft, kButtonTop, buttonWidth, buttonHeight});
    // Up to here the places count from the window's corner; this moves them into the coordinates
    // that `window` itself is given in.
    for (QRect* place : {&layout.icon, &layout.caption, &layout.dragStrip, &layout.minimise, &layout.close}) {
        place->translate(window.topLeft());
    }
    return layout;
}

// `point` has to be in the same coordinates as `window`. The icon has no part of its own, so a
// point on it counts as Background.
FramePart FramePartAt(const Form& form, const QRect& window, PictureSource& pictures, QPoint point) {
    if (!HasFrame(form, window) || !window.contains(point) || SurfaceRectOf(form, window).contains(point)) {
        return FramePart::None;
    }
    const FrameLayout layout = FrameLayoutOf(window, pictures);
    // The buttons lie in front of the strip.
    if (layout.close.contains(point)) return FramePart::Close;
    if (layout.minimise.contains(point)) return FramePart::Minimise;
    if (layout.dragStrip.contains(point)) return FramePart::DragStrip;
    return FramePart::Background;
}

void PaintFrame(QPainter& painter, const QRect& window, PictureSource& pictures, const FrameLooks& looks) {
    painter.save();
    painter.translate(window.topLeft());
    // The painter already stands at the window's corner, so the layout is asked for a rectangle at
    // the origin; passing `window` would add the offset twice.
    const QRect area(QPoint(0, 0), window.size());
    if (const QImage* skin = pictures.Find(design::kSkin, DevicePixelRatioOf(painter))) {
        const int w = area.width() * kTwipsPerPixel;
        const int h = area.height() * kTwipsPerPixel;
        // Corners keep their size and only the strips between them stretch: in a window 1024
        // pixels wide the top strip grows from 8 pixels to 1008.
        const SkinPiece pieces[] = {
            {{0, 0, kSide, kTop}, {0, 0, kSide, kTop}},
            {{kSide, 0, w - 2 * kSide, kTop}, {kSide, 0, kSide, kTop}},
            {{w - kSide, 0, kSide, kTop}, {kSkinRight, 0, kSide, kTop}},
            {{0, kTop, kSide, h - kTop - kBottom}, {0, kTop, kSide, kSkinEdgeLength}},
            {{w - kSide, kTop, kSide, h - kTop - kBottom}, {kSkinRight, kTop, kSide, kSkinEdgeLength}},
            {{0, h - kBottom, kSide, kBottom}, {0, kSkinBottom, kSide, kBottom}},
            {{kSide, h - kBottom, w - 2 * kSide, kBottom}, {kSide, kSkinBottom, kSide, kBottom}},
            {{w - kSide, h - kBottom, kSide, kBottom}, {kSkinRight, kSkinBottom, kSide, kBottom}},
        };
        // The pieces are cut in the picture's own pixels, of which a double-size skin has two to each of ours.
        const qreal density = skin->devicePixelRatio();
        for (const SkinPiece& piece : pieces) {
            // At density 2 the top left corner, 8 x 20 pixels, is cut as 16 x 40 from the skin.
            const QRect from = PixelsOf(piece.from);
            painter.drawImage(PixelsOf(piece.to), *skin,
                              QRectF(from.topLeft() * density, QSizeF(from.size()) * density));
        }
    }
    // Icon, caption and buttons come after the skin because they lie on top of it, and they are
    // painted even when the skin is not found.
    const FrameLayout layout = FrameLayoutOf(area, pictures);
    if (const QImage* icon = pictures.Find(design::kWindowIcon, DevicePixelRatioOf(painter))) {
        painter.drawImage(layout.icon, *icon);
    }
    painter.setFont(QtFontOf(kCaptionFont));
    painter.setPen(Qt::white);
    painter.drawText(layout.caption, Qt::AlignLeft | Qt::AlignTop, QString::fromUtf16(kTableCaption));
    PaintButton(painter, pictures, layout.minimise, FramePart::Minimise, looks.minimise);
    PaintButton(painter, pictures, layout.close, FramePart::Close, looks.close);
    painter.restore();
}

}  // namespace tandrel
