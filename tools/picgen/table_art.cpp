/*
 * Paints the table, the two wooden bars and the smaller pieces of the window: clock, banner, note,
 * slider, bet box, brand, frame, cursor and icon. A painter here takes a canvas from NewCanvas,
 * directly or through WoodPanel, paints from back to front and returns the image, in some cases
 * with a matte for its soft edges. Felt, leather and wood grain are written straight into the
 * pixel rows, so that work is done while no QPainter is open on the image. The table scales with
 * its width, while the bars use fixed positions in picture pixels.
 */
#include "table_art.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

#include "paint_kit.h"

namespace picgen {

namespace {

const QColor kTrim(214, 172, 86);
const QColor kWoodLight(122, 70, 34);
const QColor kWoodDark(58, 30, 14);
const QColor kInset(18, 12, 8);

// Brightens or darkens a pixel by one factor for all channels, so the hue roughly holds, and
// leaves alpha alone. Green 132 at 1.16 becomes 153.
QRgb Grain(QRgb pixel, double amount) {
    auto channel = [amount](int v) { return std::clamp(static_cast<int>(std::lround(v * amount)), 0, 255); };
    return qRgba(channel(qRed(pixel)), channel(qGreen(pixel)), channel(qBlue(pixel)), qAlpha(pixel));
}

// Grain patterns are measured in the picture's pixels, whatever the canvas's density.
double Density(const QImage& image) { return image.devicePixelRatio(); }

// Wood grain: long streaks along x, broken by a finer ripple, applied where the mask is opaque.
void AddWoodGrain(QImage& image, const QImage& mask, unsigned seed) {
    const double d = Density(image);
    for (int y = 0; y < image.height(); ++y) {
        // Reads each pixel as 32 bits, so image and mask need a 32-bit format, and the mask must
        // be at least as large as the image.
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const QRgb* cover = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(cover[x]) == 0) continue;
            // The noise changes thirty times slower along x than along y, which draws it out into
            // streaks. Dividing by the density keeps a streak the same length in the picture on a
            // finer canvas.
            const double streak = Noise(x / (90.0 * d), y / (3.0 * d), seed);
            const double ripple = Noise(x / (9.0 * d), y / (1.5 * d), seed + 1);
            // Noise lies in [0, 1), so the factor runs from 0.82 to just under 1.16.
            row[x] = Grain(row[x], 0.82 + 0.26 * streak + 0.08 * ripple);
        }
    }
}

// Leather: a soft mottle with a fine pore.
void AddLeather(QImage& image, unsigned seed) {
    const double d = Density(image);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double mottle = Noise(x / (14.0 * d), y / (14.0 * d), seed);
            // At density 1 these coordinates are whole, so the pore differs from pixel to pixel;
            // at density 2 the canvas pixels between them are interpolated.
            const double pore = Noise(x / d, y / d, seed + 7);
            // The factor runs from 0.9 to just under 1.1, weaker than the wood's, so the surface
            // stays even.
            row[x] = Grain(row[x], 0.9 + 0.14 * mottle + 0.06 * pore);
        }
    }
}

// The canvas has the current density, so the mask lines up pixel for pixel with a picture made by
// NewCanvas at the same size.
QImage MaskOf(const QSize& size, const QPainterPath& area) {
    QImage mask = NewCanvas(size.width(), size.height());
    QPainter painter(&mask);
    // AddWoodGrain takes any non-zero alpha as covered; without this, faint edge pixels outside
    // the area would get grain too.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(area);
    return mask;
}

// A recessed plate: dark, with a shadow along its upper edge and a thin gilt rim.
void DrawInset(QPainter& painter, const QRectF& box, double radius, const QColor& fill = kInset) {
    // The shadow fills the top 15 percent, from 0.6 of the fill to the fill itself; below that the
    // plate lightens slowly to 1.25.
    QLinearGradient depth(box.topLeft(), box.bottomLeft());
    depth.setColorAt(0, Shade(fill, 0.6));
    depth.setColorAt(0.15, fill);
    depth.setColorAt(1, Shade(fill, 1.25));
    painter.setBrush(depth);
    painter.setPen(QPen(Shade(kTrim, 0.85), 1));
    painter.drawPath(RoundedBox(box, radius));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 240, 200, 50), 1));
    // A faint light line one pixel outside the box, so the plate needs a little room around it.
    // Its radius grows by the same pixel to keep the corners parallel.
    painter.drawPath(RoundedBox(box.adjusted(-1, -1, 1, 1), radius + 1));
    // The painter comes back with neither pen nor brush; callers that draw lines or shapes next
    // must set their own.
    painter.setPen(Qt::NoPen);
}

