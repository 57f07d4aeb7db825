/*
 * Compares the picture catalogue with two tables written out here, one of numbered groups and one
 * of single design pictures. The fixture fills a new catalogue for each test, and the tests look
 * ids up with SizeOf, which yields an empty optional for an id that isn't a picture. Sizes are
 * checked in one direction and gaps in the other, so both a lost picture and a surplus one show
 * up. The overlap test reads the program's own ranges, because a filled catalogue can't reveal
 * that an id was listed twice with the same size.
 */
#include <gtest/gtest.h>

#include <map>

#include "view/design_pictures.h"
#include "view/picture_sizes.h"

namespace tandrel {
namespace {

// Both ends are inclusive, and a single picture has first equal to last. Ids between two groups,
// such as 2 or 32 to 34, must not be pictures. A differing size splits a run: 18 is 85 by 120
// between neighbours of 92 by 122.
struct Group {
    int first;
    int last;
    int width;
    int height;
};

// The numbered pictures group by group, as the program carries them.
constexpr Group kNumbered[] = {
    {1, 1, 50, 45},
    {3, 17, 92, 122},
    {18, 18, 85, 120},
    {19, 31, 92, 122},
    {35, 47, 92, 122},
    {51, 63, 92, 122},
    {100, 100, 131, 102},
    {101, 101, 129, 100},
    {102, 102, 131, 102},
    {103, 104, 129, 100},
    {150, 151, 48, 30},
    {152, 169, 55, 31},
    {170, 173, 70, 29},
    {174, 177, 64, 26},
    {210, 211, 62, 38},
    {212, 239, 44, 38},
    {240, 240, 85, 90},
    {241, 241, 87, 92},
    {242, 259, 85, 90},
    {260, 260, 78, 103},
    {278, 278, 36, 24},
    {280, 282, 70, 29},
    {283, 300, 43, 24},
    {301, 354, 72, 95},
    {400, 409, 44, 38},
    {506, 509, 60, 15},
    {520, 531, 78, 33},
    {532, 546, 40, 40},
    {547, 549, 55, 55},
    {550, 561, 84, 36},
    {562, 576, 31, 31},
    {577, 579, 42, 42},
    {580, 580, 131, 102},
    {581, 582, 129, 100},
    {583, 583, 131, 102},
    {584, 585, 129, 100},
    {586, 587, 55, 55},
    {588, 589, 42, 42},
    {590, 590, 78, 33},
    {591, 591, 55, 55},
    {592, 592, 78, 33},
    {593, 593, 42, 42},
    {594, 594, 78, 33},
    {595, 595, 42, 42},
    // Coin spin frames: per coin 20 large, then 20 small.
    {601, 620, 40, 40},
    {621, 640, 31, 31},
    {641, 660, 40, 40},
    {661, 680, 31, 31},
    {681, 700, 40, 40},
    {701, 720, 31, 31},
    {721, 740, 40, 40},
    {741, 760, 31, 31},
    {761, 780, 40, 40},
    {781, 800, 31, 31},
    {801, 801, 92, 49},
    {802, 802, 70, 37},
    {900, 900, 47, 43},
    {901, 901, 81, 43},
    {902, 909, 99, 43},
    {910, 910, 84, 43},
    {911, 912, 82, 43},
    {913, 913, 56, 31},
};

// Sizes are in pixels. The twip values in the table divide by 15 without remainder, as 4785 / 15 =
// 319, so the integer division loses nothing.
struct DesignSize {
    int id;
    int width;
    int height;
};

// Window sizes are given in twips, 15 to the pixel.
constexpr DesignSize kDesign[] = {
    {design::kTableLarge, 1024, 768},
    {design::kTableSmall, 800, 600},
    {design::kTopBar, 1024, 94},
    {design::kBottomBar, 1024, 117},
    {design::kClock, 81, 39},
    {design::kShuffleBanner, 185, 35},
    {design::kWaitingNote, 212, 25},
    {design::kSliderBar, 214, 9},
    {design::kSliderKnob, 35, 20},
    {design::kBetBox, 91, 35},
    {design::kBrand, 82, 80},
    {design::kSkin, 690 / 15, 3300 / 15},
    {design::kHandCursor, 32, 32},
    {design::kSpeechBubble0, 174, 92},
    {design::kSpeechBubble1, 198, 92},
    {design::kSpeechBubble2, 208, 104},
    {design::kSpeechBubble3, 208, 104},
    {design::kExitDialog, 4800 / 15, 2700 / 15},
    {design::kMessageWindow, 4785 / 15, 2700 / 15},
    {design::kHistoryBoard, 9825 / 15, 6810 / 15},
    {design::kInformationCard, 3300 / 15, 4950 / 15},
    {design::kResultWindow, 5880 / 15, 3360 / 15},
    {design::kPhraseWindow, 4785 / 15, 2700 / 15},
    {design::kSoundSettings, 220, 330},
    {design::kSoundLabelMusic, 91, 35},
    {design::kSoundLabelSystem, 91, 35},
    {design::kSoundLabelFunction, 91, 35},
    {design::kSoundLabelTable, 91, 35},
};

// The catalogue as the client fills it: numbered pictures, then design pictures.
class PictureCatalogueTest : public ::testing::Test {
protected:
    PictureCatalogueTest() {
        AddResourcePictures(catalogue);
        AddDesignPictures(catalogue);
    }

