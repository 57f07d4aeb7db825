/*
 * Paints one of twenty portraits, chosen by index from a table that gives each person a hair
 * style, colours and a sex. The picture is built from back to front: background, hair behind the
 * head, neck and clothes, ears and face, features, hair in front, border. That order matters, as
 * each layer hides the loose ends of those below it. The hair style picks the shapes both behind
 * and in front of the head, and the head's centre and radii, set once per portrait, place most of
 * the parts. The helpers share one painter and leave it without a pen.
 */
#include "faces.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>

#include "paint_kit.h"

namespace picgen {

namespace {

// Faces are drawn on an 85 x 90 canvas and scaled to the size asked for.
constexpr double kWidth = 85;
// Shoulders, background and border use these canvas units directly; the painter's scale turns them
// into pixels.
constexpr double kHeight = 90;
constexpr double kCx = kWidth / 2;

// DrawFrontHair has a case for each style, while DrawBackHair has cases only for those with
// something behind the head. A style added here without a front case would leave the head bare.
enum class Hair {
    Neat,
    Spiky,
    SidePart,
    Cap,
    Afro,
    BuzzBeard,
    Slick,
    Quiff,
    Bowl,
    Balding,
    LongStraight,
    Bob,
    Ponytail,
    Buns,
    LongCurly,
    Pixie,
    Braids,
    Wavy,
    TopBun,
    Headband
};

// The rows of kPeople fill these fields by position, so their order must match. The clothes colour
// also paints the cap of Hair::Cap.
struct Person {
    bool woman;
    Hair hair;
    QColor skin;
    QColor hairColour;
    QColor clothes;
    QColor background;
};

const QColor kPale(255, 226, 200);
const QColor kLight(246, 208, 172);
const QColor kWarm(232, 184, 140);
const QColor kTan(204, 148, 104);
const QColor kBrown(158, 104, 70);
const QColor kDeep(118, 76, 50);

const QColor kBlack(34, 28, 28);
const QColor kDarkBrown(74, 46, 28);
const QColor kChestnut(124, 72, 38);
const QColor kAuburn(156, 64, 30);
const QColor kBlonde(222, 182, 92);
// DrawFeatures compares the hair colour with this one to pick darker eyebrows, so grey hair must
// use this constant.
const QColor kGrey(176, 176, 182);

// The position in the table is the face's index: 0 to 9 are men, 10 to 19 women. Moving a row
// changes which face an index gives. The table must stay below the colours it uses, as globals in
// a file are initialised in order.
const std::array<Person, 20> kPeople{{
    {false, Hair::Neat, kLight, kBlack, QColor(40, 80, 160), QColor(170, 206, 240)},
    {false, Hair::Spiky, kWarm, kChestnut, QColor(200, 60, 40), QColor(250, 210, 150)},
    {false, Hair::SidePart, kPale, kDarkBrown, QColor(50, 130, 80), QColor(200, 230, 190)},
    {false, Hair::Cap, kTan, kBlack, QColor(240, 180, 40), QColor(180, 210, 230)},
    {false, Hair::Afro, kDeep, kBlack, QColor(120, 60, 160), QColor(240, 200, 160)},
    {false, Hair::BuzzBeard, kBrown, kDarkBrown, QColor(70, 90, 100), QColor(210, 220, 200)},
    {false, Hair::Slick, kLight, kBlack, QColor(30, 30, 40), QColor(230, 190, 190)},
    {false, Hair::Quiff, kWarm, kBlonde, QColor(20, 140, 150), QColor(250, 236, 170)},
    {false, Hair::Bowl, kPale, kAuburn, QColor(170, 40, 60), QColor(200, 200, 236)},
    {false, Hair::Balding, kLight, kGrey, QColor(110, 80, 50), QColor(226, 214, 190)},
    {true, Hair::LongStraight, kPale, kBlack, QColor(220, 70, 110), QColor(250, 210, 224)},
    {true, Hair::Bob, kLight, kDarkBrown, QColor(60, 150, 200), QColor(200, 232, 246)},
    {true, Hair::Ponytail, kWarm, kChestnut, QColor(240, 140, 40), QColor(250, 236, 200)},
    {true, Hair::Buns, kPale, kBlack, QColor(200, 40, 50), QColor(255, 220, 180)},
    {true, Hair::LongCurly, kBrown, kBlack, QColor(250, 200, 60), QColor(200, 170, 230)},
    {true, Hair::Pixie, kLight, kBlonde, QColor(90, 60, 170), QColor(210, 236, 220)},
    {true, Hair::Braids, kTan, kDarkBrown, QColor(40, 150, 110), QColor(246, 226, 170)},
    {true, Hair::Wavy, kWarm, kAuburn, QColor(30, 90, 170), QColor(236, 200, 200)},
    {true, Hair::TopBun, kDeep, kBlack, QColor(230, 110, 150), QColor(190, 226, 236)},
    {true, Hair::Headband, kPale, kChestnut, QColor(140, 40, 140), QColor(250, 230, 236)},
}};

// The face's own geometry.
struct Head {
    // With these radii the face spans x 24 to 61 and y 17.5 to 60.5. DrawFace takes 1 off both
    // radii for the women.
    QPointF centre{kCx, 39};
    double rx = 18.5;
    double ry = 21.5;
};

QPainterPath Ellipse(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// Everything above a fringe line that runs from the left side at sideY across the forehead to the right side.
QPainterPath AboveFringe(double sideY, QPointF left, QPointF middle, QPointF right) {
    // The region starts well outside the canvas so that its outer edges never cut the hair; only
    // the fringe line does. Callers intersect with it to keep hair above the line, or subtract it
    // to keep what lies below.
    QPainterPath region;
    region.moveTo(-10, -10);
    region.lineTo(-10, sideY);
    region.lineTo(left);
    // Both curves flatten towards the middle point. For Hair::Neat the line runs from (24, 37)
    // with its first control point at (33.25, 26) to the middle at (42.5, 25), then falls to the
    // right in mirror image.
    region.cubicTo(QPointF((left.x() + middle.x()) / 2, middle.y() + 1), middle, middle);
    region.cubicTo(middle, QPointF((middle.x() + right.x()) / 2, middle.y() + 1), right);
    region.lineTo(kWidth + 10, sideY);
    region.lineTo(kWidth + 10, -10);
    region.closeSubpath();
    return region;
}

// The ellipse sits 2 higher than the face, so with grow 2 the hair stands 4 above the crown and 2
// out at each side, and its lowest point is level with the chin.
QPainterPath Cap(const Head& head, double grow) {
    return Ellipse(head.centre - QPointF(0, 2), head.rx + grow, head.ry + grow);
}

// The shine spans the bounding box of the path it is given. Pieces united beforehand share one
// shine and one outline, while separate calls give each piece its own.
void FillHair(QPainter& painter, const QPainterPath& hair, const QColor& colour) {
    const QRectF box = hair.boundingRect();
    QLinearGradient shine(box.topLeft(), box.bottomRight());
    shine.setColorAt(0, Shade(colour, 1.25));
    shine.setColorAt(0.5, colour);
    shine.setColorAt(1, Shade(colour, 0.8));
    painter.setBrush(shine);
    painter.setPen(QPen(Shade(colour, 0.6), 0.8));
    painter.drawPath(hair);
    painter.setPen(Qt::NoPen);
}

// Hair that lies behind the head and shoulders.
void DrawBackHair(QPainter& painter, const Person& person, const Head& head) {
    const QColor& colour = person.hairColour;
    const double cx = head.centre.x();
    switch (person.hair) {
        case Hair::LongStraight:
        case Hair::Headband:
            // The middle of this slab is hidden later by the neck, clothes and face, which leaves
            // the hair showing at the sides.
            FillHair(painter, RoundedBox(QRectF(cx - 24, head.centre.y() - 20, 48, 60), 18), colour);
            break;
        case Hair::Bob:
            FillHair(painter, RoundedBox(QRectF(cx - 24, head.centre.y() - 22, 48, 42), 16), colour);
            break;
        case Hair::Wavy: {
            QPainterPath wave = RoundedBox(QRectF(cx - 25, head.centre.y() - 20, 50, 52), 18);
            // Four lumps on each side, at y 47, 55, 63 and 71, reach 3 beyond the box and give it
            // a wavy edge.
            for (int i = 0; i < 4; ++i) {
                wave = wave.united(Ellipse(QPointF(cx - 22, head.centre.y() + 8 + 8 * i), 6, 5));
                wave = wave.united(Ellipse(QPointF(cx + 22, head.centre.y() + 8 + 8 * i), 6, 5));
            }
            FillHair(painter, wave, colour);
            break;
        }
        case Hair::LongCurly: {
            QPainterPath curls;
            for (int row = 0; row < 5; ++row) {
                for (int side = -1; side <= 1; side += 2) {
                    // Odd rows sit 3 further out, so the curls stagger: 20, 23, 20, 23 and 20 from
                    // the centre.
                    curls.addEllipse(QPointF(cx + side * (20 + (row % 2) * 3), head.centre.y() - 12 + 11 * row), 8, 7);
                }
            }
            curls.addEllipse(QPointF(cx, head.centre.y() - 6), 24, 24);
            // The curls overlap, and the default odd-even rule would leave holes there. With the
            // winding rule, simplified() merges them into one outline with no edges inside.
            curls.setFillRule(Qt::WindingFill);
            FillHair(painter, curls.simplified(), colour);
            break;
        }
        case Hair::Afro:
            FillHair(painter, Ellipse(QPointF(cx, head.centre.y() - 6), 29, 27), colour);
            break;
        case Hair::Ponytail: {
            // Both ends of the tail lie within the head, where the face and the front hair cover
            // its root.
            QPainterPath tail;
            tail.moveTo(cx + 14, head.centre.y() - 18);
            tail.cubicTo(QPointF(cx + 36, head.centre.y() - 16), QPointF(cx + 36, head.centre.y() + 16),
                         QPointF(cx + 28, head.centre.y() + 30));
            tail.cubicTo(QPointF(cx + 26, head.centre.y() + 14), QPointF(cx + 22, head.centre.y() - 2),
                         QPointF(cx + 12, head.centre.y() - 8));
            tail.closeSubpath();
            FillHair(painter, tail, colour);
            break;
        }
        case Hair::Buns:
            FillHair(painter, Ellipse(QPointF(cx - 17, head.centre.y() - 20), 9, 9), colour);
            FillHair(painter, Ellipse(QPointF(cx + 17, head.centre.y() - 20), 9, 9), colour);
            break;
        case Hair::TopBun:
            // The bun spans y 6 to 22 and the front hair starts at about y 14.5, so its lower half
            // is hidden and it seems to sit on the head.
            FillHair(painter, Ellipse(QPointF(cx, head.centre.y() - 25), 10, 8), colour);
            break;
        default:
            break;
    }
}

// Hair on the head: a cap cut by the fringe, in the style's shape.
void DrawFrontHair(QPainter& painter, const Person& person, const Head& head) {
    const QColor& colour = person.hairColour;
    const double cx = head.centre.x();
    const double cy = head.centre.y();
    // l and r are the side edges of the face, 24 and 61 for a man. Fringe ends given as l - 3 or r
    // + 3 lie outside it, so the hair falls past the cheeks.
    const double l = cx - head.rx;
    const double r = cx + head.rx;
    switch (person.hair) {
        case Hair::Neat:
            // The fringe leaves the forehead open: it is at y 37 by the ears and y 25 in the
            // middle, while the hair reaches up to y 13.5.
            FillHair(painter, Cap(head, 2).intersected(AboveFringe(cy - 2, {l, cy - 2}, {cx, cy - 14}, {r, cy - 2})),
                     colour);
            break;
        case Hair::Spiky: {
            QPainterPath spikes =
                Cap(head, 2).intersected(AboveFringe(cy - 4, {l, cy - 4}, {cx, cy - 13}, {r, cy - 4}));
            for (int i = 0; i < 6; ++i) {
                // Six spikes stand 7 apart on bases 10 wide, so neighbours overlap and unite
                // without gaps. They lean outwards, from 3 to the left to 3 to the right, and
                // their tips alternate between y 8 and y 5.
                const double x = cx - 17 + 7 * i;
                QPainterPath spike;
                spike.moveTo(x - 5, cy - 16);
                spike.lineTo(x + (i - 2.5) * 1.2, cy - 31 - (i % 2) * 3);
                spike.lineTo(x + 5, cy - 16);
                spike.closeSubpath();
                spikes = spikes.united(spike);
            }
            FillHair(painter, spikes, colour);
            break;
        }
        case Hair::SidePart: {
            // The fringe's high point is 8 left of the centre, close to the parting line drawn
            // below, and the ellipse adds volume above it.
            QPainterPath hair =
                Cap(head, 2.5).intersected(AboveFringe(cy - 2, {l, cy - 2}, {cx - 8, cy - 18}, {r, cy - 6}));
            hair = hair.united(Ellipse(QPointF(cx - 6, cy - 19), 14, 6));
            FillHair(painter, hair, colour);
            painter.setPen(QPen(Shade(colour, 0.55), 1));
            painter.drawLine(QPointF(cx - 9, cy - 23), QPointF(cx - 5, cy - 15));
            painter.setPen(Qt::NoPen);
            break;
        }
        case Hair::Cap: {
            FillHair(painter, Cap(head, 1).intersected(AboveFringe(cy + 2, {l, cy + 2}, {cx, cy - 8}, {r, cy + 2})),
                     colour);
            // The dome goes over the hair and its top at y 13 is above the hair's 14.5, so hair
            // shows only below the cap.
            QPainterPath dome =
                Ellipse(QPointF(cx, cy - 12), head.rx + 2, 14)
                    .intersected(AboveFringe(cy - 10, {l - 2, cy - 10}, {cx, cy - 12}, {r + 2, cy - 10}));
            painter.setBrush(person.clothes);
            painter.setPen(QPen(Shade(person.clothes, 0.6), 0.8));
            painter.drawPath(dome);
            painter.setBrush(Shade(person.clothes, 0.8));
            // The peak runs from 8 left of the centre to 26 right of it, so the cap points to the
            // right.
            painter.drawPath(RoundedBox(QRectF(cx - 8, cy - 13, 34, 5), 2.5));
            painter.setBrush(Shade(person.clothes, 1.3));
            painter.drawEllipse(QPointF(cx, cy - 26), 1.6, 1.6);
            painter.setPen(Qt::NoPen);
            break;
        }
        case Hair::Afro: {
            // This piece only joins the forehead to the large ellipse that DrawBackHair has
            // already put behind the head.
            QPainterPath top = Ellipse(QPointF(cx, cy - 16), 24, 14)
                                   .intersected(AboveFringe(cy - 8, {l - 4, cy - 6}, {cx, cy - 15}, {r + 4, cy - 6}));
            FillHair(painter, top, colour);
            break;
        }
        case Hair::BuzzBeard: {
            FillHair(painter, Cap(head, 1).intersected(AboveFringe(cy - 6, {l, cy - 6}, {cx, cy - 17}, {r, cy - 6})),
                     Shade(colour, 1.1));
            // The beard is an ellipse reaching 5 below the chin, cut off above a line that dips to
            // cy + 8. The small ellipse leaves a hole at the mouth, cy + 13, which the beard would
            // otherwise cover, as it is drawn after the features. Moving the mouth means moving
            // this hole.
            QPainterPath beard = Ellipse(QPointF(cx, cy + 4), head.rx + 1, head.ry + 1)
                                     .subtracted(AboveFringe(cy + 2, {l - 1, cy - 2}, {cx, cy + 8}, {r + 1, cy - 2}))
                                     .subtracted(Ellipse(QPointF(cx, cy + 13), 5.5, 3));
            FillHair(painter, beard, colour);
            break;
        }
        case Hair::Slick:
            FillHair(painter,
                     Cap(head, 2).intersected(AboveFringe(cy - 6, {l, cy - 4}, {cx + 4, cy - 20}, {r, cy - 4})),
                     colour);
            painter.setPen(QPen(Shade(colour, 2.0), 1));
            // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock, so
            // this gloss runs from 40 to 140 degrees over the top of the hair.
            painter.drawArc(QRectF(cx - 10, cy - 24, 20, 10), 40 * 16, 100 * 16);
            painter.setPen(Qt::NoPen);
            break;
        case Hair::Quiff: {
            QPainterPath hair = Cap(head, 2).intersected(AboveFringe(cy - 4, {l, cy - 4}, {cx, cy - 16}, {r, cy - 4}));
            // The ellipse lifts the hair to y 7, above the 13.5 the cap alone would reach.
            hair = hair.united(Ellipse(QPointF(cx + 2, cy - 24), 15, 8));
            FillHair(painter, hair, colour);
            break;
        }
        case Hair::Bowl:
            FillHair(painter,
                     Cap(head, 2.5).intersected(AboveFringe(cy + 4, {l - 3, cy + 4}, {cx, cy - 9}, {r + 3, cy + 4})),
                     colour);
            break;
        case Hair::Balding: {
            QPainterPath sides = Cap(head, 2).intersected(AboveFringe(cy + 2, {l, cy + 2}, {cx, cy - 6}, {r, cy + 2}));
            // The cut-out rises above the top of the cap, so the crown is bare and hair is left
            // only at the sides.
            sides = sides.subtracted(Ellipse(QPointF(cx, cy - 16), 15, 12));
            FillHair(painter, sides, colour);
            break;
        }
        case Hair::LongStraight:
        case Hair::Headband:
            FillHair(painter,
                     Cap(head, 2.5).intersected(AboveFringe(cy + 8, {l - 3, cy + 12}, {cx, cy - 16}, {r + 3, cy + 12})),
                     colour);
            painter.setPen(QPen(Shade(colour, 0.55), 1));
            painter.drawLine(QPointF(cx, cy - 23), QPointF(cx, cy - 16));
            painter.setPen(Qt::NoPen);
            if (person.hair == Hair::Headband) {
                painter.setBrush(QColor(250, 90, 130));
                painter.drawPath(
                    Cap(head, 2.8)
                        .intersected(AboveFringe(cy - 14, {l - 3, cy - 8}, {cx, cy - 19}, {r + 3, cy - 8}))
                        .subtracted(AboveFringe(cy - 18, {l - 3, cy - 12}, {cx, cy - 23}, {r + 3, cy - 12})));
            }
            break;
        case Hair::Bob:
            FillHair(painter,
                     Cap(head, 3).intersected(AboveFringe(cy + 8, {l - 4, cy + 8}, {cx, cy - 11}, {r + 4, cy + 8})),
                     colour);
            break;
        case Hair::Ponytail:
        case Hair::Pixie:
            // The uneven fringe, with its middle 8 to the right and its right end 10 higher than
            // its left, sweeps the hair to one side.
            FillHair(painter,
                     Cap(head, 2.5).intersected(AboveFringe(cy - 2, {l - 2, cy}, {cx + 8, cy - 12}, {r + 1, cy - 10})),
                     colour);
            break;
        case Hair::Buns:
        case Hair::TopBun:
            FillHair(painter, Cap(head, 2).intersected(AboveFringe(cy - 2, {l, cy}, {cx, cy - 15}, {r, cy})), colour);
            break;
        case Hair::LongCurly:
        case Hair::Wavy:
            FillHair(painter,
                     Cap(head, 3).intersected(AboveFringe(cy + 6, {l - 3, cy + 8}, {cx - 6, cy - 15}, {r + 3, cy + 4})),
                     colour);
            break;
        case Hair::Braids: {
            FillHair(painter, Cap(head, 2).intersected(AboveFringe(cy, {l, cy + 2}, {cx, cy - 15}, {r, cy + 2})),
                     colour);
            for (int side = -1; side <= 1; side += 2) {
                for (int i = 0; i < 5; ++i) {
                    // The links are 7 apart and 9.2 high, so each overlaps the one above. The
                    // braids hang over the clothes because front hair is drawn after the
                    // shoulders; the tie at cy + 41 sits just below the last link.
                    FillHair(painter, Ellipse(QPointF(cx + side * 20, cy + 6 + 7 * i), 4.2, 4.6), colour);
                }
                painter.setBrush(QColor(250, 80, 90));
                painter.drawEllipse(QPointF(cx + side * 20, cy + 41), 3, 2);
            }
            break;
        }
    }
}

void DrawFeatures(QPainter& painter, const Person& person, const Head& head) {
    const double cx = head.centre.x();
    // The features below hang from this height, y 40 on the canvas, so changing it moves eyes,
    // glasses, nose and mouth together.
    const double eyeY = head.centre.y() + 1;
    // Grey hair gets a fixed darker grey, as its own colour would make faint eyebrows.
    const QColor brow = Shade(person.hairColour == kGrey ? QColor(120, 120, 124) : person.hairColour, 0.8);
    // Eyes.
    for (int side = -1; side <= 1; side += 2) {
        const QPointF eye(cx + side * 7.5, eyeY);
        painter.setBrush(Qt::white);
        painter.setPen(QPen(QColor(60, 40, 30), 0.6));
        painter.drawEllipse(eye, 3.8, person.woman ? 3.4 : 3);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(60, 40, 30));
        painter.drawEllipse(eye + QPointF(0, 0.3), 2.2, 2.4);
        painter.setBrush(Qt::white);
        // The glint is offset to the right in both eyes, not mirrored by side, so the light seems
        // to come from one place.
        painter.drawEllipse(eye + QPointF(0.8, -0.6), 0.8, 0.8);
        painter.setPen(QPen(brow, person.woman ? 1.1 : 1.9, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        const QRectF arc(eye.x() - 5, eye.y() - 9, 10, 6);
        // From 30 to 150 degrees is the top of the ellipse, which arches the eyebrow above the
        // eye.
        painter.drawArc(arc, 30 * 16, 120 * 16);
        if (person.woman) {
            painter.setPen(QPen(QColor(40, 26, 20), 1.2, Qt::SolidLine, Qt::RoundCap));
            painter.drawArc(QRectF(eye.x() - 4, eye.y() - 3.6, 8, 6), 20 * 16, 140 * 16);
            // Multiplying by side points the lash away from the nose on both eyes.
            painter.drawLine(eye + QPointF(side * 3.6, -1.6), eye + QPointF(side * 5.2, -3));
        }
        painter.setPen(Qt::NoPen);
    }
    // Glasses for the older man.
    if (person.hair == Hair::Balding) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(50, 40, 40), 1.2));
        // The lenses end 2.5 either side of the centre, where the bridge joins them. They come
        // after the eyes so that the frames lie on top.
        painter.drawRoundedRect(QRectF(cx - 13.5, eyeY - 4.5, 11, 9), 3, 3);
        painter.drawRoundedRect(QRectF(cx + 2.5, eyeY - 4.5, 11, 9), 3, 3);
        painter.drawLine(QPointF(cx - 2.5, eyeY - 1), QPointF(cx + 2.5, eyeY - 1));
        painter.setPen(Qt::NoPen);
    }
    // Nose.
    painter.setPen(QPen(Shade(person.skin, 0.72), 1.1, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Angles run counter-clockwise, so 200 to 340 degrees is the lower part of the circle, the
    // underside of the nose.
    painter.drawArc(QRectF(cx - 2.5, eyeY + 4, 5, 5), 200 * 16, 140 * 16);
    // Blush.
    if (person.woman) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(240, 110, 120, 70));
        painter.drawEllipse(QPointF(cx - 11, eyeY + 8), 3.6, 2.2);
        painter.drawEllipse(QPointF(cx + 11, eyeY + 8), 3.6, 2.2);
    }
    // Moustache for the older man.
    if (person.hair == Hair::Balding) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(person.hairColour);
        QPainterPath moustache;
        // The two halves mirror each other about cx. In the middle the lower edge is at eyeY +
        // 11.5, half a unit above the mouth.
        moustache.moveTo(cx, eyeY + 10);
        moustache.cubicTo(QPointF(cx - 5, eyeY + 8), QPointF(cx - 9, eyeY + 10), QPointF(cx - 9, eyeY + 13));
        moustache.cubicTo(QPointF(cx - 5, eyeY + 11.5), QPointF(cx - 2, eyeY + 12), QPointF(cx, eyeY + 11.5));
        moustache.cubicTo(QPointF(cx + 2, eyeY + 12), QPointF(cx + 5, eyeY + 11.5), QPointF(cx + 9, eyeY + 13));
        moustache.cubicTo(QPointF(cx + 9, eyeY + 10), QPointF(cx + 5, eyeY + 8), QPointF(cx, eyeY + 10));
        painter.drawPath(moustache);
    }
    // Mouth: a smile, with lips for the women.
    const double mouthY = eyeY + 12;
    if (person.woman) {
        QPainterPath lips;
        lips.moveTo(cx - 5, mouthY);
        // A quadratic curve reaches half way to its control point, so the upper lip rises 0.6 and
        // the lower one drops 2.25.
        lips.quadTo(cx, mouthY - 1.2, cx + 5, mouthY);
        lips.quadTo(cx, mouthY + 4.5, cx - 5, mouthY);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(214, 60, 84));
        painter.drawPath(lips);
    } else {
        QPainterPath smile;
        smile.moveTo(cx - 5, mouthY);
        // Both curves sag, by 2.25 and 1, which leaves a crescent 1.25 thick in the middle.
        smile.quadTo(cx, mouthY + 4.5, cx + 5, mouthY);
        smile.quadTo(cx, mouthY + 2, cx - 5, mouthY);
        painter.setPen(QPen(QColor(120, 40, 40), 0.8));
        painter.setBrush(QColor(170, 60, 60));
        painter.drawPath(smile);
    }
    painter.setPen(Qt::NoPen);
}