QImage WoodPanel(QSize size, unsigned seed) {
    QImage image = NewCanvas(size.width(), size.height());
    {
        // The block closes this painter before the pixels are changed directly below.
        QPainter painter(&image);
        QLinearGradient wood(0, 0, 0, size.height());
        wood.setColorAt(0, Shade(kWoodLight, 0.9));
        wood.setColorAt(0.5, kWoodDark);
        wood.setColorAt(1, Shade(kWoodDark, 0.75));
        // The rectangle counts canvas pixels, so at density 2 it reaches past the picture and is
        // clipped; the gradient is still measured in picture pixels.
        painter.fillRect(image.rect(), wood);
    }
    // Leather uses seed and seed + 7, the wood below seed + 3 and seed + 4, so the four patterns
    // are distinct.
    AddLeather(image, seed);
    // The panel is opaque all over, so its own copy serves as the grain's mask.
    const QImage everywhere = image;
    // Writing detaches the image from the copy, so the mask does not change while the grain is
    // applied.
    AddWoodGrain(image, everywhere, seed + 3);
    return image;
}

}  // namespace

// The order matters: felt, room, shadow and markings on the felt, then the rim over the shadow's
// outer edge, the rim's grain, and last the thin lines that cover the joins.
Drawn DrawTable(QSize size) {
    const double w = size.width();
    const double h = size.height();
    // Lengths are given for a table 1024 wide and scale with the width in both directions: at 512
    // wide, the rim of 22 becomes 11.
    const double s = w / 1024.0;
    QImage image = NewCanvas(size.width(), size.height());

    // Felt everywhere first: a radial light, a soft mottle in two grains and a fine diagonal weave. The weave
    // repeats, which keeps the picture small where random grain would not.
    const QPointF light(w * 0.5, h * 0.46);
    // Longer than the way from the light to the farthest corner, so the felt still has some glow
    // at its edges.
    const double reach = std::hypot(w * 0.55, h * 0.6);
    const int density = static_cast<int>(Density(image));
    for (int py = 0; py < image.height(); ++py) {
        // The loops run over canvas pixels; x and y are converted to picture pixels, so light and
        // mottle keep their place at a finer density.
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(py));
        const double y = static_cast<double>(py) / density;
        for (int px = 0; px < image.width(); ++px) {
            const double x = static_cast<double>(px) / density;
            const double d = std::min(1.0, std::hypot(x - light.x(), y - light.y()) / reach);
            // Squaring keeps the middle evenly lit and lets the light fall off faster further out.
            const double glow = 1 - d * d;
            // The weights add up to 1, so taking away 0.5 centres the mottle on zero and it does
            // not shift the average brightness.
            const double mottle = 0.65 * Noise(x / (40.0 * s), y / (40.0 * s), 11) +
                                  0.35 * Noise(x / (13.0 * s), y / (13.0 * s), 12) - 0.5;
            // The whole-number division makes one step per picture pixel. Diagonals with x + y = 4
            // and 5 are light, 6 and 7 dark, then it repeats.
            const double weave = (px / density + py / density) % 4 < 2 ? 0.5 : -0.5;
            // Stays between about 0.56 and 1.18, so green runs from about 74 to 155.
            const double shade = 0.62 + 0.5 * glow + 0.08 * mottle + 0.03 * weave;
            row[px] = qRgb(std::clamp(static_cast<int>(34 * shade), 0, 255),
                           std::clamp(static_cast<int>(132 * shade), 0, 255),
                           std::clamp(static_cast<int>(64 * shade), 0, 255));
        }
    }

    QPainter painter(&image);
    Prepare(painter);
    // At 1024 wide the rim's outside spans x 8 to 1016 and y 94 to 704.
    const QRectF outer(8 * s, 94 * s, w - 16 * s, 610 * s);
    const double rimWidth = 22 * s;
    const QRectF inner = outer.adjusted(rimWidth, rimWidth, -rimWidth, -rimWidth);
    const QPainterPath outerShape = RoundedBox(outer, 170 * s);
    // The radius drops by 20 where the rim is 22 wide, so the rim stays nearly even round the
    // corners.
    const QPainterPath innerShape = RoundedBox(inner, 150 * s);

    // The room around the table, dark towards the corners.
    QPainterPath room;
    room.addRect(QRectF(0, 0, w, h));
    // Cutting the table out keeps this fill off the felt painted before.
    room = room.subtracted(outerShape);
    // The radius is half the diagonal, so the darkest stop falls exactly on the corners.
    QRadialGradient dusk(QPointF(w / 2, h / 2), std::hypot(w, h) / 2);
    dusk.setColorAt(0, QColor(52, 34, 24));
    dusk.setColorAt(1, QColor(14, 9, 6));
    painter.setBrush(dusk);
    painter.drawPath(room);

    // The felt's shadow under the rim.
    painter.setBrush(Qt::NoBrush);
    // Eight touching rings, each 2 further in, fade from alpha 70 to 14. The radius shrinks by the
    // same step, which keeps the rings parallel in the corners.
    for (int i = 0; i < 8; ++i) {
        painter.setPen(QPen(QColor(0, 0, 0, 70 - 8 * i), 2 * s));
        painter.drawPath(RoundedBox(inner.adjusted(i * 2 * s, i * 2 * s, -i * 2 * s, -i * 2 * s), (150 - 2 * i) * s));
    }
    // A racetrack line on the felt and the brand's emblem in the middle, both pressed faintly into it.
    painter.setPen(QPen(QColor(200, 230, 150, 70), 2 * s));
    painter.drawPath(RoundedBox(inner.adjusted(40 * s, 40 * s, -40 * s, -40 * s), 115 * s));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(210, 250, 190, 22));
    painter.drawPath(BullHeadPath(QRectF(w / 2 - 80 * s, 300 * s, 160 * s, 150 * s)));

    // The wooden rim.
    const QPainterPath rim = outerShape.subtracted(innerShape);
    QLinearGradient wood(0, outer.top(), 0, outer.bottom());
    wood.setColorAt(0, QColor(150, 88, 42));
    wood.setColorAt(0.5, QColor(112, 60, 26));
    wood.setColorAt(1, QColor(84, 42, 18));
    painter.setBrush(wood);
    painter.drawPath(rim);
    // AddWoodGrain writes the pixels itself, so the painter is closed first and opened again
    // afterwards.
    painter.end();
    // The mask limits the grain to the rim; felt and room keep their own texture.
    AddWoodGrain(image, MaskOf(size, rim), 21);

    painter.begin(&image);
    // A new begin resets the painter, so hints, pen and brush have to be set again.
    Prepare(painter);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 220, 150, 110), 1.5 * s));
    painter.drawPath(RoundedBox(outer.adjusted(2 * s, 2 * s, -2 * s, -2 * s), 168 * s));
    painter.setPen(QPen(kTrim, 2 * s));
    // Lies just outside the felt's edge, on the rim, and hides the join between the two.
    painter.drawPath(RoundedBox(inner.adjusted(-1 * s, -1 * s, 1 * s, 1 * s), 151 * s));
    painter.setPen(QPen(QColor(0, 0, 0, 120), 1.5 * s));
    painter.drawPath(outerShape);
    painter.end();
    return {image};
}

