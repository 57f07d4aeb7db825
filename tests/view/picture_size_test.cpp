/*
 * Checks how an item's size follows its picture. Without stretch, setting a picture gives the item
 * the catalogue's size for it; with stretch, the size set by Move stays. An id missing from the
 * catalogue is still stored but brings no size.
 */
#include <gtest/gtest.h>

#include "view/item_model.h"

namespace tandrel {
namespace {

class PictureSizeTest : public ::testing::Test {
  protected:
    PictureSizeTest() {
        model.Pictures().Add(101, {71, 96});
        model.Pictures().Add(102, {30, 40});
    }

    ItemModel model;
    Form& form = model.AddForm("table");
    Item& card = form.Add("cardImage0", ItemKind::Picture, 0);
};

TEST_F(PictureSizeTest, PictureWithoutStretchTakesItsNaturalSize) {
    // The 10 x 10 given here lasts only until SetPicture replaces it; the position stays.
    form.Move(card, 5, 6, 10, 10);
    form.SetPicture(card, 101);
    EXPECT_EQ(card.width, 71);
    EXPECT_EQ(card.height, 96);
    form.SetPicture(card, 102);
    EXPECT_EQ(card.width, 30);
    EXPECT_EQ(card.height, 40);
    EXPECT_EQ(card.left, 5);
    EXPECT_EQ(card.top, 6);
}

TEST_F(PictureSizeTest, StretchedPictureKeepsTheItemSize) {
    form.SetStretch(card, true);
    form.Move(card, 0, 0, 35.5, 48);
    form.SetPicture(card, 101);
    EXPECT_EQ(card.width, 35.5);
    EXPECT_EQ(card.height, 48);
}

TEST_F(PictureSizeTest, TurningStretchOffRestoresTheNaturalSize) {
    form.SetStretch(card, true);
    form.SetPicture(card, 101);
    // The item is now 20 x 20 with picture 101 still on it, so switching stretch off has to look
    // up 71 x 96 again without another SetPicture.
    form.Move(card, 0, 0, 20, 20);
    form.SetStretch(card, false);
    EXPECT_EQ(card.width, 71);
    EXPECT_EQ(card.height, 96);
}

TEST_F(PictureSizeTest, PictureUnknownToTheCatalogueLeavesTheSizeAlone) {
    form.Move(card, 0, 0, 12, 13);
    form.SetPicture(card, 999);
    EXPECT_EQ(card.pictureId, 999);
    EXPECT_EQ(card.width, 12);
    EXPECT_EQ(card.height, 13);
    form.SetPicture(card, 0);
    EXPECT_EQ(card.width, 12);
}

}  // namespace
}  // namespace tandrel
