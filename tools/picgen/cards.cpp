/*
 * Paints card faces, jokers and the card back. Each public function opens a Canvas, whose painter
 * is scaled so that the numbers below are units of a fixed design card and not pixels, and then
 * paints from back to front: blank card, corner marks, middle. The helpers share that one painter
 * and rely on its state: whoever sets a pen puts it back to none, because the suit shapes and pips
 * set a brush alone and would otherwise get an outline. Figures that read the same both ways up
 * are drawn as one half and turned by Twice.
 */
#include "cards.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <utility>
#include <vector>

#include "paint_kit.h"

namespace picgen {

namespace {

// Faces are drawn on a 92 x 122 card and scaled to the size asked for.
constexpr double kWidth = 92;
// The centre of the face is (46, 61); the frame, the pip grid and the half turn all depend on it.
// The back has a design size of its own.
constexpr double kHeight = 122;
const QColor kGold(214, 168, 58);
const QColor kSkin(250, 218, 184);

// The image must be declared before the painter: members are built in this order and destroyed in
// reverse, so the painter opens on a finished image and is gone before the image is. Users end the
// painter before they take the image out.
struct Canvas {
    QImage image;
    QPainter painter;
    Canvas(QSize size, double width, double height) : image(NewCanvas(size.width(), size.height())), painter(&image) {
        Prepare(painter);
        // Width and height are scaled separately. A 46 x 61 picture gets 0.5 both ways, while a
        // size of other proportions stretches the drawing, pen widths included.
        painter.scale(size.width() / width, size.height() / height);
    }
};

void DrawBlank(QPainter& painter, const QColor& paper) {
    // The half-unit inset keeps the outline, 1 wide, wholly on the card.
    const QPainterPath body = RoundedBox(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), 6);
    QLinearGradient light(0, 0, kWidth, kHeight);
    light.setColorAt(0, paper);
    light.setColorAt(1, Shade(paper, 0.95));
    painter.setBrush(light);
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.drawPath(body);
    painter.setPen(Qt::NoPen);
}

// Draws what draw() paints for the upper half, then the same turned about the card's centre.
template <typename Draw>
void Twice(QPainter& painter, Draw draw) {
    // The turn maps (x, y) to (92 - x, 122 - y), so a box whose corner is at (2.5, 4) has that
    // corner at (89.5, 118) the second time. The first call runs before save(), so what it leaves
    // set stays set afterwards; the callback should set the brushes and pens it needs itself.
    draw();
    painter.save();
    painter.translate(kWidth, kHeight);
    painter.rotate(180);
    draw();
    painter.restore();
}

QString RankText(int rank) {
    switch (rank) {
        case 1:
            return QStringLiteral("A");
        case 11:
            return QStringLiteral("J");
        case 12:
            return QStringLiteral("Q");
        case 13:
            return QStringLiteral("K");
        default:
            return QString::number(rank);
    }
}

void DrawIndex(QPainter& painter, int suit, int rank) {
    const QColor ink = SuitColour(suit);
    // The outline is built once and painted twice. Its box and the suit's box below it are both
    // centred on x = 10, which keeps the two in one column.
    const QPainterPath text =
        FillingTextPath(RankText(rank), FontOf(Typeface::LatinSerif, 40, true), QRectF(2.5, 4, 15, 16), true);
    Twice(painter, [&] {
        DrawText(painter, text, ink);
        painter.setBrush(ink);
        painter.drawPath(SuitPath(suit, QRectF(4.5, 23, 11, 12)));
    });
}

// Pip centres on a grid of three columns (0 left, 1 middle, 2 right) and rows from 0 (top) to 1 (bottom).
std::vector<std::pair<int, double>> PipLayout(int rank) {
    // The lone middle pips sit halfway between the rows of the outer columns: 0.25 between 0 and
    // 0.5 for a seven, 1/6 between 0 and 1/3 for a ten. The default is the ten; aces and court
    // cards are sent elsewhere by DrawCardFace.
    switch (rank) {
        case 2:
            return {{1, 0}, {1, 1}};
        case 3:
            return {{1, 0}, {1, 0.5}, {1, 1}};
        case 4:
            return {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
        case 5:
            return {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
        case 6:
            return {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
        case 7:
            return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
        case 8:
            return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}};
        case 9:
            return {{0, 0}, {2, 0}, {0, 1.0 / 3}, {2, 1.0 / 3}, {1, 0.5}, {0, 2.0 / 3}, {2, 2.0 / 3}, {0, 1}, {2, 1}};
        default:
            return {{0, 0},       {2, 0},       {1, 1.0 / 6}, {0, 1.0 / 3}, {2, 1.0 / 3},
                    {0, 2.0 / 3}, {2, 2.0 / 3}, {1, 5.0 / 6}, {0, 1},       {2, 1}};
    }
}

void DrawPips(QPainter& painter, int suit, int rank) {
    // The grid is centred on the card: the middle column is at 46, and rows 26 to 96 have their
    // middle at 61. Row 0.25 gives y = 26 + 0.25 * 70 = 43.5. Columns are 16 apart, exactly a
    // pip's width, so boxes side by side touch without overlapping.
    constexpr std::array kColumns{30.0, 46.0, 62.0};
    constexpr double kTop = 26;
    constexpr double kBottom = 96;
    constexpr double kPipWidth = 16;
    constexpr double kPipHeight = 18;
    painter.setBrush(SuitColour(suit));
    for (const auto& [column, row] : PipLayout(rank)) {
        const double x = kColumns[static_cast<std::size_t>(column)];
        const double y = kTop + row * (kBottom - kTop);
        const QRectF box(x - kPipWidth / 2, y - kPipHeight / 2, kPipWidth, kPipHeight);
        // The test is strict, so a pip on the middle row stays upright.
        if (row > 0.5) {
            // Pips on the lower half stand on their heads, as on a printed card.
            painter.save();
            // Moving to the pip's centre, turning and moving back rotates it on the spot; a bare
            // rotate would swing it about the origin and off the card.
            painter.translate(x, y);
            painter.rotate(180);
            painter.translate(-x, -y);
            painter.drawPath(SuitPath(suit, box));
            painter.restore();
        } else {
            painter.drawPath(SuitPath(suit, box));
        }
    }
}

void DrawAce(QPainter& painter, int suit) {
    const bool grand = suit == 3;  // the ace of spades is the grand one
    const QSizeF size = grand ? QSizeF(44, 50) : QSizeF(32, 36);
    const QRectF box(kWidth / 2 - size.width() / 2, kHeight / 2 - size.height() / 2, size.width(), size.height());
    if (grand) {
        // The ring is a line without filling. Its pen is taken off again so that the suit shape
        // has no outline.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kGold, 1.5));
        painter.drawEllipse(QPointF(kWidth / 2, kHeight / 2), 30, 34);
        painter.setPen(Qt::NoPen);
    }
    // The highlight lies a fifth of the size up and left of the middle: for the 44 x 50 symbol at
    // (46, 61) that is (37.2, 51).
    QRadialGradient shine(box.center() - QPointF(size.width() * 0.2, size.height() * 0.2), size.width() * 0.7);
    shine.setColorAt(0, Shade(SuitColour(suit), 1.35));
    shine.setColorAt(1, SuitColour(suit));
    painter.setBrush(shine);
    painter.drawPath(SuitPath(suit, box));
}

struct Court {
    QColor robe;
    QColor trim;
    QColor hair;
};

Court CourtColours(int suit, int rank) {
    const QColor red(186, 32, 40);
    const QColor blue(36, 70, 160);
    const QColor yellow(236, 186, 48);
    const bool redSuit = IsRedSuit(suit);
    // King and queen of one suit wear opposite robes, red and blue, so they are easy to tell
    // apart. The default is the jack, who has a yellow robe and shows the suit's colour in his
    // trim.
    switch (rank) {
        case 13:
            return {redSuit ? red : blue, yellow, QColor(120, 110, 100)};
        case 12:
            return {redSuit ? blue : red, yellow, QColor(222, 170, 60)};
        default:
            return {yellow, redSuit ? red : blue, QColor(110, 64, 30)};
    }
}

// The upper half of a court figure inside the frame: a bust with a crown or cap and the figure's emblem.
void DrawCourtHalf(QPainter& painter, int suit, int rank, const QRectF& frame) {
    const Court colours = CourtColours(suit, rank);
    const double cx = frame.center().x();
    const double mid = frame.center().y();
    const QColor line(40, 30, 30);
    painter.save();
    // Nothing may cross the middle of the frame, because the other half belongs to the turned
    // copy. Shapes below that run past mid are meant to be cut here.
    painter.setClipRect(QRectF(frame.left(), frame.top(), frame.width(), mid - frame.top()));

    // Robe: square shoulders, gilt epaulettes and a sash across the chest.
    const double shoulders = frame.top() + 32;
    // With the frame from DrawCourt the shoulders are at y = 46.5 and mid is 61. The robe goes one
    // unit past mid so that its lower outline falls outside the clip and no hem shows at the join.
    QPainterPath robe;
    robe.moveTo(cx - 22, mid + 1);
    robe.lineTo(cx - 22, shoulders + 8);
    robe.quadTo(cx - 21, shoulders + 1, cx - 12, shoulders);
    robe.lineTo(cx + 12, shoulders);
    robe.quadTo(cx + 21, shoulders + 1, cx + 22, shoulders + 8);
    robe.lineTo(cx + 22, mid + 1);
    robe.closeSubpath();
    painter.setBrush(colours.robe);
    painter.setPen(QPen(line, 0.8));
    painter.drawPath(robe);
    painter.save();
    // This replaces the half-frame clip until restore(). It trims the sash to the robe, and the
    // epaulettes too, which reach 25 from the centre line where the robe ends at 22.
    painter.setClipPath(robe);
    QPainterPath sash;
    sash.moveTo(cx - 16, shoulders);
    sash.lineTo(cx - 9, shoulders);
    sash.lineTo(cx + 22, mid - 2);
    sash.lineTo(cx + 22, mid + 5);
    sash.closeSubpath();
    painter.setBrush(colours.trim);
    painter.drawPath(sash);
    painter.setBrush(kGold);
    painter.drawEllipse(QPointF(cx - 20, shoulders + 5), 5, 3.5);
    painter.drawEllipse(QPointF(cx + 20, shoulders + 5), 5, 3.5);
    painter.restore();
    painter.setBrush(Qt::white);
    // Two curves between the same end points, one sagging more than the other, enclose a crescent.
    QPainterPath collar;
    collar.moveTo(cx - 9, shoulders);
    collar.quadTo(cx, shoulders + 8, cx + 9, shoulders);
    collar.quadTo(cx, shoulders + 3, cx - 9, shoulders);
    painter.drawPath(collar);
    painter.setPen(Qt::NoPen);

    // Long hair for the queen falls behind the head.
    const QPointF head(cx, frame.top() + 21);
    if (rank == 12) {
        painter.setBrush(colours.hair);
        painter.drawRoundedRect(QRectF(cx - 11.5, head.y() - 7, 23, 20), 6, 6);
    }
    painter.setBrush(kSkin);
    painter.setPen(QPen(line, 0.8));
    painter.drawEllipse(head, 8.5, 10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(line);
    painter.drawEllipse(QPointF(cx - 3.2, head.y() + 0.5), 1, 1.2);
    painter.drawEllipse(QPointF(cx + 3.2, head.y() + 0.5), 1, 1.2);
    painter.setPen(QPen(QColor(190, 60, 60), 0.9));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. From 200 over
    // 140 degrees passes the bottom at 270, which gives a smile.
    painter.drawArc(QRectF(cx - 2.5, head.y() + 3, 5, 3), 200 * 16, 140 * 16);
    painter.setPen(Qt::NoPen);

    if (rank == 13) {  // the king's beard
        // The beard's upper edge dips to 4.5 below the head's centre in the middle, while the
        // mouth lies at 5 to 6, so painting it afterwards hides the mouth.
        QPainterPath beard;
        beard.moveTo(cx - 8, head.y() + 2);
        beard.quadTo(cx - 7, head.y() + 14, cx, head.y() + 15);
        beard.quadTo(cx + 7, head.y() + 14, cx + 8, head.y() + 2);
        beard.quadTo(cx, head.y() + 7, cx - 8, head.y() + 2);
        painter.setBrush(colours.hair);
        painter.drawPath(beard);
    }

    // Head-dress: crowns for the king and queen, a feathered cap for the jack.
    painter.setPen(QPen(line, 0.7));
    if (rank == 11) {
        QPainterPath cap;
        cap.moveTo(cx - 9, head.y() - 4);
        cap.quadTo(cx - 8, head.y() - 13, cx + 1, head.y() - 12);
        cap.quadTo(cx + 10, head.y() - 11, cx + 9, head.y() - 4);
        cap.closeSubpath();
        painter.setBrush(colours.trim);
        painter.drawPath(cap);
        QPainterPath feather;
        feather.moveTo(cx + 4, head.y() - 11);
        feather.quadTo(cx + 14, head.y() - 20, cx + 20, head.y() - 14);
        feather.quadTo(cx + 12, head.y() - 13, cx + 5, head.y() - 9);
        feather.closeSubpath();
        painter.setBrush(Qt::white);
        painter.drawPath(feather);
        // The band is painted after the cap to cover its lower edge.
        painter.setBrush(colours.hair);
        painter.drawRect(QRectF(cx - 8.5, head.y() - 5, 17, 2.5));
    } else {
        // The king's crown is 2 taller than the queen's. Its outer points are at 35.5 - 8 - 10 =
        // 17.5 and the middle one at 16.5, which still clears the frame's top at 14.5. A taller
        // crown would soon be clipped.
        const double height = rank == 13 ? 10 : 8;
        const double top = head.y() - 8 - height;
        QPainterPath crown;
        crown.moveTo(cx - 8, head.y() - 6);
        crown.lineTo(cx - 9, top);
        crown.lineTo(cx - 4.5, top + height * 0.55);
        crown.lineTo(cx, top - 1);
        crown.lineTo(cx + 4.5, top + height * 0.55);
        crown.lineTo(cx + 9, top);
        crown.lineTo(cx + 8, head.y() - 6);
        crown.closeSubpath();
        painter.setBrush(kGold);
        painter.drawPath(crown);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 30, 40));
        painter.drawEllipse(QPointF(cx, head.y() - 9), 1.4, 1.4);
        painter.setBrush(QColor(40, 90, 200));
        painter.drawEllipse(QPointF(cx - 5, head.y() - 8.5), 1, 1);
        painter.drawEllipse(QPointF(cx + 5, head.y() - 8.5), 1, 1);
    }
    painter.setPen(Qt::NoPen);

    // Emblems: the king's sword, the queen's flower, the jack's halberd.
    if (rank == 13) {
        painter.setBrush(QColor(210, 214, 224));
        painter.setPen(QPen(line, 0.6));
        // The blade ends at mid - 8 and the guard spans mid - 9 to mid - 6.8, so the guard,
        // painted second, covers the blade's end.
        painter.drawRect(QRectF(cx + 15.5, frame.top() + 4, 2.6, mid - frame.top() - 12));
        painter.setBrush(kGold);
        painter.drawRect(QRectF(cx + 12, mid - 9, 9.5, 2.2));
    } else if (rank == 12) {
        painter.setPen(QPen(QColor(40, 120, 50), 1.2));
        painter.drawLine(QPointF(cx - 16, mid - 4), QPointF(cx - 15, frame.top() + 14));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(220, 40, 80));
        // Five petals stand 72 degrees apart. An ellipse centred 3 above the pivot with a
        // half-height of 3 just touches it, so the petals meet in the middle. Without save and
        // restore the moves and turns would add up from petal to petal.
        for (int i = 0; i < 5; ++i) {
            painter.save();
            painter.translate(cx - 15, frame.top() + 11);
            painter.rotate(72 * i);
            painter.drawEllipse(QPointF(0, -3), 2, 3);
            painter.restore();
        }
        painter.setBrush(QColor(250, 220, 60));
        painter.drawEllipse(QPointF(cx - 15, frame.top() + 11), 1.6, 1.6);
    } else {
        painter.setPen(QPen(QColor(110, 70, 30), 1.4));
        painter.drawLine(QPointF(cx - 17, mid), QPointF(cx - 17, frame.top() + 6));
        painter.setPen(QPen(line, 0.6));
        painter.setBrush(QColor(200, 204, 214));
        // The blade is a four-cornered shape painted over the top of the shaft.
        QPainterPath blade;
        blade.moveTo(cx - 17, frame.top() + 3);
        blade.lineTo(cx - 12, frame.top() + 9);
        blade.lineTo(cx - 17, frame.top() + 12);
        blade.lineTo(cx - 22, frame.top() + 9);
        blade.closeSubpath();
        painter.drawPath(blade);
    }
    // This drops the clip and brings back the caller's pen, which is none, so the suit below gets
    // no outline.
    painter.restore();

