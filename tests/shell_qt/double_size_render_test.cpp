// The table on a screen of 200 %, painted into an image of device pixel ratio 2: every picture is drawn from the
// double-size set, so a card shows twice as many pixels and its edges stay sharp. The real window at that density is
// drawn and clicked by the tests of shell_2x_qt.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/picture_source.h"
#include "shell_qt/double_size_fixture.h"

namespace tandrel {
namespace {

TEST_F(DoubleSizeTableTest, CardsAreDrawnFromTheDoubleSizePicturesInDevicePixels) {
    PictureSource pictures;
    const QImage render = PaintAtRatio2(pictures);
    ASSERT_TRUE(render.save(RenderPath("table-ratio2.png")));
    ASSERT_EQ(render.size(), QSize(1040, 796) * kRatio);
    ExpectASharpCard(render);

    // The same card from the plain picture goes in steps of two: the check above would see it.
    PictureSource plain;
    const int id = TopCard().pictureId;
    plain.AddPicture(id, *plain.Find(id));
    EXPECT_GT(RepeatedRows(PaintAtRatio2(plain), DeviceRectOf(TopCard())), 0.4);
}

}  // namespace
}  // namespace tandrel
