/*
 * Draws a form from back to front: the back colour over the whole window, the frame if there is
 * one, then, clipped and shifted to the surface, the background picture and the items in paint
 * order. Each item is painted between a save and a restore, so the helpers set font, pen and clip
 * without putting them back. List geometry is worked out afresh from the item by ListRowsOf, for
 * painting and for the mouse alike, so the two agree without shared state.
 */
#include "platform/qt/item_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/qt/picture_source.h"
#include "platform/qt/surface_order.h"
#include "platform/qt/window_frame.h"
#include "view/label_fit.h"

namespace tandrel {
namespace {

const QColor kDisabledText(128, 128, 128);
const QColor kControlFrame(128, 128, 128);
const QColor kSelectionBack(0, 120, 215);
const QColor kScrollTrack(230, 230, 230);
const QColor kScrollThumb(160, 160, 160);
constexpr int kControlMargin = 2;
constexpr int kScrollBarWidth = 16;
constexpr int kSmallestThumb = 12;

// Font names outside this short table fall back to the sans-serif family, so the text may be set
// in a different face from the one the form names.
QString FamilyOf(const std::u16string& name) {
    if (name == u"宋体") return QStringLiteral("AR PL UMing CN");
    if (name == u"楷体_GB2312" || name == u"华文新魏") return QStringLiteral("AR PL UKai CN");
    return QStringLiteral("Noto Sans CJK SC");
}

// Text is always drawn as plain text; line breaks may come written the Windows way.
QString TextOf(const std::u16string& text) {
    QString result = QString::fromStdU16String(text);
    // The pairs must go first: replacing single carriage returns before them would turn each
    // Windows line break into two.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

int AlignmentOf(TextAlign align) {
    switch (align) {
        case TextAlign::Right:
            return Qt::AlignRight;
        case TextAlign::Center:
            return Qt::AlignHCenter;
        case TextAlign::Left:
            break;
    }
    return Qt::AlignLeft;
}

QColor TextColorOf(const Item& item) { return item.enabled ? QtColorOf(item.foreColor) : kDisabledText; }

void PaintPicture(QPainter& painter, const Item& item, const QRect& rect, PictureSource& pictures) {
    const QImage* picture = pictures.Find(item.pictureId, DevicePixelRatioOf(painter));
    if (picture == nullptr) {
        PictureSource::DrawPlaceholder(painter, rect, item.pictureId);
    } else if (item.stretch) {
        painter.drawImage(rect, *picture);
    } else {
        // Drawn at its own size from the top left corner, so it may reach beyond the item's
        // rectangle; only the surface clip holds it.
        painter.drawImage(rect.topLeft(), *picture);
    }
}

void PaintCaption(QPainter& painter, const Item& item, const QRect& rect) {
    painter.setFont(QtFontOf(item.font));
    painter.setPen(TextColorOf(item));
    int flags = AlignmentOf(item.align) | Qt::AlignTop | (item.wordWrap ? Qt::TextWordWrap : 0);
    painter.drawText(rect, flags, TextOf(item.caption));
}

// The part of a framed control that holds its text or lines.
QRect InsideFrame(const QRect& rect) {
    return rect.adjusted(kControlMargin, kControlMargin, -kControlMargin, -kControlMargin);
}

void PaintControlFrame(QPainter& painter, const Item& item, const QRect& rect) {
    painter.fillRect(rect, QtColorOf(item.backColor));
    painter.setPen(kControlFrame);
    // A one-pixel outline covers one pixel more than its rectangle each way, so 99 is passed for a
    // frame 100 wide.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

// At least 1, because row counts and hit tests divide by it.
int LineHeightOf(const QFont& font) { return std::max(1, QFontMetrics(font).height()); }

// A list lower than two lines of its font is a one-line strip: no frame, and no margin above or below to cut its
// line, which stands centred in the box.
bool IsOneLineStrip(const QRect& rect, const QFont& font) { return rect.height() < 2 * LineHeightOf(font); }

// `entry` must be a valid index; both callers check it against the count.
void PaintListLine(QPainter& painter, const Item& item, const QRect& line, int entry) {
    if (entry == item.selected) {
        painter.fillRect(line, kSelectionBack);
        painter.setPen(Qt::white);
    } else {
        painter.setPen(TextColorOf(item));
    }
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, SingleLineOf(item.entries[entry]));
}

void PaintList(QPainter& painter, const Item& item, const QRect& rect) {
    const ListRows rows = ListRowsOf(item);
    painter.setFont(QtFontOf(item.font));
    if (rows.strip) {
        painter.fillRect(rect, QtColorOf(item.backColor));
        // Intersecting keeps the surface clip in force; replacing it would let a list near the
        // edge draw outside the surface.
        painter.setClipRect(rect, Qt::IntersectClip);
        // A strip's first row has no upper limit, so this test guards the index: topIndex 5 with 3
        // entries leaves the strip blank.
        if (rows.first < rows.count) PaintListLine(painter, item, rows.lines, rows.first);
        return;
    }
    PaintControlFrame(painter, item, rect);
    if (!rows.bar.isEmpty()) {
        painter.fillRect(rows.bar, kScrollTrack);
        painter.fillRect(rows.thumb, kScrollThumb);
    }
    painter.setClipRect(rows.lines, Qt::IntersectClip);
    int y = rows.lines.top();
    // A last line that fits only in part is drawn too and cut by the clip: 100 pixels at 18 a line
    // show five whole lines and the top of a sixth.
    for (int i = rows.first; i < rows.count && y <= rows.lines.bottom(); ++i) {
        PaintListLine(painter, item, QRect(rows.lines.left(), y, rows.lines.width(), rows.lineHeight), i);
        y += rows.lineHeight;
    }
}

void PaintTextBox(QPainter& painter, const Item& item, const QRect& rect) {
    PaintControlFrame(painter, item, rect);
    const QRect inner = InsideFrame(rect);
    painter.setClipRect(inner, Qt::IntersectClip);
    PaintCaption(painter, item, inner);
}

void PaintItem(QPainter& painter, const Item& item, PictureSource& pictures) {
    // The window system draws its own controls.
    if (item.nativeControl) return;
    QRect rect = PixelRectOf(item);
    painter.save();
    switch (item.kind) {
        case ItemKind::Picture:
        case ItemKind::Text:
            // The order matters: the fill would hide the picture, and the caption has to lie on
            // top of both.
            if (!item.backTransparent) painter.fillRect(rect, QtColorOf(item.backColor));
            if (item.pictureId != 0) PaintPicture(painter, item, rect, pictures);
            if (item.kind == ItemKind::Text) PaintCaption(painter, item, rect);
            break;
        case ItemKind::List:
            PaintList(painter, item, rect);
            break;
        case ItemKind::TextBox:
            PaintTextBox(painter, item, rect);
            break;
    }
    painter.restore();
}

}  // namespace

QFont QtFontOf(const ItemFont& font) {
    QFont result(FamilyOf(font.family));
    // Sized in pixels, so the text does not follow the screen's own DPI setting. Qt refuses a
    // pixel size of 0, hence the minimum of 1.
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * kPixelsPerPoint))));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    return result;
}

