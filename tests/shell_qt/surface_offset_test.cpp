#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>

#include "platform/qt/form_surface.h"
#include "platform/qt/form_window.h"
#include "platform/qt/shell.h"
#include "recording_sink.h"
#include "view/design_pictures.h"

namespace tandrel {
namespace {

using Lines = std::vector<std::string>;

constexpr int kFelt = 21;
constexpr int kRed = 22;
// 0x00BBGGRR
constexpr std::uint32_t kFrameBack = 0x00C0FF;
const QColor kBack(0xFF, 0xC0, 0x00);
const QColor kSkin(0x60, 0x30, 0x10);

QImage Solid(const QColor& color, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// A 120x100 window whose 100x70 surface lies at (8, 20), the way the skinned table window holds its table: a
// 40x30 felt background, a red item at the surface's origin and one running past the surface's right edge. The
// frame's skin is one plain colour.
class SurfaceOffsetTest : public ::testing::Test {
protected:
    SurfaceOffsetTest() {
        model.Pictures().Add(kRed, {10, 10});
        shell.Pictures().AddPicture(kFelt, Solid(Qt::darkGreen, 40, 30));
        shell.Pictures().AddPicture(kRed, Solid(Qt::red, 10, 10));
        shell.Pictures().AddPicture(design::kSkin, Solid(kSkin, 46, 220));
        form.Place(0, 0, 120 * kTwipsPerPixel, 100 * kTwipsPerPixel);
        form.PlaceSurface(8, 20, 100, 70);
        form.backColor = kFrameBack;
        form.backgroundPictureId = kFelt;
        form.SetPicture(corner, kRed);
        form.SetStretch(edge, true);
        form.SetPicture(edge, kRed);
        form.Move(edge, 90, 50, 20, 10);
        shell.Sync();
    }

    FormSurface& Surface() { return shell.WindowOf("table")->Surface(); }

    void Click(QPointF at) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, Surface().mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&Surface(), &event);
        }
    }

    ItemModel model;
    Form& form = model.AddForm("table");
    Item& corner = form.Add("corner", ItemKind::Picture);
    Item& edge = form.Add("edge", ItemKind::Picture);
    RecordingSink sink;
    Shell shell{model, sink};
};

#define EXPECT_PIXEL(image, x, y, color) EXPECT_EQ((image).pixelColor((x), (y)), (color)) << "at " << (x) << "," << (y)

TEST_F(SurfaceOffsetTest, ItemsAndBackgroundAreDrawnFromTheSurfacesOriginAndClippedToIt) {
    QImage image = shell.RenderForm("table");
    ASSERT_EQ(image.size(), QSize(120, 100));
    EXPECT_PIXEL(image, 8, 20, QColor(Qt::red));         // the item at (0, 0)
    EXPECT_PIXEL(image, 17, 29, QColor(Qt::red));        // its last pixel
    EXPECT_PIXEL(image, 18, 29, QColor(Qt::darkGreen));  // background picture beside it
    EXPECT_PIXEL(image, 47, 49, QColor(Qt::darkGreen));  // the picture's last pixel
    EXPECT_PIXEL(image, 48, 49, kBack);                  // surface beyond the picture
    EXPECT_PIXEL(image, 107, 75, QColor(Qt::red));       // the edge item up to the surface's last column
    EXPECT_PIXEL(image, 108, 75, kBack);                 // clipped there, where the frame leaves the window bare
    EXPECT_PIXEL(image, 7, 20, kSkin);                   // frame left of the surface
    EXPECT_PIXEL(image, 8, 19, kSkin);                   // frame above it
    EXPECT_PIXEL(image, 60, 95, kSkin);                  // frame below it
}

TEST_F(SurfaceOffsetTest, ListsAreClippedToTheSurfaceToo) {
    Item& list = form.Add("list", ItemKind::List);
    form.Move(list, 50, 60, 80, 30);
    QImage image = shell.RenderForm("table");
    EXPECT_PIXEL(image, 70, 85, QColor(Qt::white));  // inside the surface
    EXPECT_PIXEL(image, 70, 90, kBack);              // below the surface's last row
    EXPECT_PIXEL(image, 110, 85, kBack);             // right of its last column
    EXPECT_PIXEL(image, 112, 85, kSkin);
}

TEST_F(SurfaceOffsetTest, MouseIsHitTestedAndReportedInSurfacePixels) {
    Click({13, 25});
    ASSERT_EQ(sink.Lines(), (Lines{"corner:Down", "corner:Up", "corner:Click"}));
    EXPECT_DOUBLE_EQ(sink.events[0].x, 5);
    EXPECT_DOUBLE_EQ(sink.events[0].y, 5);
    sink.events.clear();
    // The edge item reaches past the surface, but not where it is not drawn.
    Click({105, 75});
    Click({112, 75});
    EXPECT_EQ(sink.Lines(), (Lines{"edge:Down", "edge:Up", "edge:Click", "-:Down", "-:Up", "-:Click"}));
    EXPECT_DOUBLE_EQ(sink.events[3].x, 104);
    sink.events.clear();
    // On the bare frame the mouse reaches the form itself.
    Click({4, 4});
    EXPECT_EQ(sink.Lines(), (Lines{"-:Down", "-:Up", "-:Click"}));
    EXPECT_DOUBLE_EQ(sink.events[0].x, -4);
}

}  // namespace
}  // namespace tandrel
