/*
 * Checks the pictures built into the program as Qt resources: the plain GIFs, their double-size
 * PNGs and the program icon. The id ranges say which pictures must exist and the catalogue says
 * how large each must be. Some tests open the resource files by path, others go through
 * PictureSource or a Shell, so both the files and the code that serves them are covered. The later
 * tests sample single pixels or scan whole pictures for transparency and colour, and the last one
 * renders a form and compares it with the files.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt/picture_source.h"
#include "platform/qt/program_icon.h"
#include "platform/qt/shell.h"
#include "recording_sink.h"
#include "view/design_pictures.h"
#include "view/picture_sizes.h"

namespace tandrel {
namespace {

QString ResourcePath(int id) { return QStringLiteral(":/pictures/%1.gif").arg(id); }

// Both ends of a range count: first 5 and last 7 give 5, 6 and 7. The resource ranges come before
// the design ranges.
std::vector<int> CatalogueIds() {
    std::vector<int> ids;
    for (auto ranges : {ResourcePictureRanges(), DesignPictureRanges()}) {
        for (const PictureRange& range : ranges) {
            for (int id = range.first; id <= range.last; ++id) ids.push_back(id);
        }
    }
    return ids;
}

// One common format lets pixels and whole images be compared whatever palette each GIF has. A
// picture that fails to load stays null through the conversion, so callers test isNull() before
// they read pixels.
QImage Load(int id) { return QImage(ResourcePath(id)).convertToFormat(QImage::Format_ARGB32); }

class GeneratedPicturesTest : public ::testing::Test {
protected:
    GeneratedPicturesTest() {
        AddResourcePictures(catalogue);
        AddDesignPictures(catalogue);
    }

    // The expected sizes, held apart from the picture files, so that a file of the wrong size
    // shows up as a difference.
    PictureCatalogue catalogue;
};

TEST_F(GeneratedPicturesTest, EveryCataloguePictureIsAOneFrameGifOfItsSize) {
    PictureSource source;
    std::vector<int> missing;
    std::vector<int> wrong;
    for (int id : CatalogueIds()) {
        QImageReader reader(ResourcePath(id));
        const QImage* image = source.Find(id);
        if (image == nullptr || reader.format() != "gif") {
            missing.push_back(id);
            // Without an image there is nothing to measure, so an id lands in one list at most.
            continue;
        }
        const PictureSize size = *catalogue.SizeOf(id);
        if (reader.imageCount() != 1 || image->width() != size.width || image->height() != size.height) {
            wrong.push_back(id);
        }
    }
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(missing.empty()) << "first missing: " << missing.front() << " of " << missing.size();
    EXPECT_TRUE(wrong.empty()) << "first wrong: " << wrong.front() << " of " << wrong.size();
}

TEST_F(GeneratedPicturesTest, EveryPictureAlsoComesAtTwiceItsSizeInTruecolour) {
    // The double-size file is read when the first such picture is wanted.
    PictureSource pictures;
    // This has to come before the loop, which opens the double-size files by path and does not go
    // through the PictureSource.
    ASSERT_NE(pictures.Find(CatalogueIds().front(), 2), nullptr);
    std::vector<int> wrong;
    std::string first;
    for (int id : CatalogueIds()) {
        QImageReader reader(QStringLiteral(":/pictures@2x/%1.png").arg(id));
        // The format is asked for before read(), because a reader whose image has already been
        // read may report an empty one.
        const QByteArray format = reader.format();
        const QImage image = reader.read();
        const PictureSize size = *catalogue.SizeOf(id);
        // A palette would bring back the hard edges of the GIFs.
        if (format != "png" || image.size() != QSize(2 * size.width, 2 * size.height) || image.colorCount() != 0) {
            // Only the first bad picture is described. A file that is absent would read as an
            // empty format, 0x0 and 0 colours.
            if (wrong.empty()) {
                first = format.toStdString() + " " + std::to_string(image.width()) + "x" +
                        std::to_string(image.height()) + ", " + std::to_string(image.colorCount()) + " colours";
            }
            wrong.push_back(id);
        }
    }
    EXPECT_TRUE(wrong.empty()) << "first wrong: " << wrong.front() << " (" << first << ") of " << wrong.size();
}

TEST_F(GeneratedPicturesTest, TheProgramIconComesAtTheDesktopsSizes) {
    const QIcon icon = ProgramIcon();
    QList<QSize> sizes = icon.availableSizes();
    // The order of availableSizes() is not relied on. The expected icons are square, so the width
    // alone is enough to sort by.
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    for (const QSize size : sizes) {
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.size(), size);
        // A rounded plate: its corners stay (nearly) clear, its middle is covered.
        EXPECT_LT(image.pixelColor(0, 0).alpha(), 32) << size.width();
        EXPECT_EQ(image.pixelColor(size.width() / 2, size.height() / 2).alpha(), 255) << size.width();
    }
    // The emblem's gold on the red plate.
    const QImage large = icon.pixmap(256, 256).toImage();
    EXPECT_EQ(large.pixelColor(128, 128), QColor(255, 214, 90));
    EXPECT_EQ(large.pixelColor(128, 8), QColor(180, 30, 26));
}

TEST_F(GeneratedPicturesTest, TheThreeReadyMarksAreIdentical) {
    const QImage first = Load(280);
    // Two null images compare equal, so without this check three absent pictures would pass as
    // identical.
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(Load(281), first);
    EXPECT_EQ(Load(282), first);
}

TEST_F(GeneratedPicturesTest, CardsHaveRoundedTransparentCornersAndOpaqueFaces) {
    for (int id : {14, 17, 18, 301, 354}) {
        SCOPED_TRACE(id);
        const QImage card = Load(id);
        ASSERT_FALSE(card.isNull());
        EXPECT_EQ(qAlpha(card.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(card.pixel(card.width() - 1, card.height() - 1)), 0);
        EXPECT_EQ(qAlpha(card.pixel(card.width() / 2, card.height() / 2)), 255);
        // Two rows below the top edge but midway between the corners, the card must already be
        // opaque: the rounding may not eat into the edge.
        EXPECT_EQ(qAlpha(card.pixel(card.width() / 2, 2)), 255);
    }
}

TEST_F(GeneratedPicturesTest, RedAndBlackSuitsAreInked) {
    // The corner index of a card is drawn in its suit's colour: hearts red, spades black.
    auto inkOf = [](int id) {
        // Looks for the darkest pixel in columns 3 to 16 and rows 4 to 19. If nothing there is
        // inked the result stays white, which fails the checks for low green. qGray ignores alpha,
        // so a transparent pixel stored as black would count as ink; the window starts inside the
        // card's corner.
        const QImage card = Load(id);
        QRgb darkest = qRgb(255, 255, 255);
        for (int y = 4; y < 20; ++y) {
            for (int x = 3; x < 17; ++x) {
                const QRgb pixel = card.pixel(x, y);
                if (qGray(pixel) < qGray(darkest)) darkest = pixel;
            }
        }
        return darkest;
    };
    // Picture 37 for the heart and 53 for the spade: the same offset within two blocks of 16 ids.
    const QRgb heart = inkOf(16 * 2 + 5);
    const QRgb spade = inkOf(16 * 3 + 5);
    EXPECT_GT(qRed(heart), 150);
    EXPECT_LT(qGreen(heart), 80);
    EXPECT_LT(qRed(spade), 80);
    EXPECT_LT(qGreen(spade), 80);
}

TEST_F(GeneratedPicturesTest, SpeechBubblesAreOpaqueWithTheKeyColourOutsideTheTextArea) {
    // The window takes the bubble's shape from the colour of its top-left pixel; the phrase label must not lie
    // over a hole.
    const QRect labels[] = {{17, 12, 140, 50}, {38, 23, 140, 50}, {30, 41, 140, 50}, {18, 31, 140, 50}};
    for (int position = 0; position < 4; ++position) {
        SCOPED_TRACE(position);
        const QImage bubble = Load(design::kSpeechBubble0 + position);
        ASSERT_FALSE(bubble.isNull());
        const QRgb key = bubble.pixel(0, 0);
        int keyed = 0;
        for (int y = 0; y < bubble.height(); ++y) {
            for (int x = 0; x < bubble.width(); ++x) {
                const QRgb pixel = bubble.pixel(x, y);
                // The shape is cut by colour, so no pixel may be transparent itself. A failed
                // ASSERT leaves the whole test, so the remaining bubbles are then not looked at.
                ASSERT_EQ(qAlpha(pixel), 255);
                if (pixel != key) continue;
                ++keyed;
                // The first label, for example, covers x 17 to 156 and y 12 to 61, edges included;
                // a pixel of the key colour there would be a hole under the text.
                ASSERT_FALSE(labels[position].contains(x, y)) << x << "," << y;
            }
        }
        EXPECT_GT(keyed, 0);
    }
}

TEST_F(GeneratedPicturesTest, TheTableAndItsBarsCoverTheirWholeArea) {
    for (int id : {design::kTableLarge, design::kTableSmall, design::kTopBar, design::kBottomBar}) {
        SCOPED_TRACE(id);
        const QImage picture = Load(id);
        ASSERT_FALSE(picture.isNull());
        int holes = 0;
        for (int y = 0; y < picture.height(); ++y) {
            // Each pixel that is not fully opaque adds one, so a failure reports how many there
            // are instead of stopping at the first.
            for (int x = 0; x < picture.width(); ++x) holes += qAlpha(picture.pixel(x, y)) != 255;
        }
        EXPECT_EQ(holes, 0);
    }
}

TEST_F(GeneratedPicturesTest, TheShellDrawsTheProgramsPicturesNotPlaceholders) {
    ItemModel model;
    AddResourcePictures(model.Pictures());
    AddDesignPictures(model.Pictures());
    Form& form = model.AddForm("MainForm");
    form.Place(0, 0, 1024 * kTwipsPerPixel, 768 * kTwipsPerPixel);
    Item& table = form.Add("table", ItemKind::Picture);
    form.SetPicture(table, design::kTableLarge);
    Item& card = form.Add("cardImage0", ItemKind::Picture, 0);
    form.Move(card, 530, 565);
    form.SetPicture(card, 14);
    RecordingSink sink;
    Shell shell(model, sink);
    const QImage drawn = shell.RenderForm("MainForm");
    ASSERT_EQ(drawn.size(), QSize(1024, 768));
    // The card's own pixel (46, 2) lands at (576, 567) on the form. It must show the card, which
    // was added after the table, and not the table beneath it.
    EXPECT_EQ(drawn.pixel(530 + 46, 565 + 2), Load(14).pixel(46, 2));
    // This point lies left of the card, which starts at x 530. The table was never moved, so form
    // and picture coordinates agree.
    EXPECT_EQ(drawn.pixel(512, 380), Load(design::kTableLarge).pixel(512, 380));
}

}  // namespace
}  // namespace tandrel