Drawn DrawTopBar(QSize size) {
    QImage image = WoodPanel(size, 31);
    QPainter painter(&image);
    Prepare(painter);
    const double w = size.width();
    const double h = size.height();
    // Gilt two pixels high, then one dark row at the very bottom; DrawBottomBar has the same lines
    // mirrored at its top.
    painter.fillRect(QRectF(0, h - 3, w, 2), kTrim);
    painter.fillRect(QRectF(0, h - 1, w, 1), QColor(40, 20, 8));
    painter.fillRect(QRectF(0, 0, w, 1), QColor(255, 230, 170, 90));
    // The plates of positions 1, 2 and 3: a frame for the face and a panel for name, coins and level.
    constexpr std::array<double, 3> kFaces{15, 353, 692};
    constexpr std::array<double, 3> kLabels{170, 509, 852};
    for (std::size_t i = 0; i < kFaces.size(); ++i) {
        // Starts 8 left of the face and ends 160 right of the label's start: the first plate runs
        // from 7 to 330.
        const QRectF plate(kFaces[i] - 8, 7, kLabels[i] + 168 - kFaces[i], 80);
        DrawInset(painter, plate, 9, QColor(40, 24, 14));
        DrawInset(painter, QRectF(kFaces[i] - 3, 12, 76, 68), 5);
        DrawInset(painter, QRectF(kLabels[i] - 4, 12, 166, 70), 6);
        // Set on every turn, because DrawInset left the painter without a pen.
        painter.setPen(QPen(QColor(214, 172, 86, 70), 1));
        // The half pixel centres a line one wide on a single row, so it stays sharp. The two lines
        // part the panel into three rows.
        painter.drawLine(QPointF(kLabels[i], 38.5), QPointF(kLabels[i] + 156, 38.5));
        painter.drawLine(QPointF(kLabels[i], 61.5), QPointF(kLabels[i] + 156, 61.5));
        painter.setPen(Qt::NoPen);
    }
    painter.end();
    return {image};
}

