/*
 * Paints the backgrounds of the small windows and boards, and the plates that label the sound
 * rows. Each window starts from one shared framed panel, which takes the size, title height, title
 * and panel colour and hands back a finished image. Windows with more on them open a second
 * painter on that image and add wells, rules, headings or a close mark. Much of that detail sits
 * at fixed pixel positions, so it fits only sizes large enough to hold it.
 */
#include "dialogs.h"

#include <QLinearGradient>
#include <array>

#include "paint_kit.h"

namespace picgen {

namespace {

const QColor kTrim(214, 172, 86);
const QColor kTitleInk(255, 230, 150);

// A window's body: a mahogany panel in a gilt frame with a title strip across the top.
QImage FramedPanel(QSize size, double titleHeight, const QString& title, const QColor& panel = kPanel) {
    const double w = size.width();
    const double h = size.height();
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    painter.fillRect(QRectF(0, 0, w, h), QColor(40, 18, 8));
    QLinearGradient body(0, 0, 0, h);
    body.setColorAt(0, Shade(panel, 1.12));
    body.setColorAt(1, Shade(panel, 0.78));
    painter.setBrush(body);
    // The dark fill below stays visible as a 2 pixel border, because the body and the strip are
    // both inset by 2.
    painter.drawRect(QRectF(2, 2, w - 4, h - 4));
    QLinearGradient strip(0, 2, 0, titleHeight);
    strip.setColorAt(0, QColor(150, 40, 26));
    strip.setColorAt(1, QColor(90, 18, 10));
    painter.setBrush(strip);
    painter.drawRect(QRectF(2, 2, w - 4, titleHeight - 2));
    // titleHeight counts from the window's top edge, so with 30 the strip covers y 2 to 30 and
    // this line covers y 30 to 31.
    painter.fillRect(QRectF(2, titleHeight, w - 4, 1), kTrim);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kTrim, 1));
    // Half-pixel positions put a 1 pixel pen on whole pixels; on whole numbers it would smear over
    // two.
    painter.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
    painter.setPen(QPen(QColor(255, 230, 170, 60), 1));
    // The faint inner line stays 4.5 from the left, right and bottom edges whatever the title
    // height.
    painter.drawRect(QRectF(4.5, titleHeight + 3.5, w - 9, h - titleHeight - 8));
    painter.setPen(Qt::NoPen);
    if (!title.isEmpty()) {
        const double em = titleHeight * 0.62;
        DrawText(painter, TextPath(title, FontOf(Typeface::Kai, em, true), QRectF(8, 2, w - 16, titleHeight - 2)),
                 kTitleInk, QColor(60, 8, 0), 1);
    }
    // The painter ends before the image is returned, so a caller can open its own on it.
    painter.end();
    return image;
}

// A round close mark for boards that close from their top right corner.
void DrawCloseMark(QPainter& painter, const QRectF& box) {
    DrawGlossPlate(painter, RoundedBox(box, 4), QColor(210, 70, 50), QColor(120, 20, 12), kTrim, 1);
    const QPointF c = box.center();
    // r is half the width of the cross: a 17 by 13 box gives 13 * 0.22 = 2.86.
    const double r = std::min(box.width(), box.height()) * 0.22;
    painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
    painter.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
    painter.setPen(Qt::NoPen);
}

void DrawWell(QPainter& painter, const QRectF& box, const QColor& fill) {
    painter.setBrush(fill);
    painter.setPen(QPen(Shade(kTrim, 0.8), 1));
    painter.drawRoundedRect(box, 4, 4);
    painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
    // The dark line just under the top edge makes the well look sunk; it stops 3 short of each end
    // to clear the rounded corners.
    painter.drawLine(box.topLeft() + QPointF(3, 1), box.topRight() + QPointF(-3, 1));
    painter.setPen(Qt::NoPen);
}

}  // namespace

Drawn DrawExitDialog(QSize size) { return {FramedPanel(size, 24, QStringLiteral("退出"))}; }

// The title band stays above the notice text, which starts 20 pixels down.
Drawn DrawMessageWindow(QSize size) { return {FramedPanel(size, 18, QStringLiteral("提示"))}; }

Drawn DrawPhraseWindow(QSize size) {
    // The strip along the top (17 high) closes the window; the lists lie below it from y 20.
    QImage image = FramedPanel(size, 18, QStringLiteral("常用语"), QColor(30, 84, 90));
    QPainter painter(&image);
    Prepare(painter);
    // The mark ends at y 16, inside the title strip of 18.
    DrawCloseMark(painter, QRectF(size.width() - 22, 3, 17, 13));
    painter.end();
    return {image};
}

