/*
 * Paints one frame of a coin turning about its upright axis. The frame number becomes an angle:
 * its cosine sets how wide the face looks, its sine how far the far side is shifted to show the
 * rim. The edge goes down first as one silhouette, then the near face, then the value or a star
 * squeezed to the same width.
 */
#include "coins.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "paint_kit.h"

namespace picgen {

namespace {

struct Metal {
    QColor light;
    QColor dark;
    QColor ink;
};

// A value without its own case, 100 among them, gets the red metal.
Metal MetalOf(int value) {
    switch (value) {
        case 5:
            return {QColor(246, 176, 120), QColor(160, 80, 36), QColor(110, 40, 10)};
        case 10:
            return {QColor(246, 248, 252), QColor(140, 148, 164), QColor(50, 60, 90)};
        case 20:
            return {QColor(255, 236, 140), QColor(200, 140, 20), QColor(120, 60, 0)};
        case 50:
            return {QColor(220, 190, 250), QColor(120, 70, 170), QColor(60, 10, 90)};
        default:
            return {QColor(255, 200, 150), QColor(200, 40, 30), QColor(110, 0, 0)};
    }
}

}  // namespace

Drawn DrawCoinFrame(int value, int frame, QSize size) {
    const Metal metal = MetalOf(value);
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    const double w = size.width();
    const double h = size.height();
    // The spare pixel also takes the rim, since half the face width plus half the shift peaks near
    // 1.006 radii. The radius must be above 0, as the squeeze below divides by it.
    const double radius = std::min(w, h) / 2 - 1;
    const double thickness = radius * 0.22;
    const double angle = frame * 2 * std::numbers::pi / 20;
    const double turn = std::cos(angle);
    const double side = std::sin(angle);
    const double face = std::max(0.02, std::abs(turn)) * radius;
    // The rim shows on the side the coin turns away from.
    const double shift = thickness * side;
    // Both sides move half the shift, so the coin stays centred as it turns.
    const QPointF centre(w / 2 - shift / 2, h / 2);
    const QPointF back = centre + QPointF(shift, 0);

    QLinearGradient edge(0, 0, 0, h);
    edge.setColorAt(0, Shade(metal.dark, 1.1));
    edge.setColorAt(1, Shade(metal.dark, 0.6));
    painter.setBrush(edge);
    QPainterPath far;
    far.addEllipse(back, face, radius);
    QPainterPath rim;
    rim.addRect(QRectF(std::min(centre.x(), back.x()), centre.y() - radius, std::abs(shift), 2 * radius));
    QPainterPath near;
    near.addEllipse(centre, face, radius);
    // Uniting the shapes fills their overlaps, which an odd-even fill of one path would leave as
    // holes.
    painter.drawPath(far.united(rim).united(near));

    QRadialGradient shine(centre - QPointF(face * 0.4, radius * 0.4), radius * 1.3);
    shine.setColorAt(0, metal.light);
    shine.setColorAt(1, metal.dark);
    painter.setBrush(shine);
    painter.setPen(QPen(Shade(metal.dark, 0.7), 0.8));
    painter.drawEllipse(centre, face, radius);
    painter.setPen(Qt::NoPen);
    // Too thin for a mark: with radius 20, frame 5 has a half width of 0.4 and stops here, frame 4
    // has 6.2 and goes on.
    if (face < 2.5) {
        painter.end();
        return {image};
    }

    painter.save();
    painter.translate(centre);
    // Drawn flat, then squeezed to the turned width; the back shows a star instead of the value.
    painter.scale(face / radius, 1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Shade(metal.dark, 0.85), radius * 0.08));
    painter.drawEllipse(QPointF(0, 0), radius * 0.8, radius * 0.8);
    painter.setPen(Qt::NoPen);
    // Frames 6 to 14 have a negative cosine and show the star.
    if (turn >= 0) {
        const QRectF textBox(-radius * 0.62, -radius * 0.4, radius * 1.24, radius * 0.8);
        DrawText(painter, TextPath(QString::number(value), FontOf(Typeface::LatinSerif, radius, true), textBox),
                 metal.ink, Shade(metal.light, 1.2), 0.6);
    } else {
        painter.setBrush(metal.ink);
        painter.drawPath(StarPath(QPointF(0, 0), radius * 0.5, radius * 0.22));
    }
    painter.restore();
    painter.end();
    return {image};
}

}  // namespace picgen