Drawn DrawBottomBar(QSize size) {
    QImage image = WoodPanel(size, 41);
    QPainter painter(&image);
    Prepare(painter);
    const double w = size.width();
    painter.fillRect(QRectF(0, 0, w, 1), QColor(40, 20, 8));
    painter.fillRect(QRectF(0, 1, w, 2), kTrim);
    // The own plate: face and name, coins, level.
    DrawInset(painter, QRectF(6, 6, 298, 106), 10, QColor(40, 24, 14));
    // The plate is painted first and its panels over it: face from x 11 to 106, text from 180 to
    // 300, both inside the plate's 6 to 304.
    DrawInset(painter, QRectF(11, 8, 95, 100), 6);
    DrawInset(painter, QRectF(180, 42, 120, 66), 6);
    // Under the message lines and the chat box.
    DrawInset(painter, QRectF(308, 41, 290, 75), 5, QColor(6, 6, 6));
    // The table's location and the brand.
    DrawInset(painter, QRectF(758, 12, 172, 30), 6);
    // Ends at x = 1022, so these fixed positions expect a bar about 1024 wide.
    DrawInset(painter, QRectF(932, 25, 90, 88), 8);
    painter.end();
    return {image};
}

Drawn DrawClock(QSize size) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    const double w = size.width();
    const double h = size.height();
    // The half-pixel inset keeps most of the rim, which straddles the outline, on the canvas.
    DrawGlossPlate(painter, RoundedBox(QRectF(0.5, 0.5, w - 1, h - 1), 7), QColor(170, 40, 30), QColor(90, 16, 10),
                   kTrim, 1.5);
    // This dark window, from x = 46 to 4 short of the right edge, is left empty here.
    DrawInset(painter, QRectF(46, 4, w - 50, h - 8), 4, QColor(4, 10, 4));
    // Squeezed: if the word is too wide for its 38 pixels it narrows but keeps its height.
    DrawText(painter, TextPath(QStringLiteral("时间"), FontOf(Typeface::Kai, 20, true), QRectF(5, 6, 38, h - 12), true),
             QColor(255, 224, 120), QColor(70, 10, 0), 1);
    painter.end();
    return {image};
}

Drawn DrawShuffleBanner(QSize size) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    const double w = size.width();
    const double h = size.height();
    QPainterPath scroll;
    scroll.moveTo(8, 3);
    scroll.lineTo(w - 8, 3);
    // A quadratic curve goes only halfway to its control point, so the side bulges by 3, from w -
    // 8 to w - 5 at mid-height. The left side mirrors it.
    scroll.quadTo(w - 2, h / 2, w - 8, h - 3);
    scroll.lineTo(8, h - 3);
    scroll.quadTo(2, h / 2, 8, 3);
    QLinearGradient paper(0, 0, 0, h);
    paper.setColorAt(0, QColor(255, 248, 220));
    paper.setColorAt(1, QColor(236, 212, 160));
    painter.setBrush(paper);
    painter.setPen(QPen(QColor(150, 100, 40), 1.5));
    painter.drawPath(scroll);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kTrim, 1));
    // Both gilt lines stop 12 from the ends, clear of the curved sides. No text is drawn here.
    painter.drawLine(QPointF(12, 6.5), QPointF(w - 12, 6.5));
    painter.drawLine(QPointF(12, h - 6.5), QPointF(w - 12, h - 6.5));
    painter.end();
    return {image};
}