Drawn DrawHistoryBoard(QSize size) {
    const double w = size.width();
    QImage image = FramedPanel(size, 22, QStringLiteral("英雄榜"));
    QPainter painter(&image);
    Prepare(painter);
    DrawCloseMark(painter, QRectF(w - 26, 3, 20, 16));
    // Heading row with the faces, the lists of rounds, the totals row; a column for the round numbers and one per
    // position.
    DrawWell(painter, QRectF(5, 26, w - 10, 46), QColor(60, 24, 12));
    // The wells cover y 26 to 72, 74 to 390 and 398 to 446, so the board must be taller than 446.
    DrawWell(painter, QRectF(5, 74, w - 10, 316), QColor(70, 30, 14));
    DrawWell(painter, QRectF(5, 398, w - 10, 48), QColor(60, 24, 12));
    painter.setPen(QPen(QColor(214, 172, 86, 110), 1));
    // Four rules make five columns, running through all three wells from 2 below the top of the
    // first to 2 above the bottom of the last.
    for (double x : {131.5, 259.5, 389.5, 523.5}) painter.drawLine(QPointF(x, 28), QPointF(x, 444));
    painter.end();
    return {image};
}

Drawn DrawInformationCard(QSize size) {
    const double w = size.width();
    const double h = size.height();
    QImage image = FramedPanel(size, 30, QStringLiteral("玩家信息"), QColor(236, 218, 176));
    QPainter painter(&image);
    Prepare(painter);
    // Nine rows of caption and value, 32 apart from y 40.
    painter.setPen(QPen(QColor(150, 110, 60, 120), 1, Qt::DotLine));
    for (int row = 1; row < 9; ++row) {
        // The lines lie 1.5 above the start of the next row: row 1 gives 70.5, and the second row
        // starts at 72. Eight lines part nine rows.
        const double y = 38.5 + 32 * row;
        painter.drawLine(QPointF(12, y), QPointF(w - 12, y));
    }
    painter.setPen(QPen(QColor(150, 110, 60, 90), 1));
    painter.drawLine(QPointF(122.5, 40), QPointF(122.5, h - 14));
    painter.end();
    return {image};
}

Drawn DrawResultWindow(QSize size) {
    const double w = size.width();
    const double h = size.height();
    QImage image = FramedPanel(size, 28, QStringLiteral("本局结果"));
    QPainter painter(&image);
    Prepare(painter);
    // Names on light paper, the results on a dark strip where their white figures read, the marks on paper.
    const QRectF paper(10, 58, w - 20, h - 66);
    DrawWell(painter, paper, kResultPaper);
    painter.setBrush(QColor(120, 64, 26));
    // DrawWell has left no pen, so the strip has no outline. It ends at h - 10, 2 above the foot
    // of the paper.
    painter.drawRect(QRectF(168, 86, 118, h - 96));
    const QFont heading = FontOf(Typeface::Kai, 16, true);
    const QColor ink(110, 50, 16);
    DrawText(painter, TextPath(QStringLiteral("玩家"), heading, QRectF(30, 62, 130, 20)), ink);
    // The heading box has the same x and width as the dark strip, so the two must move together.
    DrawText(painter, TextPath(QStringLiteral("输赢"), heading, QRectF(168, 62, 118, 20)), ink);
    DrawText(painter, TextPath(QStringLiteral("结果"), heading, QRectF(286, 62, 96, 20)), ink);
    painter.setPen(QPen(QColor(150, 110, 60), 1));
    painter.drawLine(QPointF(14, 85.5), QPointF(w - 14, 85.5));
    painter.end();
    return {image};
}

Drawn DrawSoundSettings(QSize size) {
    const double w = size.width();
    QImage image = FramedPanel(size, 30, QStringLiteral("音效设置"));
    QPainter painter(&image);
    Prepare(painter);
    painter.setPen(QPen(QColor(214, 172, 86, 80), 1));
    for (int row = 1; row < 5; ++row) {
        // Lines fall at 90.5, 146.5, 202.5 and 258.5, parting five rows of 56.
        const double y = 34.5 + 56 * row;
        painter.drawLine(QPointF(12, y), QPointF(w - 12, y));
    }
    painter.end();
    return {image};
}

Drawn DrawSoundLabel(const QString& words, QSize size) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    // The half-pixel inset keeps the plate's 1 pixel outline whole at the image's edges.
    const QRectF box(0.5, 0.5, size.width() - 1, size.height() - 1);
    DrawGlossPlate(painter, RoundedBox(box, 6), QColor(70, 30, 16), QColor(34, 12, 6), kTrim, 1);
    DrawText(painter, TextPath(words, FontOf(Typeface::Kai, 19, true), box.adjusted(6, 5, -6, -5)), kTitleInk);
    painter.end();
    return {image};
}

}  // namespace picgen
