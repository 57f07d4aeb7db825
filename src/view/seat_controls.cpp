/*
 * Sets up the seat controls of the main window by running one builder after another for the faces,
 * action buttons, name plates, bet controls and ready marks. Array elements 1 and up are loaded
 * before they are moved, shown or restyled. Places are written in design pixels and go through
 * DesignScale; where a builder calls Form::Move directly, it starts from places that are already
 * scaled. The scale factors and picture ids are only read here, so both must be settled
 * beforehand.
 */
#include "view/seat_controls.h"

#include <string>
#include <utility>

#include "state/table_state.h"
#include "view/control_arrays.h"
#include "view/design_scale.h"
#include "view/form.h"
#include "view/picture_ids.h"
#include "view/picture_resources.h"
#include "view/table_controls.h"
#include "view/table_view.h"

namespace tandrel {

namespace {

constexpr double kSmallPlateFont = 8;

// Faces and plates of positions 1..3 lie side by side in the top bar; the ready marks beside each position's
// cards.
constexpr double kFaceLefts[kPositions] = {16, 15, 353, 692};
constexpr double kPlateLefts[kPositions] = {185, 170, 509, 852};
// Tops of the Nid, Cash and Level plates, in the order BuildNamePlates reads them.
constexpr double kOwnPlateTops[3] = {698, 722, 742};
constexpr double kOtherPlateTops[3] = {15, 40, 64};
constexpr struct {
    double left;
    double top;
} kReadyMarks[kPositions] = {{460, 630}, {60, 280}, {460, 88}, {900, 280}};

// The buttons lie in two rows of four to the right of the chat line, with the send button before the first row.
constexpr double kButtonStep = 70;
// Buttons 1 and up are 60 by 30, so the two steps leave 10 design pixels between neighbours and 2
// between the rows.
constexpr double kButtonRowStep = 32;

void BuildFaces(Form& f, const MainFormControls& ui, const DesignScale& s) {
    Item& own = ui.Tou[0];
    s.Move(f, own, kFaceLefts[0], 662, 85, 90);
    f.BringToFront(own);
    for (int p = 1; p < kPositions; ++p) {
        // These faces are 70 by 62 against the own 85 by 90, and must be shown explicitly because
        // they were created hidden.
        Item& face = LoadElement(f, ui.Tou, p);
        s.Move(f, face, kFaceLefts[p], 15, 70, 62);
        f.SetVisible(face, true);
    }
}

// At start-up button 2 shows the start picture.
int ButtonPicture(const PictureIds& ids, int button) { return ids.ButtonPicId[ActionButtonPicture(button, true)]; }

void BuildActionButtons(TableView& view, TableState& table, const DesignScale& s) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    for (int i = 1; i < kActionButtonCount; ++i) {
        f.SetVisible(LoadElement(f, ui.AnNiu, i), true);
    }
    f.BringToFront(ui.AnNiu[kSendButton]);
    for (int i = 0; i < kActionButtonCount; ++i) {
        Item& button = ui.AnNiu[i];
        s.Resize(f, button, i == 0 ? 50 : 60, 30);
        SetPictureFromResource(f, button, ButtonPicture(view.pictureIds, i), "GIF");
    }
    table.ContinueLocked = true;

    s.Move(f, ui.AnNiu[kSendButton], 573, 730);
    s.Move(f, ui.AnNiu[kChatButton], 648, 699);
    for (int i = 2; i < kActionButtonCount; ++i) {
        Item& button = ui.AnNiu[i];
        // Works from places already scaled, so only the step is multiplied. Each button needs the
        // one before it in place, so the loop must run upward. Button 5 starts the second row
        // under the chat button: at 648, 731 when both factors are 1.
        if (i == 5) {
            const Item& rowStart = ui.AnNiu[kChatButton];
            f.Move(button, rowStart.left, rowStart.top + kButtonRowStep * s.y);
        } else {
            const Item& before = ui.AnNiu[i - 1];
            f.Move(button, before.left + kButtonStep * s.x, before.top);
        }
    }
}

void BuildNamePlates(TableView& view, const DesignScale& s) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    for (const ControlArray<kSeatCount>* plates : {&ui.Nid, &ui.Cash, &ui.Level}) {
        for (int p = 1; p < kPositions; ++p) f.SetVisible(LoadElement(f, *plates, p), true);
    }
    if (view.ScaleX < 1) {
        // The own Cash plate keeps its designed font, while Level shrinks at every position. The
        // fonts are written straight into the items, so Touch has to tell the form of the change.
        for (int p = 1; p < kPositions; ++p) ui.Cash[p].font.points = kSmallPlateFont;
        for (int p = 0; p < kPositions; ++p) ui.Level[p].font.points = kSmallPlateFont;
        f.Touch();
    }
    for (int p = 0; p < kPositions; ++p) {
        // For position 2, for example, this puts Cash at 509, 40.
        const double* tops = p == 0 ? kOwnPlateTops : kOtherPlateTops;
        s.Move(f, ui.Nid[p], kPlateLefts[p], tops[0]);
        s.Move(f, ui.Cash[p], kPlateLefts[p], tops[1]);
        s.Move(f, ui.Level[p], kPlateLefts[p], tops[2]);
    }
}

void HideBetControls(TableView& view) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    f.SetVisible(ui.Lblyazhushu, false);
    // Position 0 is left out; its text was hidden when it was created.
    for (int p = 1; p < kPositions; ++p) f.SetVisible(ui.Cash_other[p], false);
    Item& betButton = ui.sendcoin;
    // Disabled as well as hidden, so both must be undone before the button can be used.
    f.SetEnabled(betButton, false);
    f.SetVisible(betButton, false);
    SetPictureFromResource(f, betButton, kBetButtonPicture, "GIF");
}

void BuildReadyMarks(Form& f, const MainFormControls& ui, const DesignScale& s) {
    for (int p = 1; p < kPositions; ++p) LoadElement(f, ui.ok, p);
    for (int p = 0; p < kPositions; ++p) {
        Item& mark = ui.ok[p];
        f.SetVisible(mark, false);
        s.Move(f, mark, kReadyMarks[p].left, kReadyMarks[p].top);
    }
}

}  // namespace

void BuildSeatControls(TableView& view, TableState& table) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    const DesignScale s{view.ScaleX, view.ScaleY};
    BuildFaces(f, view.ui.main, s);
    BuildActionButtons(view, table, s);
    BuildNamePlates(view, s);
    HideBetControls(view);

    Item& location = ui.Location;
    s.Move(f, location, 763, 666);
    f.BringToFront(location);

    // The strips are 13 high and 16 apart, which leaves 3 design pixels between them.
    for (auto [item, top] : {std::pair{&ui.imgword1, 659}, std::pair{&ui.imgword2, 675}}) {
        Item& phrases = *item;
        f.SetStretch(phrases, true);
        s.Move(f, phrases, 640, top, 57, 13);
    }
    BuildReadyMarks(f, view.ui.main, s);
}

}  // namespace tandrel