    // The suit in the frame's corner names the figure's house.
    painter.setBrush(SuitColour(suit));
    // It comes last because it overlaps the king's sword, which starts at the same x, 61.5.
    painter.drawPath(SuitPath(suit, QRectF(frame.right() - 11, frame.top() + 3, 8, 9)));
}

void DrawCourt(QPainter& painter, int suit, int rank) {
    // The frame must stay centred on (46, 61), or the turned half would not meet the first one.
    const QRectF frame(19.5, 14.5, 53, 93);
    painter.setBrush(QColor(252, 246, 226));
    painter.setPen(QPen(SuitColour(suit), 1));
    painter.drawRect(frame);
    painter.setPen(Qt::NoPen);
    // The clip rectangle is given in the painter's own coordinates, so on the second pass it turns
    // with the figure and bounds the lower half.
    Twice(painter, [&] { DrawCourtHalf(painter, suit, rank, frame); });
    // The dividing line is painted after both halves so that it covers the seam.
    painter.setPen(QPen(SuitColour(suit), 0.8));
    painter.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
    painter.setPen(Qt::NoPen);
}

// A jester's head: a ruff, a grinning face and a three-pointed cap with bells.
void DrawJester(QPainter& painter, bool red, const QPointF& centre) {
    const QColor ink = red ? QColor(150, 16, 26) : QColor(20, 20, 24);
    // The colours follow the order of the cap's points: left, middle, right.
    const std::array<QColor, 3> cloth = red ? std::array{QColor(216, 28, 40), QColor(40, 90, 200), QColor(250, 196, 40)}
                                            : std::array{QColor(34, 34, 38), QColor(236, 236, 240), QColor(34, 34, 38)};
    const double x = centre.x();
    const double y = centre.y();

    QPainterPath ruff;
    // Fifteen corners, 3 apart, run from x - 21 to x + 21 and switch between y + 22 and y + 28.
    // Both ends have even numbers and so lie on the upper level, from which the outline closes up
    // to the narrower neck.
    for (int i = 0; i <= 14; ++i) {
        const QPointF corner(x - 21 + 3 * i, y + 22 + (i % 2 == 0 ? 0 : 6));
        if (i == 0) {
            ruff.moveTo(corner);
        } else {
            ruff.lineTo(corner);
        }
    }
    ruff.lineTo(x + 15, y + 14);
    ruff.lineTo(x - 15, y + 14);
    ruff.closeSubpath();
    painter.setBrush(red ? QColor(255, 255, 255) : QColor(200, 200, 206));
    painter.setPen(QPen(ink, 0.8));
    painter.drawPath(ruff);

    painter.setBrush(kSkin);
    // The ruff's pen is still set and outlines the face, which also covers the middle of the
    // ruff's upper edge.
    painter.drawEllipse(QPointF(x, y + 7), 11, 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 30, 30));
    painter.drawEllipse(QPointF(x - 4.2, y + 5), 1.3, 1.7);
    painter.drawEllipse(QPointF(x + 4.2, y + 5), 1.3, 1.7);
    painter.setBrush(QColor(236, 80, 80));
    painter.drawEllipse(QPointF(x, y + 9), 2, 1.7);
    // The cheeks are translucent, so the skin shows through.
    painter.setBrush(QColor(240, 120, 130, 110));
    painter.drawEllipse(QPointF(x - 7, y + 10), 2.4, 1.6);
    painter.drawEllipse(QPointF(x + 7, y + 10), 2.4, 1.6);
    painter.setPen(QPen(QColor(150, 30, 40), 1.1, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(x - 6, y + 8, 12, 7), 200 * 16, 140 * 16);

    // The cap's three points curl outwards, each with a bell on its tip.
    const std::array<QPointF, 3> tips{QPointF(x - 27, y - 8), QPointF(x + 2, y - 30), QPointF(x + 27, y - 8)};
    const std::array<QPointF, 3> bends{QPointF(x - 14, y - 20), QPointF(x - 6, y - 22), QPointF(x + 14, y - 20)};
    // Each point has a foot 8 wide, so the three stand side by side from x - 12 to x + 12.
    const std::array<double, 3> bases{-12, -4, 4};
    for (std::size_t i = 0; i < tips.size(); ++i) {
        QPainterPath point;
        point.moveTo(x + bases[i], y - 3);
        point.quadTo(bends[i], tips[i]);
        // The way back bends about a control point moved by (8, 8), which gives the point its
        // thickness and lets it taper to the tip.
        point.quadTo(bends[i] + QPointF(8, 8), QPointF(x + bases[i] + 8, y - 3));
        point.closeSubpath();
        painter.setBrush(cloth[i]);
        painter.setPen(QPen(ink, 0.9));
        painter.drawPath(point);
    }
    // The bells have a loop of their own, so that no point painted later can cover one.
    for (const QPointF& tip : tips) {
        painter.setBrush(QColor(246, 206, 60));
        painter.drawEllipse(tip, 3, 3);
    }
    // The band spans y - 5 to y and hides the feet of the points at y - 3.
    painter.setBrush(red ? QColor(250, 196, 40) : QColor(120, 120, 128));
    painter.drawRoundedRect(QRectF(x - 13, y - 5, 26, 5), 2.5, 2.5);
    painter.setPen(Qt::NoPen);
}

}  // namespace

