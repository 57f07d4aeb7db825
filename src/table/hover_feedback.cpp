/*
 * Swaps button pictures as the mouse moves and closes floating windows. Flags in ActionButtonState
 * remember which buttons show something other than their normal picture, so a stream of mouse
 * moves sets each picture once and the restoring pass touches only the buttons that changed. The
 * flags and the pictures must therefore change together.
 */
#include "table/hover_feedback.h"

#include "state/choice_state.h"
#include "state/table_state.h"
#include "view/picture_ids.h"
#include "view/table_controls.h"
#include "view/table_view.h"

namespace tandrel {

namespace {

// Button 2 starts the first round and continues every later one; each has its own pair of pictures.
bool ShowsStart(const TableState& t) { return t.GamesPlayed < 1 && t.FirstHandPending; }

int NormalEntry(const TableState& t, int index) { return ActionButtonPicture(index, ShowsStart(t)); }

void ShowButtonPicture(TableView& view, int index, int entry) {
    Item& button = view.ui.main.AnNiu[index];
    view.MainForm.SetPicture(button, view.pictureIds.ButtonPicId[entry]);
}

void RestoreActionButtons(TableView& view, TableState& table, ActionButtonState& buttons) {
    for (int i = 0; i < kActionButtonCount; ++i) {
        if (!buttons.ButtonHover[i]) continue;
        // The normal picture is worked out now, not remembered from the hover. If the first round
        // began in between, button 2 goes from its start hover picture to the normal continue one.
        buttons.ButtonHover[i] = false;
        ShowButtonPicture(view, i, NormalEntry(table, i));
    }
}

void ShowBetButton(TableView& view, ActionButtonState& buttons, BetButtonLook look, int picture) {
    Item& button = view.ui.main.sendcoin;
    // A disabled button keeps both its picture and BetButtonPic, so the recorded look still
    // matches what is on screen when it is enabled again.
    if (!button.enabled || buttons.BetButtonPic == look) return;
    buttons.BetButtonPic = look;
    view.MainForm.SetPicture(button, picture);
}

Item& PhraseButton(TableView& view, int index) { return index == 0 ? view.ui.main.imgword1 : view.ui.main.imgword2; }

void CloseInformationCard(TableView& view) {
    if (view.ui.Information.form.visible) view.ui.Information.form.Hide();
}

}  // namespace

void ActionButtonHover(TableView& view, TableState& table, ActionButtonState& buttons, int index) {
    if (index < 0 || index >= kActionButtonCount || buttons.ButtonHover[index]) return;
    buttons.ButtonHover[index] = true;
    // Pictures lie in pairs: the hover entry directly follows the normal one.
    ShowButtonPicture(view, index, NormalEntry(table, index) + 1);
}

void BetButtonHover(TableView& view, ActionButtonState& buttons) {
    ShowBetButton(view, buttons, BetButtonLook::Hover, kBetButtonHoverPicture);
}

void BetButtonPress(TableView& view, ActionButtonState& buttons) {
    // No release handler restores this look; the next move over the button shows hover, and a move
    // over the table shows normal.
    ShowBetButton(view, buttons, BetButtonLook::Pressed, kBetButtonPressedPicture);
}

void PhraseButtonHover(TableView& view, ActionButtonState& buttons, int index) {
    // Repeated moves over the same button stop here until TableSurfaceMouseMove clears the flag.
    if (index < 0 || index > 1 || buttons.PhraseHover[index]) return;
    buttons.PhraseHover[index] = true;
    view.MainForm.SetPicture(PhraseButton(view, index), kPhraseButtonHoverPictures[static_cast<std::size_t>(index)]);
}

void TableSurfaceMouseMove(TableView& view, TableState& table, ActionButtonState& buttons) {
    RestoreActionButtons(view, table, buttons);
    // Covers the pressed look as well as the hover one, since any look other than Normal is
    // replaced.
    ShowBetButton(view, buttons, BetButtonLook::Normal, kBetButtonPicture);
    CloseInformationCard(view);
    for (int k = 0; k < 2; ++k) {
        if (!buttons.PhraseHover[k]) continue;
        buttons.PhraseHover[k] = false;
        view.MainForm.SetPicture(PhraseButton(view, k), kPhraseButtonPictures[static_cast<std::size_t>(k)]);
    }
}

void BottomBarMouseMove(TableView& view, TableState& table, ActionButtonState& buttons) {
    // The bet and phrase buttons are left alone here; their hover looks last until the mouse
    // crosses the table surface.
    RestoreActionButtons(view, table, buttons);
    CloseInformationCard(view);
}

void TopBarMouseMove(TableView& view) { CloseInformationCard(view); }

void TableSurfaceMouseDown(TableView& view) {
    // Only windows that are open get a Hide call, so a press on a bare table does nothing.
    for (Form* window : {&view.ui.huifu.form, &view.ui.Talk.form, &view.ui.Hero.form, &view.ui.suanfen.form}) {
        if (window->visible) window->Hide();
    }
}

}  // namespace tandrel