    PictureCatalogue catalogue;
};

TEST_F(PictureCatalogueTest, EveryNumberedPictureHasItsGroupsSize) {
    for (const Group& group : kNumbered) {
        for (int id = group.first; id <= group.last; ++id) {
            SCOPED_TRACE(id);
            const auto size = catalogue.SizeOf(id);
            // Must end the test on failure, since reading through an empty optional is undefined.
            ASSERT_TRUE(size.has_value());
            EXPECT_EQ(size->width, group.width);
            EXPECT_EQ(size->height, group.height);
        }
    }
}

TEST_F(PictureCatalogueTest, NoOtherIdBelowTheDesignPicturesIsAPicture) {
    // Starts at -1 to cover a negative id and 0 as well as the gaps. The catalogue also holds the
    // design pictures, so one given an id under 1000 outside the groups would fail here.
    for (int id = -1; id < 1000; ++id) {
        bool numbered = false;
        for (const Group& group : kNumbered) numbered = numbered || (id >= group.first && id <= group.last);
        if (!numbered) {
            EXPECT_FALSE(catalogue.SizeOf(id).has_value()) << id;
        }
    }
}

TEST_F(PictureCatalogueTest, EachNumberedIdBelongsToOneGroupOnly) {
    std::map<int, int> seen;
    for (const PictureRange& range : ResourcePictureRanges()) {
        // A reversed range would add no ids to the count below and go unnoticed without this
        // check.
        EXPECT_LE(range.first, range.last);
        for (int id = range.first; id <= range.last; ++id) ++seen[id];
    }
    // Two overlapping ranges would give their shared ids a count of 2.
    for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << id;
}

TEST_F(PictureCatalogueTest, DesignPicturesHaveTheirWindowsSizes) {
    for (const DesignSize& picture : kDesign) {
        SCOPED_TRACE(picture.id);
        const auto size = catalogue.SizeOf(picture.id);
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->width, picture.width);
        EXPECT_EQ(size->height, picture.height);
    }
}

TEST_F(PictureCatalogueTest, FrameButtonsFitInsideTheTwentyPixelTopEdge) {
    // Walks the ids from the first frame button picture to the last, so they have to be
    // consecutive; a gap fails the assertion below. The limit allows a height of 18 pixels, 25 +
    // 18 * 15 = 295 twips, while 19 would need 310.
    for (int id = design::kMinimiseNormal; id <= design::kClosePressed; ++id) {
        const auto size = catalogue.SizeOf(id);
        ASSERT_TRUE(size.has_value()) << id;
        // Placed 25 twips below the top, a button must end within the 300 twips of the top edge.
        EXPECT_LE(25 + size->height * 15, 300) << id;
    }
}

}  // namespace
}  // namespace tandrel