void DrawShoulders(QPainter& painter, const Person& person, const Head& head) {
    const double cx = head.centre.x();
    // Neck.
    QLinearGradient neckShade(cx - 7, 0, cx + 7, 0);
    neckShade.setColorAt(0, Shade(person.skin, 0.85));
    neckShade.setColorAt(1, Shade(person.skin, 0.92));
    painter.setBrush(neckShade);
    // The neck spans y 51 to 69: the face later covers its top and the clothes below cover its
    // foot. It follows the head's centre, but the clothes have fixed heights, so moving the head
    // up or down needs both adjusted.
    painter.drawRect(QRectF(cx - 7, head.centre.y() + 12, 14, 18));
    // Clothes.
    QPainterPath body;
    // The body starts 1 below the canvas, which keeps its bottom outline out of the picture.
    body.moveTo(2, kHeight + 1);
    body.cubicTo(QPointF(2, 76), QPointF(12, 70), QPointF(cx - 9, 66));
    body.lineTo(cx + 9, 66);
    body.cubicTo(QPointF(kWidth - 12, 70), QPointF(kWidth - 2, 76), QPointF(kWidth - 2, kHeight + 1));
    body.closeSubpath();
    QLinearGradient cloth(0, 64, 0, kHeight);
    cloth.setColorAt(0, Shade(person.clothes, 1.15));
    cloth.setColorAt(1, Shade(person.clothes, 0.8));
    painter.setBrush(cloth);
    painter.setPen(QPen(Shade(person.clothes, 0.55), 0.8));
    painter.drawPath(body);
    // Neckline: a shirt collar for the men, a round neck for the women.
    if (person.woman) {
        painter.setBrush(person.skin);
        painter.setPen(Qt::NoPen);
        // The lower half of the ellipse gives a chord whose flat side is at y 66, level with the
        // top of the clothes.
        painter.drawChord(QRectF(cx - 11, 58, 22, 16), 180 * 16, 180 * 16);
        // A string of pearls along the neckline.
        painter.setBrush(QColor(250, 250, 250));
        // The pearls follow a curve: y 72 in the middle, 71 next to it and 68 at the ends. The
        // divisor must stay 6.0, as whole-number division would give 0 for each i and a straight
        // row.
        for (int i = -2; i <= 2; ++i) painter.drawEllipse(QPointF(cx + 4 * i, 66 + 6 * (1 - i * i / 6.0)), 0.9, 0.9);
    } else {
        painter.setBrush(person.skin);
        painter.setPen(Qt::NoPen);
        QPainterPath v;
        v.moveTo(cx - 8, 66);
        v.lineTo(cx, 76);
        v.lineTo(cx + 8, 66);
        v.closeSubpath();
        painter.drawPath(v);
        painter.setBrush(QColor(248, 248, 248));
        painter.setPen(QPen(QColor(170, 170, 170), 0.6));
        QPainterPath collar;
        // Two triangles in one path lie over the edges of the open V, their points 2 apart at its
        // tip.
        collar.moveTo(cx - 9, 65);
        collar.lineTo(cx - 1, 76);
        collar.lineTo(cx - 12, 72);
        collar.closeSubpath();
        collar.moveTo(cx + 9, 65);
        collar.lineTo(cx + 1, 76);
        collar.lineTo(cx + 12, 72);
        collar.closeSubpath();
        painter.drawPath(collar);
    }
    painter.setPen(Qt::NoPen);
}

}  // namespace

