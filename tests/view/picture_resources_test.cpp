/*
 * Checks that SetPictureFromResource gives an item a catalogue picture and reports success. The
 * fixture fills the catalogue and then puts picture 240 on the item, so every test starts from
 * that picture and its natural size, 85 x 90. A success replaces the id and, unless the item is
 * stretched, the size; a failure returns false and leaves both, and the position, as they were.
 */
#include "view/picture_resources.h"

#include <gtest/gtest.h>

#include <string_view>

#include "view/design_pictures.h"
#include "view/item_model.h"
#include "view/picture_sizes.h"

namespace tandrel {
namespace {

// A face picture at (5, 6) on a form whose catalogue the client has filled.
class PictureResourcesTest : public ::testing::Test {
protected:
    PictureResourcesTest() {
        AddResourcePictures(model.Pictures());
        AddDesignPictures(model.Pictures());
        form.Move(item, 5, 6);
        // The catalogue has to be filled by now: SetPicture takes the size from it and leaves the
        // size alone for an id it does not know.
        form.SetPicture(item, 240);
    }

    // Members are built in the order they are declared, and each initialiser uses the one before
    // it, so these three lines must keep their order.
    ItemModel model;
    Form& form = model.AddForm("MainForm");
    Item& item = form.Add("Tou", ItemKind::Picture, 0);
};

TEST_F(PictureResourcesTest, SetsThePictureAndItsNaturalSize) {
    EXPECT_TRUE(SetPictureFromResource(form, item, 18, "GIF"));
    EXPECT_EQ(item.pictureId, 18);
    EXPECT_EQ(item.width, 85);
    EXPECT_EQ(item.height, 120);
    EXPECT_EQ(item.left, 5);
    EXPECT_EQ(item.top, 6);
}

TEST_F(PictureResourcesTest, StretchedItemKeepsItsBox) {
    form.SetStretch(item, true);
    // Both sizes are exact in binary, so comparing them with EXPECT_EQ needs no tolerance.
    form.Move(item, 0, 0, 70.3125, 93.75);
    EXPECT_TRUE(SetPictureFromResource(form, item, 301, "GIF"));
    EXPECT_EQ(item.pictureId, 301);
    EXPECT_EQ(item.width, 70.3125);
    EXPECT_EQ(item.height, 93.75);
}

TEST_F(PictureResourcesTest, FailureLeavesTheItemAsItWas) {
    struct Case {
        int id;
        std::string_view kind;
    };
    const Case cases[] = {
        {2, "GIF"},    // between the handshake and the first card
        {0, "GIF"},    // no picture
        {355, "GIF"},  // past the small jokers
        {914, "GIF"},  // past the bomb badge
        {18, "PNG"},   // a known picture under another kind
        {18, "gif"},  {18, ""},
    };
    // The item is not reset between cases, so a change by one failing call would also show in
    // those after it.
    for (const Case& failing : cases) {
        SCOPED_TRACE(failing.id);
        EXPECT_FALSE(SetPictureFromResource(form, item, failing.id, failing.kind));
        EXPECT_EQ(item.pictureId, 240);
        EXPECT_EQ(item.width, 85);
        EXPECT_EQ(item.height, 90);
        EXPECT_EQ(item.left, 5);
        EXPECT_EQ(item.top, 6);
    }
}

TEST_F(PictureResourcesTest, ChangingThePictureIsSeenByTheRenderer) {
    const auto before = model.Revision();
    ASSERT_TRUE(SetPictureFromResource(form, item, 241, "GIF"));
    EXPECT_GT(model.Revision(), before);
    EXPECT_EQ(item.width, 87);
    EXPECT_EQ(item.height, 92);
}

}  // namespace
}  // namespace tandrel
