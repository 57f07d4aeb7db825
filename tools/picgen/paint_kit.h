// Drawing helpers shared by every painter: canvases, colours, fonts and fitted text, noise, rounded shapes, the
// four suit symbols and the brand's emblem.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace picgen {

enum class Typeface {
    Kai,        // brush strokes: words on badges, plates and marks
    Sans,       // Noto Sans CJK SC: buttons and notes
    LatinSerif  // card ranks and other Latin letters
};

// How many pixels of a canvas make one pixel of the picture: 1 for the pictures at their catalogue size, 2 for the
// set a screen of twice the density shows. Painters draw in the picture's own pixels either way; the canvas's device
// pixel ratio takes them to its finer grid. The density holds while this object lives, 1 outside any.
class CanvasDensity {
public:
    explicit CanvasDensity(int density);
    ~CanvasDensity();
    CanvasDensity(const CanvasDensity&) = delete;
    CanvasDensity& operator=(const CanvasDensity&) = delete;

    static int Current();

private:
    int previous_;
};

// A transparent canvas for a picture of the size, at the current density.
QImage NewCanvas(int width, int height);
// Antialiased drawing on the canvas.
void Prepare(QPainter& painter);

QColor Shade(const QColor& colour, double factor);  // above 1 lightens towards white, below 1 darkens

QFont FontOf(Typeface face, double pixelSize, bool bold = false);

// The outline of a text in the font, centred in the box by its ink. A text too large for the box shrinks, or with
// squeeze keeps its height and only narrows.
QPainterPath TextPath(const QString& text, const QFont& font, const QRectF& box, bool squeeze = false);
// The outline of a text scaled so that its ink fills the box: its height when it fits the width, else as wide as
// the box allows (with squeeze, always the full height and narrowed to the width).
QPainterPath FillingTextPath(const QString& text, const QFont& font, const QRectF& box, bool squeeze = false);
// Fills a text's outline, with a rim around it first when rimWidth is above zero.
void DrawText(QPainter& painter, const QPainterPath& text, const QColor& fill, const QColor& rim = {},
              double rimWidth = 0);

// Smooth value noise in [0, 1), the same on every run; at whole coordinates it is independent per pixel.
double Noise(double x, double y, unsigned seed);

QPainterPath RoundedBox(const QRectF& box, double radius);

// Suits by index: 0 diamonds, 1 clubs, 2 hearts, 3 spades.
bool IsRedSuit(int suit);
QColor SuitColour(int suit);
QPainterPath SuitPath(int suit, const QRectF& box);

// A glossy plate: vertical gradient from the top to the bottom colour, a sheen on its upper half and a rim.
void DrawGlossPlate(QPainter& painter, const QPainterPath& shape, const QColor& top, const QColor& bottom,
                    const QColor& rim, double rimWidth);

QPainterPath StarPath(const QPointF& centre, double outer, double inner, int points = 5);

// A bull's head with horns and ears, eyes and nostrils cut out: the brand's emblem.
QPainterPath BullHeadPath(const QRectF& box);

}  // namespace picgen