Drawn DrawFace(int index, QSize size) {
    // index must be 0 to 19. at() throws std::out_of_range for others, and a negative one becomes
    // a huge unsigned number and throws too.
    const Person& person = kPeople.at(static_cast<std::size_t>(index));
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    // Each axis has its own scale, so a size not in the ratio 85 to 90 stretches the face. Pen
    // widths scale too: at 170 x 180 a 0.8 line is 1.6 pixels wide.
    painter.scale(size.width() / kWidth, size.height() / kHeight);

    QRadialGradient back(QPointF(kCx, 30), 70);
    back.setColorAt(0, Shade(person.background, 1.15));
    back.setColorAt(1, Shade(person.background, 0.82));
    painter.setBrush(back);
    painter.drawRect(QRectF(0, 0, kWidth, kHeight));

    Head head;
    // The radii must be set before the first helper runs, since hair, features and ears are all
    // placed from this head.
    if (person.woman) {
        head.rx = 17.5;
        head.ry = 20.5;
    }
    DrawBackHair(painter, person, head);
    DrawShoulders(painter, person, head);
    // Ears, then the face over them.
    painter.setBrush(Shade(person.skin, 0.93));
    painter.setPen(QPen(Shade(person.skin, 0.7), 0.7));
    // The ears are centred on the face's side edges, so the face drawn next hides their inner
    // halves. The pen set for them also outlines the face.
    painter.drawEllipse(QPointF(head.centre.x() - head.rx, head.centre.y() + 2), 3.6, 5.5);
    painter.drawEllipse(QPointF(head.centre.x() + head.rx, head.centre.y() + 2), 3.6, 5.5);
    // The light centre is up and to the left of the face's middle, which shades the lower right.
    QRadialGradient skin(head.centre - QPointF(5, 6), head.ry * 1.4);
    skin.setColorAt(0, Shade(person.skin, 1.08));
    skin.setColorAt(1, Shade(person.skin, 0.9));
    painter.setBrush(skin);
    painter.drawEllipse(head.centre, head.rx, head.ry);
    painter.setPen(Qt::NoPen);
    DrawFeatures(painter, person, head);
    DrawFrontHair(painter, person, head);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 60), 1));
    // The border comes last so that it runs unbroken over hair and clothes that reach the edge.
    painter.drawRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1));
    painter.end();
    return {image};
}

}  // namespace picgen
