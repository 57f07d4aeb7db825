/*
 * Paints the small marks, each function on a transparent canvas of its own that it hands back as a
 * Drawn. They share a pattern: NewCanvas, a painter set up by Prepare, shapes laid from back to
 * front, and lettering, where there is any, turned into outlines and fitted to a box. Sizes are in
 * logical units, so the canvas density changes the pixels but none of the coordinates here. The
 * painter is ended before the image is returned, as copying a QImage that is still being painted
 * on makes a deep copy.
 */
#include "marks.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>

#include "paint_kit.h"

namespace picgen {

namespace {

struct Ribbon {
    QColor top;
    QColor bottom;
    QColor rim;
    QColor text;
    QColor textRim;
};

// The tests run upwards and the first match wins, so <= 6 stands for 1 to 6 and <= 9 for 7 to 9.
// The colours come in the order of Ribbon's fields.
Ribbon RibbonFor(int handType) {
    if (handType == 0)
        return {QColor(150, 150, 156), QColor(84, 84, 92), QColor(220, 220, 226), QColor(240, 240, 244),
                QColor(40, 40, 46)};
    if (handType <= 6)
        return {QColor(70, 150, 220), QColor(22, 72, 150), QColor(190, 224, 255), QColor(255, 255, 255),
                QColor(10, 36, 90)};
    if (handType <= 9)
        return {QColor(170, 90, 220), QColor(90, 30, 150), QColor(236, 200, 255), QColor(255, 240, 170),
                QColor(50, 10, 80)};
    if (handType == 10)
        return {QColor(236, 70, 50), QColor(150, 16, 16), QColor(255, 216, 100), QColor(255, 230, 110),
                QColor(90, 10, 0)};
    if (handType == 11)
        return {QColor(240, 244, 250), QColor(150, 160, 176), QColor(100, 110, 130), QColor(80, 90, 110),
                QColor(255, 255, 255)};
    if (handType == 12)
        return {QColor(255, 234, 130), QColor(214, 150, 20), QColor(130, 80, 10), QColor(150, 40, 0),
                QColor(255, 250, 220)};
    return {QColor(255, 140, 40), QColor(190, 30, 10), QColor(255, 230, 120), QColor(255, 250, 200),
            QColor(110, 20, 0)};
}

// The index is the hand type itself, 0 to 13. at() throws std::out_of_range for anything else, a
// negative number included, since the cast turns it into a huge index.
QString HandTypeWord(int handType) {
    static const std::array<QString, 14> kWords{QStringLiteral("无牛"), QStringLiteral("牛丁"), QStringLiteral("牛二"),
                                                QStringLiteral("牛三"), QStringLiteral("牛四"), QStringLiteral("牛五"),
                                                QStringLiteral("牛六"), QStringLiteral("牛七"), QStringLiteral("牛八"),
                                                QStringLiteral("牛九"), QStringLiteral("牛牛"), QStringLiteral("银牛"),
                                                QStringLiteral("金牛"), QStringLiteral("炸弹")};
    return kWords.at(static_cast<std::size_t>(handType));
}

// A ribbon banner with swallow-tailed ends folded behind it.
QPainterPath RibbonBody(const QRectF& band) { return RoundedBox(band, band.height() * 0.3); }

// One tail, set 4 units lower than the band. The variable out carries the sign, negative to the
// left, so the same points serve both sides.
QPainterPath RibbonEnd(const QRectF& band, bool left, double reach) {
    const double x = left ? band.left() : band.right();
    const double out = left ? -reach : reach;
    QPainterPath end;
    // Starts inside the band by 0.3 of the reach, so the plate drawn later covers the joint.
    end.moveTo(x - out * 0.3, band.top() + 4);
    end.lineTo(x + out, band.top() + 4);
    end.lineTo(x + out * 0.55, band.center().y() + 2);
    end.lineTo(x + out, band.bottom() + 4);
    end.lineTo(x - out * 0.3, band.bottom() + 4);
    end.closeSubpath();
    return end;
}

}  // namespace

// The layers go from tails to plate to spark to word; the plate must follow the tails to hide
// their inner ends.
Drawn DrawHandTypeBadge(int handType, QSize size) {
    const Ribbon look = RibbonFor(handType);
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    const double w = size.width();
    const double h = size.height();
    // Narrow badges have no room for the ribbon's tails.
    const double reach = w >= 80 ? std::min(14.0, w * 0.13) : 0;
    // Takes 1 unit off each side plus the tails, and 5 more at the bottom for the tails' drop. At
    // 100 by 40 the reach is 13 and the band starts at (14, 1), 72 wide and 33 high; its tails end
    // at y 38.
    const QRectF band(1 + reach, 1, w - 2 - 2 * reach, h - 2 - (reach > 0 ? 5 : 0));
    if (reach > 0) {
        painter.setBrush(Shade(look.bottom, 0.7));
        painter.setPen(QPen(Shade(look.rim, 0.8), 1));
        painter.drawPath(RibbonEnd(band, true, reach));
        painter.drawPath(RibbonEnd(band, false, reach));
        // Back to no outline, or the spark would be drawn with the tails' pen.
        painter.setPen(Qt::NoPen);
    }
    DrawGlossPlate(painter, RibbonBody(band), look.top, look.bottom, look.rim, 1.5);
    if (handType == 13) {
        // A spark over the bomb's badge.
        painter.setBrush(QColor(255, 240, 120));
        painter.drawPath(StarPath(QPointF(w - 7, 6), 5, 2, 6));
    }
    const QRectF textBox =
        band.adjusted(band.width() * 0.08, band.height() * 0.14, -band.width() * 0.08, -band.height() * 0.14);
    // TextPath only shrinks, so 0.78 of the band's height is an upper limit for the font; the box
    // allows 0.72 of that height and 0.84 of the width.
    const QPainterPath word =
        TextPath(HandTypeWord(handType), FontOf(Typeface::Kai, band.height() * 0.78, true), textBox);
    DrawText(painter, word, look.text, look.textRim, 1.4);
    painter.end();
    return {image};
}

Drawn DrawBankerMark(QSize size) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    const QRectF box(0.5, 0.5, size.width() - 1, size.height() - 1);
    DrawGlossPlate(painter, RoundedBox(box, 5), QColor(230, 50, 40), QColor(140, 12, 12), QColor(255, 214, 90), 1.5);
    // The size 30 is only a starting point: FillingTextPath scales the outline up or down to the
    // box.
    DrawText(painter,
             FillingTextPath(QStringLiteral("庄"), FontOf(Typeface::Kai, 30, true), box.adjusted(8, 3.5, -8, -3.5)),
             QColor(255, 232, 120), QColor(100, 10, 0), 1);
    painter.end();
    return {image};
}