Drawn DrawWaitingNote(QSize size) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    const double w = size.width();
    const double h = size.height();
    const QRectF box(0.5, 0.5, w - 1, h - 1);
    // Half the height as radius rounds the ends fully, so the text box below keeps 12 away from
    // each end.
    DrawGlossPlate(painter, RoundedBox(box, h / 2), QColor(40, 60, 44), QColor(10, 22, 14), kTrim, 1);
    DrawText(
        painter,
        TextPath(QStringLiteral("等待其他玩家下注…"), FontOf(Typeface::Sans, 15, true), box.adjusted(12, 4, -12, -4)),
        QColor(255, 240, 150));
    painter.end();
    return {image};
}

Drawn DrawSliderBar(QSize size) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    const double w = size.width();
    const double h = size.height();
    const QRectF box(0.5, 0.5, w - 1, h - 1);
    painter.setBrush(QColor(20, 12, 6));
    painter.setPen(QPen(kTrim, 1));
    painter.drawPath(RoundedBox(box, h / 2));
    QLinearGradient fill(0, 0, w, 0);
    // The gradient spans the bar's whole width, so a colour marks a fixed place: green at the
    // left, yellow at 0.6, red at the right.
    fill.setColorAt(0, QColor(40, 150, 60));
    fill.setColorAt(0.6, QColor(240, 210, 60));
    fill.setColorAt(1, QColor(230, 80, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // Two pixels inside the dark trough, which stays visible as a border all round.
    painter.drawPath(RoundedBox(box.adjusted(2, 2, -2, -2), (h - 4) / 2));
    painter.setBrush(QColor(255, 255, 255, 80));
    painter.drawRect(QRectF(4, 2.5, w - 8, 1));
    painter.end();
    return {image};
}

Drawn DrawSliderKnob(QSize size) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    const double w = size.width();
    const double h = size.height();
    DrawGlossPlate(painter, RoundedBox(QRectF(0.5, 0.5, w - 1, h - 1), 6), QColor(255, 240, 170), QColor(190, 130, 30),
                   QColor(100, 60, 10), 1);
    painter.setPen(QPen(QColor(110, 66, 12), 1.2));
    // Three grip lines, at the middle and 4 to either side, each 5 short of top and bottom.
    for (int i = -1; i <= 1; ++i) painter.drawLine(QPointF(w / 2 + 4 * i, 5), QPointF(w / 2 + 4 * i, h - 5));
    painter.end();
    return {image};
}

Drawn DrawBetBox(QSize size) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    const double w = size.width();
    const double h = size.height();
    DrawGlossPlate(painter, RoundedBox(QRectF(0.5, 0.5, w - 1, h - 1), 7), QColor(236, 196, 100), QColor(150, 96, 26),
                   QColor(90, 50, 10), 1);
    // Leaves a gold frame 4 wide around a dark field that stays empty.
    DrawInset(painter, QRectF(4, 4, w - 8, h - 8), 4, QColor(8, 8, 8));
    painter.end();
    return {image};
}

