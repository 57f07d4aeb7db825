/*
 * Draws forms off screen and checks single pixels or counts of inked pixels against the places and
 * colours set in the model. The fixture registers picture sizes with the model and the pixels with
 * the shell under the same ids, then places two overlapping items. Render writes the form to a PNG
 * and loads it back, and each test changes the model before calling it. Tests that write an item's
 * or form's fields directly after a render call Touch before the next one, while the form's
 * setters need no such call. The last two tests check font and colour conversion without a form.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>

#include "platform/qt/item_painter.h"
#include "platform/qt/shell.h"
#include "recording_sink.h"

namespace tandrel {
namespace {

constexpr int kRedPicture = 11;
constexpr int kBluePicture = 12;
// 0x00BBGGRR: red 0xFF, green 0xC0, blue 0x00. Read the wrong way round it would come out bluish.
constexpr std::uint32_t kFormBack = 0x00C0FF;
// The same colour as kFormBack in Qt's red, green, blue order.
const QColor kBack(0xFF, 0xC0, 0x00);

QImage Solid(const QColor& color, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage of a given size holds undefined pixels until it is filled.
    image.fill(color);
    return image;
}

// A 100x80 form with a 40x30 red picture at (10,10) and a 40x30 blue one above it at (30,20).
class RenderTest : public ::testing::Test {
protected:
    RenderTest() {
        // The model gets only the sizes, the shell the pixels; the ids must agree.
        model.Pictures().Add(kRedPicture, {40, 30});
        model.Pictures().Add(kBluePicture, {40, 30});
        shell.Pictures().AddPicture(kRedPicture, Solid(Qt::red, 40, 30));
        shell.Pictures().AddPicture(kBluePicture, Solid(Qt::blue, 40, 30));
        form.Place(0, 0, 100 * kTwipsPerPixel, 80 * kTwipsPerPixel);
        form.backColor = kFormBack;
        // No size is given, so the items show at the picture's own 40x30: red covers x 10 to 49
        // and y 10 to 39, blue x 30 to 69 and y 20 to 49.
        form.Move(red, 10, 10);
        form.SetPicture(red, kRedPicture);
        form.Move(blue, 30, 20);
        form.SetPicture(blue, kBluePicture);
    }

    // Renders through a PNG file, the way a person or a later test looks at a state.
    QImage Render() {
        QString path = dir.filePath(QStringLiteral("table.png"));
        // EXPECT is used because ASSERT needs a function that returns void. A failed render still
        // goes on and returns a null image.
        EXPECT_TRUE(shell.RenderFormToPng("table", path));
        QImage image(path);
        // The tests' coordinates hold only while one image pixel stands for one form pixel.
        EXPECT_EQ(image.size(), QSize(100, 80));
        return image;
    }

    // The order of the members matters: form and the items refer into model, and shell is built
    // from model and sink, so both must exist before it and outlive it. The item references are
    // kept while tests add further items, so Add must not move existing ones.
    ItemModel model;
    Form& form = model.AddForm("table");
    Item& red = form.Add("red", ItemKind::Picture);
    Item& blue = form.Add("blue", ItemKind::Picture);
    RecordingSink sink;
    Shell shell{model, sink};
    QTemporaryDir dir;
};

// The image argument is evaluated once, so a call to Render() can be passed directly; the
// coordinates are evaluated again for the failure text.
#define EXPECT_PIXEL(image, x, y, color) EXPECT_EQ((image).pixelColor((x), (y)), (color)) << "at " << (x) << "," << (y)

TEST_F(RenderTest, UpperItemCoversLowerAndBackgroundShowsElsewhere) {
    QImage image = Render();
    EXPECT_PIXEL(image, 35, 25, QColor(Qt::blue));  // both overlap
    EXPECT_PIXEL(image, 69, 49, QColor(Qt::blue));  // last pixel of blue
    EXPECT_PIXEL(image, 15, 15, QColor(Qt::red));   // red alone
    EXPECT_PIXEL(image, 10, 10, QColor(Qt::red));   // first pixel of red
    EXPECT_PIXEL(image, 9, 10, kBack);
    EXPECT_PIXEL(image, 70, 30, kBack);
    EXPECT_PIXEL(image, 5, 70, kBack);
}

TEST_F(RenderTest, ZOrderChangesAreDrawn) {
    form.BringToFront(red);
    QImage image = Render();
    EXPECT_PIXEL(image, 35, 25, QColor(Qt::red));
    // Red ends at (49, 39), so this point belongs to blue alone and shows it is still drawn.
    EXPECT_PIXEL(image, 60, 45, QColor(Qt::blue));
    form.SendToBack(red);
    EXPECT_PIXEL(Render(), 35, 25, QColor(Qt::blue));
}

TEST_F(RenderTest, HiddenItemIsNotDrawn) {
    form.SetVisible(blue, false);
    QImage image = Render();
    EXPECT_PIXEL(image, 35, 25, QColor(Qt::red));
    EXPECT_PIXEL(image, 60, 45, kBack);
}

TEST_F(RenderTest, FractionalPlacesAreRoundedToWholePixels) {
    form.SetVisible(blue, false);
    // 10.6 rounds up to 11 and 20.4 down to 20, while the size stays 40x30: columns 11 to 50 and
    // rows 20 to 49 are red, with the back colour on each side.
    form.Move(red, 10.6, 20.4);
    QImage image = Render();
    EXPECT_PIXEL(image, 10, 25, kBack);
    EXPECT_PIXEL(image, 11, 25, QColor(Qt::red));
    EXPECT_PIXEL(image, 50, 25, QColor(Qt::red));
    EXPECT_PIXEL(image, 51, 25, kBack);
    EXPECT_PIXEL(image, 20, 19, kBack);
    EXPECT_PIXEL(image, 20, 20, QColor(Qt::red));
    EXPECT_PIXEL(image, 20, 49, QColor(Qt::red));
    EXPECT_PIXEL(image, 20, 50, kBack);
}

// Stretched to 80x60 at the origin, the last red pixel is (79, 59); at its natural 40x30 it is
// (39, 29).
TEST_F(RenderTest, StretchScalesToTheItemAndNaturalSizeDoesNot) {
    form.SetVisible(blue, false);
    form.SetStretch(red, true);
    form.Move(red, 0, 0, 80, 60);
    QImage stretched = Render();
    EXPECT_PIXEL(stretched, 0, 0, QColor(Qt::red));
    EXPECT_PIXEL(stretched, 79, 59, QColor(Qt::red));
    EXPECT_PIXEL(stretched, 80, 59, kBack);
    EXPECT_PIXEL(stretched, 79, 60, kBack);

    // Without stretch the picture keeps its own size even where the item was given another.
    red.stretch = false;
    form.Touch();
    QImage natural = Render();
    EXPECT_PIXEL(natural, 39, 29, QColor(Qt::red));
    EXPECT_PIXEL(natural, 40, 29, kBack);
    EXPECT_PIXEL(natural, 39, 30, kBack);
}

TEST_F(RenderTest, MissingPictureIsDrawnAsAPlaceholderOfTheItemSize) {
    form.SetVisible(blue, false);
    form.SetStretch(red, true);
    form.Move(red, 10, 10, 50, 40);
    // This id is registered with neither the model nor the shell. The item covers x 10 to 59 and y
    // 10 to 49, and the two points near opposite corners show that the placeholder spans it.
    form.SetPicture(red, 4242);
    QImage image = Render();
    for (QPoint inside : {QPoint(12, 12), QPoint(57, 47)}) {
        EXPECT_NE(image.pixelColor(inside), kBack);
        EXPECT_NE(image.pixelColor(inside), QColor(Qt::red));
    }
    EXPECT_PIXEL(image, 60, 30, kBack);
    EXPECT_PIXEL(image, 30, 50, kBack);
}

TEST_F(RenderTest, BackgroundPictureIsDrawnUnderTheItems) {
    constexpr int kFelt = 13;
    // Only the shell gets this picture; it is as large as the form, so no size needs to be known
    // to the model.
    shell.Pictures().AddPicture(kFelt, Solid(Qt::darkGreen, 100, 80));
    form.backgroundPictureId = kFelt;
    form.Touch();
    QImage image = Render();
    EXPECT_PIXEL(image, 5, 70, QColor(Qt::darkGreen));
    EXPECT_PIXEL(image, 35, 25, QColor(Qt::blue));
}

int CountPixelsOtherThan(const QImage& image, const QRect& rect, const QColor& color) {
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <=. The rectangle
    // must lie within the image, as pixelColor gives an invalid colour outside, which would count
    // as different.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixelColor(x, y) != color) ++count;
        }
    }
    return count;
}

TEST_F(RenderTest, TextIsDrawnInsideItsBoxInItsColour) {
    form.SetVisible(red, false);
    form.SetVisible(blue, false);
    Item& label = form.Add("label", ItemKind::Text);
    form.Move(label, 20, 20, 60, 20);
    label.foreColor = 0x0000FF;  // red
    form.SetCaption(label, u"Bank 500");
    QImage image = Render();
    QRect box(20, 20, 60, 20);
    // A loose lower bound, since the number of inked pixels depends on the font.
    EXPECT_GT(CountPixelsOtherThan(image, box, kBack), 20);
    EXPECT_EQ(CountPixelsOtherThan(image, QRect(0, 0, 100, 20), kBack), 0);
    EXPECT_EQ(CountPixelsOtherThan(image, QRect(0, 40, 100, 40), kBack), 0);
    bool anyRed = false;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            QColor c = image.pixelColor(x, y);
            // The back colour itself has red 255 and blue 0, so green decides: 192 in the back,
            // near 0 in the text. The limits leave room for smoothed glyph edges.
            anyRed = anyRed || (c.red() > 200 && c.green() < 100 && c.blue() < 60);
        }
    }
    EXPECT_TRUE(anyRed);
}

TEST_F(RenderTest, OpaqueTextBackFillsTheBoxAndTextIsNeverMarkup) {
    form.SetVisible(red, false);
    form.SetVisible(blue, false);
    Item& label = form.Add("label", ItemKind::Text);
    form.Move(label, 0, 0, 100, 40);
    label.backTransparent = false;
    label.backColor = kWhite;
    label.font.points = 12;
    // Markup would show a short bold word; plain text shows the tags themselves, reaching well to the right.
    form.SetCaption(label, u"<b>x</b>");
    QImage image = Render();
    // The last pixel of the 100x40 box, with the form's own colour starting in the row below.
    EXPECT_PIXEL(image, 99, 39, QColor(Qt::white));
    EXPECT_PIXEL(image, 50, 40, kBack);
    EXPECT_GT(CountPixelsOtherThan(image, QRect(35, 0, 30, 40), QColor(Qt::white)), 0);
}

TEST_F(RenderTest, AlignmentPlacesTextLeftCentreOrRight) {
    form.SetVisible(red, false);
    form.SetVisible(blue, false);
    Item& label = form.Add("label", ItemKind::Text);
    form.Move(label, 0, 0, 100, 30);
    form.SetCaption(label, u"88");
    struct Case {
        TextAlign align;
        QRect inked;
        QRect blank;
    };
    // The gaps between the inked and blank bands, such as columns 30 to 39 for left, leave room
    // for glyphs of differing width.
    const Case cases[] = {
        {TextAlign::Left, QRect(0, 0, 30, 30), QRect(40, 0, 60, 30)},
        {TextAlign::Center, QRect(35, 0, 30, 30), QRect(0, 0, 30, 30)},
        {TextAlign::Right, QRect(70, 0, 30, 30), QRect(0, 0, 60, 30)},
    };
    for (const Case& c : cases) {
        label.align = c.align;
        form.Touch();
        QImage image = Render();
        EXPECT_GT(CountPixelsOtherThan(image, c.inked, kBack), 0) << static_cast<int>(c.align);
        EXPECT_EQ(CountPixelsOtherThan(image, c.blank, kBack), 0) << static_cast<int>(c.align);
    }
}

TEST_F(RenderTest, WordWrapBreaksLongTextOntoMoreLines) {
    form.SetVisible(red, false);
    form.SetVisible(blue, false);
    Item& label = form.Add("label", ItemKind::Text);
    form.Move(label, 0, 0, 100, 80);
    // Twenty full-width characters cannot fit in 100 pixels, so wrapping must give further lines.
    // Unwrapped, the text stays in the top 20 rows and is cut at the side.
    form.SetCaption(label, u"一二三四五六七八九十一二三四五六七八九十");
    QImage oneLine = Render();
    label.wordWrap = true;
    form.Touch();
    QImage wrapped = Render();
    QRect secondLine(0, 20, 100, 20);
    EXPECT_EQ(CountPixelsOtherThan(oneLine, secondLine, kBack), 0);
    EXPECT_GT(CountPixelsOtherThan(wrapped, secondLine, kBack), 0);
}

TEST_F(RenderTest, ListBoxShowsEntriesFromTheTopIndexTheSelectionAndAScrollBarWhenTheyDoNotFit) {
    form.SetVisible(red, false);
    form.SetVisible(blue, false);
    Item& list = form.Add("list", ItemKind::List);
    form.Move(list, 0, 0, 100, 80);
    for (const char16_t* entry : {u"甲", u"乙", u"丙"}) form.AddEntry(list, entry);
    form.SetSelected(list, 1);
    QImage image = Render();
    // The entries start 2 pixels down, so three of them leave row 75 free only if a line is at
    // most 24 pixels high: 2 + 3 * 24 = 74.
    EXPECT_PIXEL(image, 50, 75, QColor(Qt::white));  // below the entries
    int lineHeight = QFontMetrics(QtFontOf(list.font)).height();
    // The middle of the second row, right of the one-character text, so the selection colour is
    // seen to run across the row. The height is taken from the list's font, not fixed.
    QColor selection = image.pixelColor(90, 2 + lineHeight + lineHeight / 2);
    EXPECT_EQ(selection, QColor(0, 120, 215));
    EXPECT_GT(CountPixelsOtherThan(image, QRect(2, 2, 30, lineHeight), QColor(Qt::white)), 0);

    // Three entries fit: no scroll bar, and the list does not scroll past them.
    EXPECT_PIXEL(image, 90, 75, QColor(Qt::white));
    // With every entry in view this must not scroll: the first row stays white instead of taking
    // the selected entry's colour.
    form.SetTopIndex(list, 1);
    EXPECT_EQ(Render().pixelColor(60, 2 + lineHeight / 2), QColor(Qt::white));

    // Ten do not: the top entry is the selected one, and a scroll bar stands at the right edge.
    for (const char16_t* entry : {u"丁", u"戊", u"己", u"庚", u"辛", u"壬", u"癸"}) form.AddEntry(list, entry);
    // The top index is not set again; the one set above takes effect now that the list overflows.
    image = Render();
    EXPECT_EQ(image.pixelColor(60, 2 + lineHeight / 2), QColor(0, 120, 215));
    EXPECT_EQ(image.pixelColor(90, 75), QColor(230, 230, 230)) << "the bar's track below its thumb";
}

TEST_F(RenderTest, ListsAndTextBoxesAreDrawnAboveEveryPicture) {
    Item& list = form.Add("list", ItemKind::List);
    Item& box = form.Add("box", ItemKind::TextBox);
    form.Move(list, 0, 0, 40, 40);
    form.Move(box, 60, 40, 40, 40);
    // Both child windows go to the back and both pictures to the front, the order that would cover
    // them if pictures and child windows shared one stack.
    form.SendToBack(list);
    form.SendToBack(box);
    form.BringToFront(red);
    form.BringToFront(blue);
    QImage image = Render();
    EXPECT_PIXEL(image, 20, 20, QColor(Qt::white));  // the list over red
    EXPECT_PIXEL(image, 35, 35, QColor(Qt::white));  // and over blue
    EXPECT_PIXEL(image, 65, 45, QColor(Qt::white));  // the text box over blue
    EXPECT_PIXEL(image, 45, 25, QColor(Qt::blue));   // blue where no child window lies
}

// The rows of the box in which anything but the back colour shows.
int InkedRows(const QImage& image, const QRect& box, const QColor& back) {
    int rows = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        // A strip one pixel high, so a row counts once however many of its pixels differ.
        rows += CountPixelsOtherThan(image, QRect(box.left(), y, box.width(), 1), back) > 0 ? 1 : 0;
    }
    return rows;
}

// The same text is drawn in a strip about one line high and in a 30 pixel label with room to
// spare. Equal numbers of inked rows mean the strip cuts nothing off.
TEST_F(RenderTest, OneLineListShowsItsWholeLineWithoutAFrame) {
    form.SetVisible(red, false);
    form.SetVisible(blue, false);
    // The message lines of the table at both scales: 13 pixels high in a 9-point font, 12.16 in an 8-point one.
    struct Case {
        double points;
        double height;
    };
    for (const Case& c : {Case{9, 13}, Case{8, 12.15625}}) {
        // The names repeat in the second round, so the number passed with them, 9 and then 8,
        // keeps the pairs apart.
        Item& strip = form.Add("strip", ItemKind::List, static_cast<int>(c.points));
        Item& whole = form.Add("whole", ItemKind::Text, static_cast<int>(c.points));
        for (Item* item : {&strip, &whole}) {
            item->font.points = c.points;
            item->foreColor = 0x80FF80;
            item->backColor = kBlack;
            item->backTransparent = false;
        }
        form.Move(strip, 0, 10, 100, c.height);
        form.Move(whole, 0, 40, 100, 30);
        form.AddEntry(strip, u"欢迎来到牛牛 gjy");
        form.SetCaption(whole, u"欢迎来到牛牛 gjy");
        QImage image = Render();
        // The strip's height may be fractional, so the box is taken from the painter's own
        // rounding.
        const QRect stripBox = PixelRectOf(strip);
        // Without this, two empty boxes would pass the comparison below.
        EXPECT_GT(InkedRows(image, stripBox, Qt::black), 6) << c.points;
        EXPECT_EQ(InkedRows(image, stripBox, Qt::black), InkedRows(image, PixelRectOf(whole), Qt::black))
            << c.points << ": the line is cut";
        // No frame: the box's edges show the back colour only, where no text reaches them.
        EXPECT_EQ(CountPixelsOtherThan(image, QRect(stripBox.left(), stripBox.top(), 1, stripBox.height()), Qt::black),
                  0);
        EXPECT_EQ(CountPixelsOtherThan(image, QRect(stripBox.right(), stripBox.top(), 1, stripBox.height()), Qt::black),
                  0);
        // Hidden so that this round's pair does not show through in the next, which uses the same
        // places.
        form.SetVisible(strip, false);
        form.SetVisible(whole, false);
    }
}

// A name the model does not hold gives a null image and a false result, not a blank picture.
TEST_F(RenderTest, UnknownFormRendersNothing) {
    EXPECT_TRUE(shell.RenderForm("nowhere").isNull());
    EXPECT_FALSE(shell.RenderFormToPng("nowhere", dir.filePath(QStringLiteral("x.png"))));
}

TEST(FontTest, ProgramFontNamesMapToInstalledFonts) {
    struct Case {
        std::u16string name;
        const char* family;
    };
    const Case cases[] = {
        {u"宋体", "AR PL UMing CN"},   {u"楷体_GB2312", "AR PL UKai CN"}, {u"华文新魏", "AR PL UKai CN"},
        {u"黑体", "Noto Sans CJK SC"}, {u"Arial", "Noto Sans CJK SC"},
    };
    for (const Case& c : cases) {
        ItemFont font;
        font.family = c.name;
        font.points = 10.5;
        font.bold = true;
        QFont qt = QtFontOf(font);
        EXPECT_EQ(qt.family(), QString::fromLatin1(c.family));
        // family() returns just the name asked for, while QFontInfo tells which font was really
        // matched, so this check needs the fonts on the machine.
        EXPECT_EQ(QFontInfo(qt).family(), QString::fromLatin1(c.family)) << "not installed";
        // Points become pixels at 96 to the inch: 10.5 * 96 / 72 = 14.
        EXPECT_EQ(qt.pixelSize(), 14);
        EXPECT_TRUE(qt.bold());
    }
}

TEST(ColourTest, ColoursAreReadBlueGreenRed) {
    EXPECT_EQ(QtColorOf(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(QtColorOf(0x00FF00), QColor(0, 255, 0));
    EXPECT_EQ(QtColorOf(0xFF0000), QColor(0, 0, 255));
    // Three different bytes show any swap: the lowest, 0x56, is red, 0x34 green and 0x12 blue.
    EXPECT_EQ(QtColorOf(0x123456), QColor(0x56, 0x34, 0x12));
}

}  // namespace
}  // namespace tandrel
