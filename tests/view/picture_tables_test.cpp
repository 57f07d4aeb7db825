/*
 * Checks that the ids InitPictureIds writes for a scale name pictures of the right size in the
 * catalogue. The parameterised tests run at the large scale, 1.0, and at the small one, and look
 * up each id's size; the last test compares chosen card ids directly at both scales.
 */
#include <gtest/gtest.h>

#include "view/design_pictures.h"
#include "view/picture_ids.h"
#include "view/picture_sizes.h"

namespace tandrel {
namespace {

// This equals 800 / 1024 and 600 / 768. It is 25 / 32, so a float holds it exactly.
constexpr float kSmallScale = 0.78125f;

// The picture-id tables at one scale, checked against the catalogue the client fills.
class PictureTablesTest : public ::testing::TestWithParam<float> {
protected:
    PictureTablesTest() {
        AddResourcePictures(catalogue);
        AddDesignPictures(catalogue);
        InitPictureIds(ids, GetParam());
    }

    bool Large() const { return GetParam() == 1.0f; }

    // The assertion guards the reads of the optional below it. When it fails it returns from this
    // helper only, so the calling test goes on to its other ids, and the trace names the id that
    // failed.
    void ExpectSize(int id, int width, int height) const {
        SCOPED_TRACE(id);
        const auto size = catalogue.SizeOf(id);
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->width, width);
        EXPECT_EQ(size->height, height);
    }

    PictureCatalogue catalogue;
    PictureIds ids;
};

TEST_P(PictureTablesTest, EveryCardFaceIsACardOfTheScalesSize) {
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 3; rank <= 15; ++rank) {
            // A card's index is 16 * suit + rank, with the ace as 14 and the two as 15. Suit 0
            // fills 3 to 15 and suit 1 starts at 19, which leaves 16 to 18 free for the jokers and
            // the back.
            const int id = ids.CardPicId[16 * suit + rank];
            if (Large()) {
                ExpectSize(id, 92, 122);
            } else {
                ExpectSize(id, 72, 95);
            }
        }
    }
    for (int joker : {16, 17}) {
        if (Large()) {
            ExpectSize(ids.CardPicId[joker], 92, 122);
        } else {
            ExpectSize(ids.CardPicId[joker], 72, 95);
        }
    }
    // One back for both card sizes.
    EXPECT_EQ(ids.CardPicId[18], 18);
    ExpectSize(ids.CardPicId[18], 85, 120);
}

TEST_P(PictureTablesTest, ButtonsTakeTheScalesSetButSendKeepsItsOwn) {
    for (int i = 0; i < 20; ++i) {
        if (i < 2) {
            ExpectSize(ids.ButtonPicId[i], 48, 30);
        } else if (Large()) {
            ExpectSize(ids.ButtonPicId[i], 55, 31);
        } else {
            ExpectSize(ids.ButtonPicId[i], 43, 24);
        }
    }
    EXPECT_EQ(ids.ButtonPicId[0], 150);
    EXPECT_EQ(ids.ButtonPicId[1], 151);
}

TEST_P(PictureTablesTest, FixedPicturesAreTheSameAtBothScales) {
    for (int id : ids.DialogButtonPicId) EXPECT_TRUE(catalogue.SizeOf(id).has_value()) << id;
    for (int id : ids.FacePicId) EXPECT_TRUE(catalogue.SizeOf(id).has_value()) << id;
    for (int id : ids.ReadyPicId) ExpectSize(id, 70, 29);
    ExpectSize(ids.BankerMarkPicId, 36, 24);
    ExpectSize(ids.FacePicId[0], 85, 90);
    ExpectSize(ids.FacePicId[1], 87, 92);
}

TEST_P(PictureTablesTest, ChoiceButtonsShownOnTheTableAreTextButtonsOfTheScale) {
    // Only entries 0, 3, 6 and 9 have their size checked; the rest need only be in the catalogue.
    // Unlike the cards, these pictures are smaller at the large scale: 78 x 33 against 84 x 36.
    for (int i = 0; i < 4; ++i) {
        if (Large()) {
            ExpectSize(ids.OperationPicId[3 * i], 78, 33);
        } else {
            ExpectSize(ids.OperationPicId[3 * i], 84, 36);
        }
    }
    for (int id : ids.OperationPicId) EXPECT_TRUE(catalogue.SizeOf(id).has_value()) << id;
}

INSTANTIATE_TEST_SUITE_P(BothScales, PictureTablesTest, ::testing::Values(1.0f, kSmallScale));

struct CardCase {
    int code;
    int large;
    int small;
};

TEST(PictureTableCards, AceTwoAndKingMapToTheSmallSetsOrder) {
    // At the large scale the id equals the card code. The small set has 13 ids a suit from 301,
    // ace first: the king of spades is code 16 * 3 + 13 = 61 and small id 301 + 3 * 13 + 12 = 352.
    const CardCase cases[] = {
        {14, 14, 301},  // ace of diamonds: the small set starts each suit with its ace
        {15, 15, 302},  // two of diamonds
        {3, 3, 303},    // three of diamonds
        {63, 63, 341},  // two of spades
        {61, 61, 352},  // king of spades
        {62, 62, 340},  // ace of spades
        {16, 16, 353},  // black joker
        {17, 17, 354},  // red joker
        {18, 18, 18},   // the back
    };
    PictureIds large;
    PictureIds small;
    InitPictureIds(large, 1.0f);
    InitPictureIds(small, kSmallScale);
    for (const CardCase& card : cases) {
        EXPECT_EQ(large.CardPicId[card.code], card.large) << card.code;
        EXPECT_EQ(small.CardPicId[card.code], card.small) << card.code;
    }
}

}  // namespace
}  // namespace tandrel