Drawn DrawCardFace(int suit, int rank, QSize size) {
    Canvas canvas(size, kWidth, kHeight);
    QPainter& painter = canvas.painter;
    DrawBlank(painter, Qt::white);
    DrawIndex(painter, suit, rank);
    // Ranks are split as 1, up to 10, and the rest; DrawCourt expects 11, 12 or 13.
    if (rank == 1) {
        DrawAce(painter, suit);
    } else if (rank <= 10) {
        DrawPips(painter, suit, rank);
    } else {
        DrawCourt(painter, suit, rank);
    }
    // Painting must be finished before the image is copied out, since QImage does not share its
    // pixels while a painter is open on it.
    painter.end();
    return {canvas.image};
}

Drawn DrawJoker(bool red, QSize size) {
    Canvas canvas(size, kWidth, kHeight);
    QPainter& painter = canvas.painter;
    DrawBlank(painter, Qt::white);
    const QColor ink = red ? QColor(206, 22, 36) : QColor(28, 28, 32);
    const QFont font = FontOf(Typeface::LatinSerif, 20, true);
    const QString word = QStringLiteral("JOKER");
    // Five letters, 10.5 apart and 9.5 high, run down the left edge from 4 to 55.5. That ends
    // above the middle at 61, so the word and its turned copy keep to opposite corners.
    Twice(painter, [&] {
        for (int i = 0; i < word.size(); ++i) {
            DrawText(painter, TextPath(word.mid(i, 1), font, QRectF(2.5, 4 + 10.5 * i, 12, 9.5)), ink);
        }
    });
    // The jester stands at (49, 65), a little off the card's centre. His left bell then reaches in
    // to x = 19, clear of the letters, which end at 14.5.
    const QPointF centre(kWidth / 2 + 3, kHeight / 2 + 4);
    painter.setBrush(red ? QColor(255, 238, 180) : QColor(228, 228, 234));
    painter.setPen(QPen(red ? QColor(230, 170, 40) : QColor(150, 150, 158), 1));
    // The big star is painted before the jester and serves as his background.
    painter.drawPath(StarPath(QPointF(centre.x(), centre.y() - 2), 38, 17));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // The small stars go top right and bottom left, the two corners the word leaves free.
    painter.drawPath(StarPath(QPointF(kWidth / 2 + 28, 18), 5, 2.2));
    painter.drawPath(StarPath(QPointF(kWidth / 2 - 20, kHeight - 14), 5, 2.2));
    DrawJester(painter, red, centre);
    painter.end();
    return {canvas.image};
}