Drawn DrawBrand(QSize size) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    const double w = size.width();
    const double h = size.height();
    QRadialGradient red(QPointF(w * 0.4, h * 0.3), w);
    red.setColorAt(0, QColor(190, 36, 30));
    red.setColorAt(1, QColor(80, 8, 10));
    painter.setBrush(red);
    painter.setPen(QPen(kTrim, 2));
    painter.drawPath(RoundedBox(QRectF(1, 1, w - 2, h - 2), 10));
    // Without this the gilt pen of the plate would also outline the emblem.
    painter.setPen(Qt::NoPen);
    QLinearGradient gold(0, 0, 0, h);
    gold.setColorAt(0, QColor(255, 240, 160));
    gold.setColorAt(1, QColor(214, 150, 40));
    painter.setBrush(gold);
    // Emblem and name are placed by shares of the size: the head ends at 0.68 of the height and
    // the name takes 0.72 to 0.87.
    painter.drawPath(BullHeadPath(QRectF(w * 0.16, h * 0.08, w * 0.68, h * 0.6)));
    DrawText(painter,
             FillingTextPath(QStringLiteral("Tandrel"), FontOf(Typeface::LatinSerif, 40, true),
                             QRectF(w * 0.12, h * 0.72, w * 0.76, h * 0.15)),
             QColor(255, 232, 140), QColor(60, 0, 0), 1);
    painter.end();
    // The matte is the same brown that both bars give their larger plates.
    return {image, QColor(40, 24, 14)};
}

Drawn DrawSkin(QSize size) {
    // The frame pieces: corners 8 wide, a 20-high top edge and 8-high bottom edge; the middle columns and rows are
    // stretched, so each edge is drawn alike along its length.
    const int w = size.width();
    const int h = size.height();
    constexpr int kSide = 8;
    constexpr int kTop = 20;
    QImage image = NewCanvas(w, h);
    QPainter painter(&image);
    // Prepare is not called: whole-pixel rectangles need no antialiasing, and hard edges suit
    // pieces that get stretched.
    painter.setPen(Qt::NoPen);
    QLinearGradient topEdge(0, 0, 0, kTop);
    topEdge.setColorAt(0, QColor(140, 80, 38));
    topEdge.setColorAt(0.45, QColor(96, 50, 22));
    topEdge.setColorAt(1, QColor(60, 30, 12));
    painter.fillRect(QRect(0, 0, w, kTop), topEdge);
    QLinearGradient leftEdge(0, 0, kSide, 0);
    leftEdge.setColorAt(0, QColor(70, 36, 14));
    leftEdge.setColorAt(1, QColor(110, 60, 26));
    painter.fillRect(QRect(0, kTop, kSide, h - kTop), leftEdge);
    QLinearGradient rightEdge(w - kSide, 0, w, 0);
    rightEdge.setColorAt(0, QColor(110, 60, 26));
    rightEdge.setColorAt(1, QColor(70, 36, 14));
    painter.fillRect(QRect(w - kSide, kTop, kSide, h - kTop), rightEdge);
    QLinearGradient bottomEdge(0, h - kSide, 0, h);
    bottomEdge.setColorAt(0, QColor(110, 60, 26));
    bottomEdge.setColorAt(1, QColor(56, 28, 10));
    // Painted over the side edges across the full width, so the lower corners show the bottom
    // edge's gradient.
    painter.fillRect(QRect(0, h - kSide, w, kSide), bottomEdge);
    painter.fillRect(QRect(kSide, kTop, w - 2 * kSide, h - kTop - kSide), QColor(24, 14, 8));
    // Highlights along the outer edge and a gilt line round the inner edge.
    painter.fillRect(QRect(0, 0, w, 1), QColor(220, 170, 110));
    painter.fillRect(QRect(0, 0, 1, h), QColor(170, 110, 60));
    painter.fillRect(QRect(w - 1, 0, 1, h), QColor(40, 20, 8));
    // The last of the outer lines, so the dark bottom row also covers the ends of the light left
    // one.
    painter.fillRect(QRect(0, h - 1, w, 1), QColor(40, 20, 8));
    // The gilt lines lie on the frame's own innermost pixels, column 7 and row 19, column w - 8
    // and row h - 8. They stay out of the middle, and the extra 2 in their lengths closes the
    // corners.
    painter.fillRect(QRect(kSide - 1, kTop - 1, w - 2 * kSide + 2, 1), kTrim);
    painter.fillRect(QRect(kSide - 1, kTop - 1, 1, h - kTop - kSide + 2), kTrim);
    painter.fillRect(QRect(w - kSide, kTop - 1, 1, h - kTop - kSide + 2), kTrim);
    painter.fillRect(QRect(kSide - 1, h - kSide, w - 2 * kSide + 2, 1), kTrim);
    painter.end();
    return {image};
}

