/*
 * Sizes, places and shows or hides the table's main-form controls from design coordinates
 * multiplied by the view's scale factors. BuildTableControls runs the helpers in sequence, and
 * some later steps read positions that earlier ones wrote into the items. StackBetControls and
 * FirstBrowserPanePlace can also be called separately: they derive their results from the current
 * places of the choice buttons and the brand picture, so those must be placed first.
 */
#include "view/table_layout.h"

#include <cmath>
#include <string>

#include "state/table_state.h"
#include "view/control_arrays.h"
#include "view/design_scale.h"
#include "view/form.h"
#include "view/play_keys.h"
#include "view/table_controls.h"
#include "view/table_view.h"

namespace tandrel {

namespace {

// Gaps between the stacked bet controls and the inset of the amount in its box, in design pixels.
constexpr double kBetControlGap = 10;
constexpr double kAmountInset = 5;

// Has to stay within kCardPictureCount, the size of each cardImage row.
constexpr int kCardItems = 14;
constexpr double kSmallDigitsFont = 12;

// Choice buttons 0 and 2 share the right place, 1 and 3 the left one.
constexpr double kChoiceLefts[kChoiceButtonCount] = {537, 406, 537, 406};
constexpr double kChoiceTop = 497;

// The two message lines lie one under the other to the left of the history spot.
constexpr double kMessageLeft = 312;
constexpr double kMessageWidth = 281;
constexpr double kMessageTop = 696;
constexpr double kMessageHeight = 13;

void BuildClock(TableView& view, const DesignScale& s) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    Item& clock = ui.Time_Img;
    f.SetStretch(clock, true);
    s.Resize(f, clock, 81, 38);
    Item& digits = ui.Number;
    s.Resize(f, digits, 24, 24);
    // The smaller font applies only on the reduced scale. It is written straight into the item
    // rather than through a Form call, hence the Touch after it.
    if (view.ScaleX < 1) {
        digits.font.points = kSmallDigitsFont;
        f.Touch();
    }
}

void BuildChoiceButtons(Form& f, const MainFormControls& ui, const DesignScale& s) {
    // Loading starts at 1, leaving out element 0, but the placing loop covers element 0 too.
    for (int i = 1; i < kChoiceButtonCount; ++i) LoadElement(f, ui.Operation, i);
    for (int i = 0; i < kChoiceButtonCount; ++i) s.Move(f, ui.Operation[i], kChoiceLefts[i], kChoiceTop);
}

void BuildCards(Form& f, const MainFormControls& ui) {
    for (int p = 0; p < kPositions; ++p) {
        for (int i = 1; i < kCardItems; ++i) LoadElement(f, ui.cardImage[p], i);
    }
}

void BuildMessageLines(TableView& view, const DesignScale& s) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    Item& upper = ui.Sysmsg[0];
    Item& lower = ui.Sysmsg[1];
    const double left = kMessageLeft * s.x;
    const double width = kMessageWidth * s.x;
    // At 0.78125 each line is (20.3125 + 4) / 2 = 12.15625 high. Starting two pixels higher, at
    // 541.75, spreads the four extra pixels evenly above and below the pair.
    if (view.ScaleY < 1) {
        // The two lines share their scaled height and four pixels more, so the small font is not cut.
        const double height = (2 * kMessageHeight * s.y + 4) / 2;
        f.Move(upper, left, kMessageTop * s.y - 2, width, height);
    } else {
        f.Move(upper, left, kMessageTop, width, kMessageHeight);
    }
    // Reads back the upper line's new top and height, so it must follow either branch above.
    f.Move(lower, left, upper.top + upper.height, width, upper.height);
    s.Move(f, ui.Lbchat, 594, 695, 25, 33);
    f.SetVisible(upper, true);
    f.SetVisible(lower, true);
}

void BuildBrandCorner(TableView& view, const DesignScale& s) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    Item& brand = ui.Bird;
    s.Move(f, brand, 936, 680, 82, 80);
    f.BringToFront(brand);
    // A pane that already exists has to follow the brand picture, so this comes after the brand's
    // move.
    if (view.WebBrowser1) view.WebBrowser1->Place(FirstBrowserPanePlace(view));
}

void HideBadges(Form& f, const MainFormControls& ui) {
    for (int p = 1; p < kPositions; ++p) LoadElement(f, ui.img_paiType, p);
    for (int p = 0; p < kPositions; ++p) f.SetVisible(ui.img_paiType[p], false);
}

// The banner's place follows the vertical factor on both axes.
void PlaceSeatChangeBanner(TableView& view) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    Item& banner = ui.ImgShuffle;
    f.Move(banner, 26 * view.ScaleY, 526 * view.ScaleY);
    f.Move(ui.LblShuffle, banner.left, banner.top + 6 * view.ScaleY);
}

}  // namespace

void BuildTableControls(TableView& view) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    const DesignScale s{view.ScaleX, view.ScaleY};
    BuildClock(view, s);
    BuildChoiceButtons(f, view.ui.main, s);
    BuildCards(f, view.ui.main);
    BuildMessageLines(view, s);
    Item& chat = ui.Chat;
    s.Move(f, chat, 312, 732, 250, 33);
    f.SetVisible(chat, true);
    BuildBrandCorner(view, s);
    HideBadges(f, view.ui.main);
    f.SetVisible(ui.wait_img, false);
    // Takes its base line from choice button 0, so BuildChoiceButtons must have run.
    StackBetControls(view);
    PlaceSeatChangeBanner(view);
    NamePlayKeys(f, ui);
}

PixelRect FirstBrowserPanePlace(const TableView& view) {
    const Item& brand = view.ui.main.Bird;
    const auto whole = [](double v) { return static_cast<int>(std::lround(v)); };
    const int left = whole(brand.left + view.ScaleX);
    const int top = whole(brand.top + view.ScaleY);
    // The far edges are rounded and the size is their difference, so the pane ends on the rounded
    // edge. With the brand's left at 731.25 and a scale of 0.78125, left is 732.03, giving 732,
    // the right edge is 794.53, giving 795, and the width is 63.
    return {left, top, whole(brand.left + view.ScaleX + 80 * view.ScaleX) - left,
            whole(brand.top + view.ScaleY + 79 * view.ScaleY) - top};
}

void StackBetControls(TableView& view) {
    const DesignScale s{view.ScaleX, view.ScaleY};
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    const double surfaceWidth = f.SurfacePixelWidth();
    const double gap = kBetControlGap * s.y;
    Item& button = ui.sendcoin;
    Item& bar = ui.zhutiao_img;
    Item& knob = ui.move_img;
    Item& box = ui.imgXuanZe;
    Item& amount = ui.Cash_other[0];
    // The stack grows upwards from here: each control is placed from the top of the one below it,
    // so these moves must keep their order. Centring uses the current widths.
    f.Move(button, (surfaceWidth - button.width) / 2, ui.Operation[0].top);
    f.Move(bar, (surfaceWidth - bar.width) / 2, button.top - bar.height - gap);
    // Every call returns the knob to the bar's left end, centred on the bar's height.
    f.Move(knob, bar.left, bar.top + (bar.height - knob.height) / 2);
    f.Move(box, (surfaceWidth - box.width) / 2, bar.top - box.height - gap);
    f.Move(amount, box.left + kAmountInset * s.x, box.top + kAmountInset * s.y);
    // The two limit labels are hidden with the stack but not moved here.
    for (Item* control : {&button, &bar, &knob, &box, &amount, &ui.Lab_max, &ui.Lab_min}) {
        f.SetVisible(*control, false);
    }
}

}  // namespace tandrel