Drawn DrawCardBack(QSize size) {
    // The back is designed on 85 x 120, so its numbers do not line up with those of the faces.
    constexpr double kBackWidth = 85;
    constexpr double kBackHeight = 120;
    Canvas canvas(size, kBackWidth, kBackHeight);
    QPainter& painter = canvas.painter;
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.drawPath(RoundedBox(QRectF(0.5, 0.5, kBackWidth - 1, kBackHeight - 1), 6));
    painter.setPen(Qt::NoPen);

    const QColor deep(28, 52, 128);
    const QRectF field(5, 5, kBackWidth - 10, kBackHeight - 10);
    const QPainterPath fieldShape = RoundedBox(field, 3);
    painter.setBrush(deep);
    painter.drawPath(fieldShape);
    painter.save();
    // The lattice lines run well past the field; the clip keeps the white border clean.
    painter.setClipPath(fieldShape);
    painter.setPen(QPen(QColor(70, 104, 190), 1.2));
    // Each step draws one diagonal falling to the right and one rising, 7 apart. Starting at -120
    // matters: the first falling line ends at (0, 120), so the left side is covered down to the
    // corner.
    for (double d = -kBackHeight; d < kBackWidth + kBackHeight; d += 7) {
        painter.drawLine(QPointF(d, 0), QPointF(d + kBackHeight, kBackHeight));
        painter.drawLine(QPointF(d, kBackHeight), QPointF(d + kBackHeight, 0));
    }
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(200, 214, 245), 1));
    painter.drawRoundedRect(field.adjusted(3, 3, -3, -3), 2, 2);

    const QPointF centre = field.center();
    painter.setPen(QPen(kGold, 2));
    // The medallion is filled with the field's blue to blank out the lattice behind the head.
    painter.setBrush(deep);
    painter.drawEllipse(centre, 22, 30);
    painter.setPen(QPen(QColor(200, 214, 245), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 18.5, 26.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGold);
    // The head's box is centred on the medallion. Its corners, 15 across and 14 up or down, lie
    // inside the inner ellipse of 18.5 by 26.5.
    painter.drawPath(BullHeadPath(QRectF(centre.x() - 15, centre.y() - 14, 30, 28)));
    painter.end();
    return {canvas.image};
}

}  // namespace picgen
