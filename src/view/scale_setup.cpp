#include "view/scale_setup.h"

#include "view/design_pictures.h"
#include "view/form.h"
#include "view/table_controls.h"
#include "view/table_view.h"

namespace tandrel {

namespace {

// On the small table the bars are stretched to its 800 pixels; their heights follow the vertical factor.
constexpr double kSmallTableWidth = 800;
constexpr double kBottomBarHeight = 117;
constexpr double kTopBarHeight = 96;
constexpr double kSmallMessageFont = 8;

}  // namespace

void ScaleDependentSetUp(TableView& view) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    Item& bottomBar = ui.imgDilan;
    Item& topBar = ui.imgDinglan;
    if (view.ScaleX < 1) {
        // The small table picture is drawn as it is, not scaled down from the large one.
        f.backgroundPictureId = design::kTableSmall;
        f.Touch();
        for (int line = 0; line < 2; ++line) ui.Sysmsg[line].font.points = kSmallMessageFont;
        f.Touch();
        f.SetStretch(bottomBar, true);
        f.Move(bottomBar, bottomBar.left, bottomBar.top, kSmallTableWidth, kBottomBarHeight * view.ScaleY);
        f.SetStretch(topBar, true);
        f.Move(topBar, topBar.left, topBar.top, kSmallTableWidth, kTopBarHeight * view.ScaleY);
    }
    f.Move(bottomBar, 0, f.SurfacePixelHeight() - bottomBar.height);
    f.Move(topBar, 0, 0);
}

}  // namespace tandrel