QString SingleLineOf(const std::u16string& text) {
    std::u16string line = text;
    for (char16_t& c : line) {
        // Control characters and Unicode line or paragraph separators become a visible replacement
        // sign, one for one, so an entry holding a line break still takes one row.
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029) c = u'\uFFFD';
    }
    return QString::fromStdU16String(line);
}

// Red is in the lowest byte: 0xFF8000 is red 0, green 128, blue 255.
QColor QtColorOf(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QRect PixelRectOf(const Item& item) {
    int left = static_cast<int>(std::lround(item.left));
    int top = static_cast<int>(std::lround(item.top));
    // The edges are rounded, not the size, so neighbours meet. An item at 0.4 and 10.2 wide ends
    // at 10.6, rounded to 11, just where an item starting at 10.6 begins; a rounded width of 10
    // would leave a gap.
    int right = static_cast<int>(std::lround(item.left + item.width));
    int bottom = static_cast<int>(std::lround(item.top + item.height));
    return QRect(left, top, right - left, bottom - top);
}

ListRows ListRowsOf(const Item& list) {
    const QFont font = QtFontOf(list.font);
    const QRect rect = PixelRectOf(list);
    ListRows rows;
    rows.lineHeight = LineHeightOf(font);
    rows.count = static_cast<int>(list.entries.size());
    rows.strip = IsOneLineStrip(rect, font);
    if (rows.strip) {
        rows.lines = rect.adjusted(kControlMargin, 0, -kControlMargin, 0);
        rows.first = std::max(0, list.topIndex);
        return rows;
    }
    rows.lines = InsideFrame(rect);
    // Whole lines only, and at least one, so that a page in the scroll bar moves the list even
    // when the box is very low.
    rows.shown = std::max(1, rows.lines.height() / rows.lineHeight);
    const int lastTop = std::max(0, rows.count - rows.shown);
    // The model's topIndex may be out of range, for instance after entries were removed; the rows
    // use the nearest valid one.
    rows.first = std::clamp(list.topIndex, 0, lastTop);
    // Everything fits, so the bar stays an empty rectangle, which callers take to mean no
    // scrolling. Past this point count and lastTop are above 0 and can be divided by.
    if (lastTop == 0) return rows;
    // QRect's right edge is its last pixel, hence the 1 added here and taken off below. Lines from
    // 2 to 101 give a bar from 86 to 101 and leave 2 to 85 for the text.
    rows.bar = QRect(rows.lines.right() + 1 - kScrollBarWidth, rows.lines.top(), kScrollBarWidth, rows.lines.height());
    rows.lines.setRight(rows.bar.left() - 1);
    // With a bar 100 high and 10 of 40 entries shown, the thumb is 25 high. At entry 15 of a last
    // top of 30 it stands 75 * 15 / 30 = 37 pixels down.
    const int thumbHeight = std::max(kSmallestThumb, rows.bar.height() * rows.shown / rows.count);
    const int thumbTop = rows.bar.top() + (rows.bar.height() - thumbHeight) * rows.first / lastTop;
    rows.thumb = QRect(rows.bar.left() + 1, thumbTop, kScrollBarWidth - 2, thumbHeight);
    return rows;
}

int ListTopForThumb(const ListRows& rows, double thumbTop) {
    const int lastTop = std::max(0, rows.count - rows.shown);
    const int travel = rows.bar.height() - rows.thumb.height();
    // A bar no higher than its thumb leaves no room to drag, and the division below would fail at
    // 0.
    if (travel <= 0) return rows.first;
    const double share = (thumbTop - rows.bar.top()) / travel;
    // The reverse of the thumb's placing: 37 pixels of 75 give 14.8 of 30, and rounding brings
    // back entry 15. Dragging past either end stops at the first or last top.
    return std::clamp(static_cast<int>(std::lround(share * lastTop)), 0, lastTop);
}

int ListEntryAt(const Item& list, QPointF point) {
    const ListRows rows = ListRowsOf(list);
    // A press on a strip names no entry, even though one is drawn there.
    if (rows.strip) return -1;
    const double x = point.x() - rows.lines.left();
    const double y = point.y() - rows.lines.top();
    if (x < 0 || y < 0 || x >= rows.lines.width() || y >= rows.lines.height()) return -1;
    // With 18-pixel lines and entry 15 at the top, y = 40 falls in the third row, entry 17.
    const int entry = rows.first + static_cast<int>(std::floor(y / rows.lineHeight));
    // The blank space under the last entry belongs to none.
    return entry < rows.count ? entry : -1;
}

QRect SurfaceRectOf(const Form& form, const QRect& window) {
    if (!form.HasOwnSurface()) return window;
    return QRect(window.left() + form.surfaceLeft, window.top() + form.surfaceTop, form.surfaceWidth,
                 form.surfaceHeight);
}

void PaintForm(QPainter& painter, const Form& form, PictureSource& pictures, const QRect& window,
               const FrameLooks& frameLooks) {
    // At a ratio that is not whole (150 %), the double-size pictures are scaled by a fraction, which nearest-pixel
    // sampling would leave jagged.
    const qreal ratio = DevicePixelRatioOf(painter);
    if (ratio != std::floor(ratio)) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(window, QtColorOf(form.backColor));
    if (HasFrame(form, window)) PaintFrame(painter, window, pictures, frameLooks);
    const QRect surface = SurfaceRectOf(form, window);
    painter.save();
    // The clip is given in window coordinates, so it must come before the shift; after it, the
    // surface's offset would count twice.
    painter.setClipRect(surface);
    painter.translate(surface.topLeft());
    if (form.backgroundPictureId != 0) {
        if (const QImage* background = pictures.Find(form.backgroundPictureId, DevicePixelRatioOf(painter))) {
            painter.drawImage(QPoint(0, 0), *background);
        } else {
            PictureSource::DrawPlaceholder(painter, QRect(QPoint(0, 0), surface.size()), form.backgroundPictureId);
        }
    }
    for (const Item* item : PaintOrderOf(form)) PaintItem(painter, *item, pictures);
    painter.restore();
}

}  // namespace tandrel
