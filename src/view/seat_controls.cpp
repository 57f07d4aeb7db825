#include "view/seat_controls.h"

#include <string>
#include <utility>

#include "view/table_context.h"
#include "view/control_arrays.h"
#include "view/design_scale.h"
#include "view/picture_resources.h"
#include "view/table_controls.h"

namespace tandrel {

namespace {

constexpr int kActionButtons = 9;
constexpr int kBetButtonPicture = 590;
constexpr double kSmallPlateFont = 8;

// Faces and plates of positions 1..3 lie side by side in the top bar; the ready marks beside each position's
// cards.
constexpr double kFaceLefts[kPositions] = {16, 15, 353, 692};
constexpr double kPlateLefts[kPositions] = {185, 170, 509, 852};
constexpr double kOwnPlateTops[3] = {698, 722, 742};
constexpr double kOtherPlateTops[3] = {15, 40, 64};
constexpr struct {
    double left;
    double top;
} kReadyMarks[kPositions] = {{460, 630}, {60, 280}, {460, 88}, {900, 280}};

// The buttons lie in two rows of four to the right of the chat line, with the send button before the first row.
constexpr double kButtonStep = 70;
constexpr double kButtonRowStep = 32;

void BuildFaces(Form& f, const DesignScale& s) {
    Item& own = Control(f, "Tou", 0);
    s.Move(f, own, kFaceLefts[0], 662, 85, 90);
    f.BringToFront(own);
    for (int p = 1; p < kPositions; ++p) {
        Item& face = LoadElement(f, "Tou", p);
        s.Move(f, face, kFaceLefts[p], 15, 70, 62);
        f.SetVisible(face, true);
    }
}

// Button i shows picture pair i, except that pair 3 (continue) is kept for button 2, which shows start or
// continue; buttons 3..8 show the pairs after it.
int ButtonPicture(const PictureIds& ids, int button) {
    return ids.ButtonPicId[button <= 2 ? 2 * button : 2 * button + 2];
}

void BuildActionButtons(TableContext& c, const DesignScale& s) {
    Form& f = c.view.MainForm;
    for (int i = 1; i < kActionButtons; ++i) {
        f.SetVisible(LoadElement(f, "AnNiu", i), true);
    }
    f.BringToFront(Control(f, "AnNiu", 0));
    for (int i = 0; i < kActionButtons; ++i) {
        Item& button = Control(f, "AnNiu", i);
        s.Resize(f, button, i == 0 ? 50 : 60, 30);
        SetPictureFromResource(f, button, ButtonPicture(c.view.pictureIds, i), "GIF");
    }
    c.table.ContinueLocked = true;

    s.Move(f, Control(f, "AnNiu", 0), 573, 730);
    s.Move(f, Control(f, "AnNiu", 1), 648, 699);
    for (int i = 2; i < kActionButtons; ++i) {
        Item& button = Control(f, "AnNiu", i);
        if (i == 5) {
            const Item& rowStart = Control(f, "AnNiu", 1);
            f.Move(button, rowStart.left, rowStart.top + kButtonRowStep * s.y);
        } else {
            const Item& before = Control(f, "AnNiu", i - 1);
            f.Move(button, before.left + kButtonStep * s.x, before.top);
        }
    }
}

void BuildNamePlates(TableContext& c, const DesignScale& s) {
    Form& f = c.view.MainForm;
    for (const char* name : {"Nid", "Cash", "Level"}) {
        for (int p = 1; p < kPositions; ++p) f.SetVisible(LoadElement(f, name, p), true);
    }
    if (c.view.ScaleX < 1) {
        for (int p = 1; p < kPositions; ++p) Control(f, "Cash", p).font.points = kSmallPlateFont;
        for (int p = 0; p < kPositions; ++p) Control(f, "Level", p).font.points = kSmallPlateFont;
        f.Touch();
    }
    for (int p = 0; p < kPositions; ++p) {
        const double* tops = p == 0 ? kOwnPlateTops : kOtherPlateTops;
        s.Move(f, Control(f, "Nid", p), kPlateLefts[p], tops[0]);
        s.Move(f, Control(f, "Cash", p), kPlateLefts[p], tops[1]);
        s.Move(f, Control(f, "Level", p), kPlateLefts[p], tops[2]);
    }
}

void HideBetControls(TableContext& c) {
    Form& f = c.view.MainForm;
    f.SetVisible(Control(f, "Lblyazhushu"), false);
    for (int p = 1; p < kPositions; ++p) f.SetVisible(Control(f, "Cash_other" + std::to_string(p)), false);
    Item& betButton = Control(f, "sendcoin");
    f.SetEnabled(betButton, false);
    f.SetVisible(betButton, false);
    SetPictureFromResource(f, betButton, kBetButtonPicture, "GIF");
}

void BuildReadyMarks(Form& f, const DesignScale& s) {
    for (int p = 1; p < kPositions; ++p) LoadElement(f, "ok", p);
    for (int p = 0; p < kPositions; ++p) {
        Item& mark = Control(f, "ok", p);
        f.SetVisible(mark, false);
        s.Move(f, mark, kReadyMarks[p].left, kReadyMarks[p].top);
    }
}

}  // namespace

void BuildSeatControls(TableContext& c) {
    Form& f = c.view.MainForm;
    const DesignScale s{c.view.ScaleX, c.view.ScaleY};
    BuildFaces(f, s);
    BuildActionButtons(c, s);
    BuildNamePlates(c, s);
    HideBetControls(c);

    Item& location = Control(f, "Location");
    s.Move(f, location, 763, 666);
    f.BringToFront(location);

    for (auto [name, top] : {std::pair{"imgword1", 659}, std::pair{"imgword2", 675}}) {
        Item& phrases = Control(f, name);
        f.SetStretch(phrases, true);
        s.Move(f, phrases, 640, top, 57, 13);
    }
    BuildReadyMarks(f, s);
}

}  // namespace tandrel
