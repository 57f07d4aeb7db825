/*
 * Paints each bubble as one closed outline: a body and a pointed tail are built as separate paths,
 * united, then filled and stroked together. The word bubble sets its text inside an ellipse; the
 * speech bubble is a rounded box with a shadow and no text. The tail number picks the body's
 * rectangle as well as the tail, because the body gives up room on the side where the tail sticks
 * out.
 */
#include "bubbles.h"

#include <QLinearGradient>

#include "paint_kit.h"

namespace picgen {

namespace {

// A tail from two points on the body's edge to its tip.
QPainterPath Tail(QPointF from, QPointF to, QPointF tip) {
    // The curve leaving the first point bows: its control point is the midpoint moved by 15% of
    // the base, 4.8 units for a base 32 wide. The curve back uses the plain midpoint, which makes
    // it a straight line.
    QPainterPath tail;
    tail.moveTo(from);
    tail.quadTo((from + tip) / 2 + (to - from) * 0.15, tip);
    tail.quadTo((to + tip) / 2, to);
    tail.closeSubpath();
    return tail;
}

}  // namespace

Drawn DrawWordBubble(const QString& word, const QColor& ink, int tail, QSize size) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    const double w = size.width();
    const double h = size.height();
    QRectF body;
    QPainterPath point;
    switch (tail) {
        case 0:
            body = QRectF(3, 2, w - 6, h - 24);
            point = Tail(QPointF(w * 0.22, body.bottom() - 6), QPointF(w * 0.4, body.bottom() - 4), QPointF(6, h - 2));
            break;
        case 1:
            body = QRectF(3, 2, w - 6, h - 24);
            point =
                Tail(QPointF(w * 0.6, body.bottom() - 4), QPointF(w * 0.78, body.bottom() - 6), QPointF(w - 6, h - 2));
            break;
        default:
            body = QRectF(22, 3, w - 25, h - 8);
            point = Tail(QPointF(body.left() + 8, h * 0.5), QPointF(body.left() + 6, h * 0.72), QPointF(2, h * 0.8));
            break;
    }
    QPainterPath shape;
    shape.addEllipse(body);
    // Uniting removes the edge between the two, so the pen draws no line across the tail's root.
    shape = shape.united(point);
    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0, QColor(255, 255, 255));
    fill.setColorAt(1, QColor(232, 236, 244));
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(60, 60, 72), 2));
    painter.drawPath(shape);
    painter.setPen(Qt::NoPen);
    // Measured in half-axes, the box's corners lie 0.6 across, 0.6 up and 0.52 down; 0.36 + 0.36 =
    // 0.72 is below 1, so the box stays inside the ellipse.
    const QRectF textBox(body.left() + body.width() * 0.2, body.top() + body.height() * 0.2, body.width() * 0.6,
                         body.height() * 0.56);
    const QPainterPath text = FillingTextPath(word, FontOf(Typeface::Kai, 40, true), textBox);
    DrawText(painter, text, ink, QColor(255, 246, 200), 1.5);
    painter.end();
    return {image};
}

Drawn DrawSpeechBubble(int position, QSize size) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    const double w = size.width();
    const double h = size.height();
    constexpr double kShadow = 3;
    QRectF body;
    QPainterPath tail;
    // The tail's root lies 2 units inside the body so that the two overlap: at position 1 the body
    // starts at x = 22 and the root at 24.
    switch (position) {
        case 0:
            body = QRectF(1, 1, w - 8, h - 22);
            tail = Tail(QPointF(22, body.bottom() - 2), QPointF(54, body.bottom() - 2), QPointF(12, h - 3));
            break;
        case 1:
            body = QRectF(22, 1, w - 29, h - 8);
            tail = Tail(QPointF(body.left() + 2, 26), QPointF(body.left() + 2, 56), QPointF(2, 62));
            break;
        case 2:
            body = QRectF(1, 22, w - 8, h - 29);
            tail = Tail(QPointF(58, body.top() + 2), QPointF(26, body.top() + 2), QPointF(14, 2));
            break;
        default:
            body = QRectF(1, 1, w - 26, h - 8);
            tail = Tail(QPointF(body.right() - 2, 64), QPointF(body.right() - 2, 34), QPointF(w - 3, 70));
            break;
    }
    const QPainterPath shape = RoundedBox(body, 14).united(tail);
    // The shadow goes first, so that the white shape covers most of it.
    painter.setBrush(QColor(150, 150, 150));
    painter.drawPath(shape.translated(kShadow, kShadow));
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(96, 96, 96), 1.5));
    painter.drawPath(shape);
    painter.end();
    return {image, QColor(120, 120, 120), kBubbleKey};
}

}  // namespace picgen
