// A table dealt on a screen of 200 %, and how to tell a card drawn from the double-size pictures from one blown up
// from the plain set.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/qt/form_surface.h"
#include "platform/qt/item_painter.h"
#include "platform/qt/picture_source.h"
#include "platform/qt/shell.h"
#include "render_path.h"
#include "table/round_fixture.h"

namespace tandrel {

inline constexpr int kRatio = 2;

// The share of the rows with ink in the rect that repeat the row above them exactly. A picture of the plain set
// blown up to twice its size repeats about every other row: its edges go in steps of two device pixels.
inline double RepeatedRows(const QImage& image, const QRect& rect) {
    const QImage rows = image.copy(rect).convertToFormat(QImage::Format_ARGB32);
    const auto row = [&rows](int y) {
        return QByteArray(reinterpret_cast<const char*>(rows.constScanLine(y)), rows.width() * 4);
    };
    int inked = 0;
    int repeated = 0;
    for (int y = 1; y < rows.height(); ++y) {
        const QByteArray line = row(y);
        if (line.count(line.left(4)) * 4 == line.size()) continue;  // one colour across: nothing to step
        ++inked;
        if (line == row(y - 1)) ++repeated;
    }
    return inked == 0 ? 1.0 : static_cast<double>(repeated) / inked;
}

class DoubleSizeTableTest : public ::testing::Test {
protected:
    DoubleSizeTableTest() {
        table.GoLive();
        table.Arrive(DealFrame());
        table.fake.time.Advance(7000);
        shell.Sync();
    }

    // The own card dealt last lies on top of the others, whole.
    const Item& TopCard() { return table.Ctl("cardImage0", table.Table().Seats[0].Cards[4].ImageSlot); }

    // The card's place in device pixels of a render of the whole window.
    QRect DeviceRectOf(const Item& card) {
        const Form& main = table.Main();
        const QRect logical = PixelRectOf(card).translated(main.surfaceLeft, main.surfaceTop);
        return QRect(logical.topLeft() * kRatio, logical.size() * kRatio);
    }

    // The main form painted as its window paints it, into an image of device pixel ratio 2.
    QImage PaintAtRatio2(PictureSource& pictures) {
        const Form& main = table.Main();
        const QSize size(main.width / kTwipsPerPixel, main.height / kTwipsPerPixel);
        QImage image(size * kRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(kRatio);
        QPainter painter(&image);
        PaintForm(painter, main, pictures, QRect(QPoint(0, 0), size));
        painter.end();
        return image;
    }

    // The card lies at twice its place in the table's pixels, drawn with as many rows as it covers there.
    void ExpectASharpCard(const QImage& render) {
        const QRect rect = DeviceRectOf(TopCard());
        ASSERT_TRUE(QRect(QPoint(0, 0), render.size()).contains(rect));
        EXPECT_LT(RepeatedRows(render, rect), 0.1);
    }

    RoundTable table{1280, 1024};
    Shell shell{table.client->model, *table.client};
};

}  // namespace tandrel