// State 1 is hover and 2 pressed, and other values look normal; DrawDesignPicture passes the
// offset of the id.
Drawn DrawFrameButton(bool close, int state, QSize size) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    const double w = size.width();
    const double h = size.height();
    const QColor base = close ? QColor(190, 50, 36) : QColor(120, 74, 36);
    const QColor top = state == 1 ? Shade(base, 1.3) : (state == 2 ? Shade(base, 0.7) : base);
    // Pressed turns the light round: the top drops to 0.7 and the bottom rises to 0.9, so the
    // button seems sunken. The sign also moves half a pixel down and right.
    const QColor bottom = state == 2 ? Shade(base, 0.9) : Shade(base, 0.65);
    const QRectF box(0.5, 0.5, w - 1, h - 1);
    DrawGlossPlate(painter, RoundedBox(box, 4), top, bottom, state == 1 ? QColor(255, 232, 150) : kTrim, 1);
    const QPointF c = box.center() + (state == 2 ? QPointF(0.5, 0.5) : QPointF(0, 0));
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    if (close) {
        painter.drawLine(c + QPointF(-4, -3.5), c + QPointF(4, 3.5));
        painter.drawLine(c + QPointF(-4, 3.5), c + QPointF(4, -3.5));
    } else {
        // A single low bar for minimise, where the close button has a cross.
        painter.drawLine(c + QPointF(-5, 3.5), c + QPointF(5, 3.5));
    }
    painter.end();
    return {image, QColor(90, 50, 22)};
}

Drawn DrawHandCursor(QSize size) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    // The tip of the pointing finger is the hot spot at (12, 4).
    QPainterPath hand;
    hand.moveTo(10, 16);
    hand.lineTo(10, 6);
    // The curve peaks at a quarter of 6 plus three quarters of 3, so at (12, 3.75), right at the
    // hot spot. Changing these points moves the tip away from it. The path uses fixed coordinates
    // and does not follow the size.
    hand.cubicTo(QPointF(10, 3), QPointF(14, 3), QPointF(14, 6));
    hand.lineTo(14, 13);
    // Three bent fingers, each 4 wide and a little lower than the one before.
    hand.cubicTo(QPointF(14, 11), QPointF(18, 11), QPointF(18, 13.5));
    hand.cubicTo(QPointF(18, 12), QPointF(22, 12), QPointF(22, 14.5));
    hand.cubicTo(QPointF(22, 13), QPointF(26, 13), QPointF(26, 15.5));
    hand.lineTo(26, 22);
    hand.cubicTo(QPointF(26, 25), QPointF(24, 27), QPointF(23, 29));
    hand.lineTo(13, 29);
    // The left side of the palm runs up into the thumb, and closing the path joins it to the
    // pointing finger.
    hand.cubicTo(QPointF(11, 26), QPointF(8, 24), QPointF(5, 19));
    hand.cubicTo(QPointF(4, 17), QPointF(6, 15), QPointF(8, 16.5));
    hand.closeSubpath();
    painter.setBrush(Qt::white);
    painter.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(hand);
    painter.setPen(QPen(Qt::black, 1));
    // Short lines down from where the finger curves meet, so the fingers look separate.
    painter.drawLine(QPointF(14, 13), QPointF(14, 18));
    painter.drawLine(QPointF(18, 13.5), QPointF(18, 18));
    painter.drawLine(QPointF(22, 14.5), QPointF(22, 18.5));
    painter.end();
    return {image, QColor(60, 60, 60)};
}

Drawn DrawWindowIcon(QSize size) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    // Drawn for 16 x 16 and scaled, so the large icons of the desktop keep its look.
    const double w = size.width();
    const double h = size.height();
    const double s = w / 16;
    painter.setBrush(QColor(180, 30, 26));
    // At 32 x 32 the scale is 2, so the corner radius is 6 and the emblem's margin below 2.
    painter.drawPath(RoundedBox(QRectF(0, 0, w, h), 3 * s));
    painter.setBrush(QColor(255, 214, 90));
    painter.drawPath(BullHeadPath(QRectF(s, s, w - 2 * s, h - 2 * s)));
    painter.end();
    // The matte equals the middle colour of DrawSkin's top edge.
    return {image, QColor(96, 50, 22)};
}

}  // namespace picgen
