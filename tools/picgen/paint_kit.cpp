/*
 * Supplies the tools the pictures are built from: canvases, colours, text as outlines, noise and
 * ready-made shapes. NewCanvas and Prepare set the stage; the path functions only compute
 * outlines, and DrawText and DrawGlossPlate put them on the canvas, saving and restoring the
 * painter around their work. Text goes through RawText and Place, so it is fitted by its actual
 * ink. The shared state is density, changed by CanvasDensity and read by NewCanvas.
 */
#include "paint_kit.h"

#include <QLinearGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace picgen {

namespace {

// Pixels per logical unit. A plain global with no lock, so canvases and guards belong on one
// thread.
int density = 1;

}  // namespace

// Keeps the value it replaces, so nested guards unwind in reverse order.
CanvasDensity::CanvasDensity(int newDensity) : previous_(density) { density = newDensity; }

CanvasDensity::~CanvasDensity() { density = previous_; }

int CanvasDensity::Current() { return density; }

// Sizes are logical: 50 by 45 at density 2 makes 100 by 90 pixels, and the device pixel ratio lets
// a painter keep using 50 by 45. The fill is needed because a new QImage holds uninitialised
// memory.
QImage NewCanvas(int width, int height) {
    QImage image(width * density, height * density, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(density);
    image.fill(Qt::transparent);
    return image;
}

void Prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
}

namespace {

QColor Mix(const QColor& a, const QColor& b, double t) {
    auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()), mix(a.alpha(), b.alpha()));
}

}  // namespace

// 1 leaves the colour as it is, 2 and above give white, 0 and below black. At 1.5 a channel of 100
// becomes 178, at 0.7 one of 150 becomes 105. Both ends of the mix carry the same alpha, so it
// does not change.
QColor Shade(const QColor& colour, double factor) {
    if (factor >= 1) return Mix(colour, QColor(255, 255, 255, colour.alpha()), std::min(1.0, factor - 1));
    return Mix(QColor(0, 0, 0, colour.alpha()), colour, std::max(0.0, factor));
}