Drawn DrawReadyMark(QSize size) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    const double w = size.width();
    const double h = size.height();
    QFont font = FontOf(Typeface::LatinSerif, 40, true);
    font.setItalic(true);
    // Starts to the right of the tick, whose last point is at 0.26 of the width.
    const QPainterPath word = FillingTextPath(QStringLiteral("OK"), font, QRectF(w * 0.3, 2.5, w * 0.62, h - 5));
    QPainterPath tick;
    tick.moveTo(3, h * 0.55);
    tick.lineTo(w * 0.12, h * 0.82);
    tick.lineTo(w * 0.26, h * 0.18);
    QLinearGradient green(0, 0, 0, h);
    green.setColorAt(0, QColor(150, 250, 110));
    green.setColorAt(1, QColor(30, 160, 40));
    painter.setBrush(Qt::NoBrush);
    // A pale stroke 7 wide beneath a green one 4 wide leaves a rim of 1.5 on both sides.
    painter.setPen(QPen(QColor(250, 255, 240), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.setPen(QPen(QBrush(green), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.setPen(Qt::NoPen);
    // DrawText fills with one plain colour, so it lays the rim and a white base, and the word is
    // then painted over with the gradient.
    DrawText(painter, word, Qt::white, QColor(20, 90, 20), 2.2);
    painter.setBrush(green);
    painter.drawPath(word);
    painter.end();
    return {image};
}

Drawn DrawVersus(QSize size) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    const double w = size.width();
    const double h = size.height();
    // A lightning bolt behind the letters.
    QPainterPath bolt;
    bolt.moveTo(w * 0.58, 1);
    bolt.lineTo(w * 0.36, h * 0.55);
    bolt.lineTo(w * 0.5, h * 0.55);
    bolt.lineTo(w * 0.4, h - 1);
    bolt.lineTo(w * 0.66, h * 0.42);
    bolt.lineTo(w * 0.52, h * 0.42);
    bolt.closeSubpath();
    painter.setBrush(QColor(255, 226, 60));
    painter.setPen(QPen(QColor(150, 70, 0), 1));
    painter.drawPath(bolt);
    painter.setPen(Qt::NoPen);
    QFont font = FontOf(Typeface::LatinSerif, 60, true);
    font.setItalic(true);
    const QPainterPath word = FillingTextPath(QStringLiteral("VS"), font, QRectF(w * 0.08, h * 0.1, w * 0.84, h * 0.8));
    QLinearGradient fire(0, h * 0.1, 0, h * 0.9);
    fire.setColorAt(0, QColor(255, 236, 120));
    fire.setColorAt(0.5, QColor(250, 120, 30));
    fire.setColorAt(1, QColor(200, 20, 20));
    // Small marks get the thinner rim: a height of 45 takes 2.4, 46 takes 3.
    DrawText(painter, word, Qt::white, QColor(60, 10, 0), h > 45 ? 3 : 2.4);
    painter.setBrush(fire);
    painter.drawPath(word);
    painter.end();
    return {image};
}

Drawn DrawHandshake(QSize size) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    // Everything below is in a grid 50 wide and 45 high, pen widths included. A canvas of 100 by
    // 90 doubles it; one of other proportions stretches the drawing.
    painter.scale(size.width() / 50.0, size.height() / 45.0);
    const QPen outline(QColor(80, 44, 20), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QColor skinLeft(250, 212, 170);
    const QColor skinRight(228, 178, 128);
    painter.setPen(outline);
    // Sleeves and cuffs: blue from the left, orange from the right.
    painter.setBrush(QColor(44, 96, 190));
    // Runs from -4, and its partner to 54, so the canvas edges cut off the outer rounded corners.
    painter.drawPath(RoundedBox(QRectF(-4, 20, 15, 17), 3));
    painter.setBrush(QColor(226, 110, 34));
    painter.drawPath(RoundedBox(QRectF(39, 11, 15, 17), 3));
    painter.setBrush(Qt::white);
    painter.drawPath(RoundedBox(QRectF(9, 19.5, 4, 18), 1.5));
    painter.drawPath(RoundedBox(QRectF(37, 10.5, 4, 18), 1.5));
    // The right hand lies beneath; the left hand grips it, fingers curled over its back.
    painter.setBrush(skinRight);
    painter.drawPath(RoundedBox(QRectF(15, 12, 24, 16), 7));
    painter.setBrush(skinLeft);
    painter.drawPath(RoundedBox(QRectF(12, 19, 23, 17), 7));
    painter.setBrush(Qt::NoBrush);
    for (double x : {23.5, 27.5, 31.0}) painter.drawLine(QPointF(x, 23), QPointF(x + 0.5, 34));
    // The right thumb lies over the left hand.
    painter.setBrush(skinRight);
    // The path stays open: filling closes it by itself, but the pen draws no line from (34, 22)
    // back to (33, 18), across the thumb's root.
    QPainterPath thumb;
    thumb.moveTo(33, 18);
    thumb.cubicTo(QPointF(28, 17), QPointF(22, 18), QPointF(19, 21));
    thumb.cubicTo(QPointF(18, 23.5), QPointF(21, 24.5), QPointF(23, 23));
    thumb.cubicTo(QPointF(27, 22), QPointF(31, 22.5), QPointF(34, 22));
    painter.drawPath(thumb);
    painter.end();
    return {image};
}

Drawn DrawBrandCard(QSize size) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    const double w = size.width();
    const double h = size.height();
    const QRectF box(0.5, 0.5, w - 1, h - 1);
    QLinearGradient red(0, 0, 0, h);
    red.setColorAt(0, QColor(200, 30, 30));
    red.setColorAt(1, QColor(110, 10, 14));
    painter.setBrush(red);
    painter.setPen(QPen(QColor(255, 220, 110), 1.5));
    painter.drawPath(RoundedBox(box, 6));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 220, 110, 160), 0.8));
    painter.drawPath(RoundedBox(box.adjusted(3.5, 3.5, -3.5, -3.5), 4));
    painter.setPen(Qt::NoPen);
    // The highlight sits 6 units left of the middle; past half the width from there the gradient
    // keeps its end colour.
    QRadialGradient gold(QPointF(w / 2 - 6, h * 0.32), w * 0.5);
    gold.setColorAt(0, QColor(255, 240, 160));
    gold.setColorAt(1, QColor(220, 160, 40));
    painter.setBrush(gold);
    // The eyes and nostrils are openings in the path, so the red card shows through them.
    painter.drawPath(BullHeadPath(QRectF(w * 0.14, h * 0.1, w * 0.72, h * 0.55)));
    DrawText(painter,
             FillingTextPath(QStringLiteral("Tandrel"), FontOf(Typeface::LatinSerif, 40, true),
                             QRectF(w * 0.1, h * 0.7, w * 0.8, h * 0.14)),
             QColor(255, 232, 140), QColor(80, 0, 0), 1);
    painter.end();
    return {image};
}

Drawn DrawResultMark(bool win, QSize size) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    // The shorter side sets the radius, less 1 unit of margin: 60 by 50 gives 24, rings of 23 and
    // 20, and a text box 28.8 wide.
    const double r = std::min(size.width(), size.height()) / 2.0 - 1;
    const QColor ink = win ? QColor(210, 28, 28) : QColor(40, 90, 150);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 2.2));
    painter.drawEllipse(centre, r - 1, r - 1);
    painter.setPen(QPen(ink, 0.9));
    painter.drawEllipse(centre, r - 4, r - 4);
    painter.setPen(Qt::NoPen);
    const QString word = win ? QStringLiteral("胜") : QStringLiteral("负");
    const QRectF textBox(centre.x() - r * 0.6, centre.y() - r * 0.6, r * 1.2, r * 1.2);
    DrawText(painter, FillingTextPath(word, FontOf(Typeface::Kai, 40, true), textBox), ink);
    painter.end();
    return {image};
}

}  // namespace picgen