QFont FontOf(Typeface face, double pixelSize, bool bold) {
    QFont font;
    switch (face) {
        case Typeface::Kai:
            font.setFamily(QStringLiteral("AR PL UKai CN"));
            break;
        case Typeface::Sans:
            font.setFamily(QStringLiteral("Noto Sans CJK SC"));
            break;
        case Typeface::LatinSerif:
            font.setFamily(QStringLiteral("DejaVu Serif"));
            break;
    }
    // Pixels, not points, keep the size independent of the screen's resolution. setPixelSize takes
    // whole numbers above 0, hence the rounding and the lower limit of 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

namespace {

QPainterPath RawText(const QString& text, const QFont& font) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

// The transform acts in reverse order of the calls: the ink's centre moves to the origin, is
// scaled there, then moves to the box's centre. Where RawText put the baseline therefore has no
// effect.
QPainterPath Place(const QPainterPath& path, const QRectF& box, double scaleX, double scaleY) {
    const QRectF ink = path.boundingRect();
    QTransform transform;
    transform.translate(box.center().x(), box.center().y());
    transform.scale(scaleX, scaleY);
    transform.translate(-ink.center().x(), -ink.center().y());
    return transform.map(path);
}

}  // namespace

// Only shrinks, as both factors stop at 1. Ink of 100 by 20 in a box of 50 by 30 becomes 50 by 10,
// or 50 by 20 with squeeze, which narrows the letters but keeps their height.
QPainterPath TextPath(const QString& text, const QFont& font, const QRectF& box, bool squeeze) {
    const QPainterPath path = RawText(text, font);
    const QRectF ink = path.boundingRect();
    // Blank text has no ink; returning early avoids a division by zero, and an empty path draws
    // nothing.
    if (ink.isEmpty()) return {};
    const double fitX = std::min(1.0, box.width() / ink.width());
    const double fitY = std::min(1.0, box.height() / ink.height());
    if (squeeze) return Place(path, box, std::min(fitX, fitY), fitY);
    const double fit = std::min(fitX, fitY);
    return Place(path, box, fit, fit);
}

// Has no limit of 1, unlike TextPath, so small ink grows: 100 by 20 in a box of 300 by 30 becomes
// 150 by 30. Even with squeeze the width is never scaled by more than the height.
QPainterPath FillingTextPath(const QString& text, const QFont& font, const QRectF& box, bool squeeze) {
    const QPainterPath path = RawText(text, font);
    const QRectF ink = path.boundingRect();
    if (ink.isEmpty()) return {};
    const double fitX = box.width() / ink.width();
    const double fitY = box.height() / ink.height();
    if (squeeze) return Place(path, box, std::min(fitX, fitY), fitY);
    const double fit = std::min(fitX, fitY);
    return Place(path, box, fit, fit);
}

void DrawText(QPainter& painter, const QPainterPath& text, const QColor& fill, const QColor& rim, double rimWidth) {
    painter.save();
    if (rimWidth > 0) {
        // The pen straddles the outline, so twice the width leaves rimWidth outside; the fill that
        // follows covers the inner half.
        painter.setPen(QPen(rim, 2 * rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(rim);
        painter.drawPath(text);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(text);
    painter.restore();
}

namespace {

// A pseudo-random value for a grid point, the same on each run. Unsigned arithmetic wraps, so
// negative coordinates and overflow are well defined. The low 24 bits are scaled to 0 up to but
// not including 1.
double Lattice(int x, int y, unsigned seed) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<double>(h & 0xFFFFFFu) / 16777216.0;
}

// Has a slope of zero at 0 and 1, so the noise shows no creases along the grid lines; 0.25 gives
// about 0.156.
double Smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace

// Blends the four grid points around (x, y), first along x, then along y. With floor the cells
// stay even below zero: -0.3 lies in cell -1 at 0.7, where a plain cast would give cell 0.
double Noise(double x, double y, unsigned seed) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = Smooth(x - fx);
    const double ty = Smooth(y - fy);
    const double top = Lattice(ix, iy, seed) + (Lattice(ix + 1, iy, seed) - Lattice(ix, iy, seed)) * tx;
    const double bottom = Lattice(ix, iy + 1, seed) + (Lattice(ix + 1, iy + 1, seed) - Lattice(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

QPainterPath RoundedBox(const QRectF& box, double radius) {
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

bool IsRedSuit(int suit) { return suit == 0 || suit == 2; }

QColor SuitColour(int suit) { return IsRedSuit(suit) ? QColor(206, 22, 36) : QColor(24, 24, 28); }

// Points are shares of the box, u to the right and v downwards, so a box that is not square
// stretches the suit. A number other than 0, 1 and 2 draws spades.
QPainterPath SuitPath(int suit, const QRectF& box) {
    auto p = [&box](double u, double v) { return QPointF(box.left() + u * box.width(), box.top() + v * box.height()); };
    QPainterPath path;
    switch (suit) {
        case 0:  // diamonds: a rhombus with gently hollow sides
            path.moveTo(p(0.5, 0));
            path.quadTo(p(0.7, 0.28), p(0.94, 0.5));
            path.quadTo(p(0.7, 0.72), p(0.5, 1));
            path.quadTo(p(0.3, 0.72), p(0.06, 0.5));
            path.quadTo(p(0.3, 0.28), p(0.5, 0));
            break;
        case 1: {  // clubs: three leaves on a flared stem
            const double r = 0.225;
            auto leaf = [&](double u, double v) {
                QPainterPath circle;
                circle.addEllipse(p(u, v), r * box.width(), r * box.height());
                return circle;
            };
            QPainterPath stem;
            stem.moveTo(p(0.46, 0.5));
            stem.quadTo(p(0.45, 0.84), p(0.24, 1));
            stem.lineTo(p(0.76, 1));
            stem.quadTo(p(0.55, 0.84), p(0.54, 0.5));
            stem.closeSubpath();
            QPainterPath heart;
            heart.addEllipse(p(0.5, 0.52), 0.12 * box.width(), 0.12 * box.height());
            // united makes one outline; overlapping subpaths would leave holes under the path's
            // default odd-even fill. The small ellipse named heart fills in between the leaves.
            path = leaf(0.5, 0.24).united(leaf(0.245, 0.56)).united(leaf(0.755, 0.56)).united(heart).united(stem);
            break;
        }
        case 2:  // hearts
            path.moveTo(p(0.5, 1));
            path.cubicTo(p(0.36, 0.82), p(0, 0.62), p(0, 0.3));
            path.cubicTo(p(0, 0.1), p(0.14, 0), p(0.28, 0));
            path.cubicTo(p(0.4, 0), p(0.48, 0.08), p(0.5, 0.2));
            path.cubicTo(p(0.52, 0.08), p(0.6, 0), p(0.72, 0));
            path.cubicTo(p(0.86, 0), p(1, 0.1), p(1, 0.3));
            path.cubicTo(p(1, 0.62), p(0.64, 0.82), p(0.5, 1));
            break;
        default:  // spades: an upturned heart on a flared stem
            path.moveTo(p(0.5, 0));
            path.cubicTo(p(0.64, 0.18), p(1, 0.36), p(1, 0.6));
            path.cubicTo(p(1, 0.76), p(0.88, 0.84), p(0.74, 0.84));
            path.cubicTo(p(0.64, 0.84), p(0.56, 0.78), p(0.53, 0.72));
            path.quadTo(p(0.56, 0.9), p(0.74, 1));
            path.lineTo(p(0.26, 1));
            path.quadTo(p(0.44, 0.9), p(0.47, 0.72));
            path.cubicTo(p(0.44, 0.78), p(0.36, 0.84), p(0.26, 0.84));
            path.cubicTo(p(0.12, 0.84), p(0, 0.76), p(0, 0.6));
            path.cubicTo(p(0, 0.36), p(0.36, 0.18), p(0.5, 0));
            break;
    }
    path.closeSubpath();
    return path;
}

void DrawGlossPlate(QPainter& painter, const QPainterPath& shape, const QColor& top, const QColor& bottom,
                    const QColor& rim, double rimWidth) {
    const QRectF box = shape.boundingRect();
    painter.save();
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0, top);
    body.setColorAt(1, bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawPath(shape);
    painter.setClipPath(shape);
    QLinearGradient sheen(box.topLeft(), QPointF(box.left(), box.center().y()));
    sheen.setColorAt(0, QColor(255, 255, 255, 120));
    sheen.setColorAt(1, QColor(255, 255, 255, 20));
    painter.setBrush(sheen);
    const double inset = std::max(1.0, rimWidth);
    // Ends at 0.48 of the height: a plate 33 high with a rim of 1.5 gets a sheen 14.34 high.
    painter.drawRoundedRect(
        QRectF(box.left() + inset, box.top() + inset, box.width() - 2 * inset, box.height() * 0.48 - inset),
        box.height() * 0.2, box.height() * 0.2);
    // The rim's outer half lies outside the shape, so the clip has to go first.
    painter.setClipping(false);
    if (rimWidth > 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(rim, rimWidth));
        painter.drawPath(shape);
    }
    painter.restore();
}

// Corners alternate between the outer and inner radius, beginning straight up because y grows
// downwards. Six points give 12 corners, 30 degrees apart.
QPainterPath StarPath(const QPointF& centre, double outer, double inner, int points) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double radius = i % 2 == 0 ? outer : inner;
        const QPointF corner(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0) {
            path.moveTo(corner);
        } else {
            path.lineTo(corner);
        }
    }
    path.closeSubpath();
    return path;
}

QPainterPath BullHeadPath(const QRectF& box) {
    auto p = [&box](double u, double v) { return QPointF(box.left() + u * box.width(), box.top() + v * box.height()); };
    // The left half; the right half is its mirror image.
    QPainterPath face;
    face.moveTo(p(0.5, 0.3));
    face.cubicTo(p(0.38, 0.3), p(0.28, 0.34), p(0.27, 0.45));
    face.cubicTo(p(0.26, 0.58), p(0.32, 0.66), p(0.33, 0.76));
    face.cubicTo(p(0.34, 0.9), p(0.4, 0.97), p(0.5, 0.97));
    face.closeSubpath();
    QPainterPath horn;
    horn.moveTo(p(0.31, 0.4));
    horn.cubicTo(p(0.16, 0.38), p(0.06, 0.28), p(0.05, 0.06));
    horn.cubicTo(p(0.13, 0.22), p(0.24, 0.27), p(0.38, 0.31));
    horn.closeSubpath();
    QPainterPath ear;
    ear.moveTo(p(0.29, 0.45));
    ear.cubicTo(p(0.2, 0.41), p(0.09, 0.45), p(0.03, 0.52));
    ear.cubicTo(p(0.12, 0.59), p(0.22, 0.58), p(0.3, 0.54));
    ear.closeSubpath();
    const QPainterPath half = face.united(horn).united(ear);
    QTransform mirror;
    // Maps x to twice the centre less x, the scale acting first: with the centre at 30, 20 becomes
    // 40.
    mirror.translate(2 * box.center().x(), 0);
    mirror.scale(-1, 1);
    QPainterPath head = half.united(mirror.map(half)).simplified();
    // Cut out after the halves are joined, so both eyes and both nostrils are placed here as
    // mirrored pairs.
    QPainterPath holes;
    holes.addEllipse(p(0.4, 0.52), 0.035 * box.width(), 0.03 * box.height());
    holes.addEllipse(p(0.6, 0.52), 0.035 * box.width(), 0.03 * box.height());
    holes.addEllipse(p(0.43, 0.86), 0.035 * box.width(), 0.028 * box.height());
    holes.addEllipse(p(0.57, 0.86), 0.035 * box.width(), 0.028 * box.height());
    return head.subtracted(holes);
}

}  // namespace picgen
