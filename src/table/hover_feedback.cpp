#include "table/hover_feedback.h"

#include "view/picture_ids.h"
#include "view/table_controls.h"

namespace tandrel {

namespace {

// Button 2 starts the first round and continues every later one; each has its own pair of pictures.
bool ShowsStart(const TableState& t) { return t.GamesPlayed < 1 && t.FirstHandPending; }

int NormalEntry(const TableState& t, int index) { return ActionButtonPicture(index, ShowsStart(t)); }

void ShowButtonPicture(TableContext& c, int index, int entry) {
    Item& button = c.view.ui.main.AnNiu[index];
    c.view.MainForm.SetPicture(button, c.view.pictureIds.ButtonPicId[entry]);
}

void RestoreActionButtons(TableContext& c) {
    for (int i = 0; i < kActionButtonCount; ++i) {
        if (!c.buttons.ButtonHover[i]) continue;
        c.buttons.ButtonHover[i] = false;
        ShowButtonPicture(c, i, NormalEntry(c.table, i));
    }
}

void ShowBetButton(TableContext& c, BetButtonLook look, int picture) {
    Item& button = c.view.ui.main.sendcoin;
    if (!button.enabled || c.buttons.BetButtonPic == look) return;
    c.buttons.BetButtonPic = look;
    c.view.MainForm.SetPicture(button, picture);
}

Item& PhraseButton(TableContext& c, int index) {
    return index == 0 ? c.view.ui.main.imgword1 : c.view.ui.main.imgword2;
}

void CloseInformationCard(TableContext& c) {
    if (c.view.ui.Information.form.visible) c.view.ui.Information.form.Hide();
}

}  // namespace

void ActionButtonHover(TableContext& c, int index) {
    if (index < 0 || index >= kActionButtonCount || c.buttons.ButtonHover[index]) return;
    c.buttons.ButtonHover[index] = true;
    ShowButtonPicture(c, index, NormalEntry(c.table, index) + 1);
}

void BetButtonHover(TableContext& c) { ShowBetButton(c, BetButtonLook::Hover, kBetButtonHoverPicture); }

void BetButtonPress(TableContext& c) { ShowBetButton(c, BetButtonLook::Pressed, kBetButtonPressedPicture); }

void PhraseButtonHover(TableContext& c, int index) {
    if (index < 0 || index > 1 || c.buttons.PhraseHover[index]) return;
    c.buttons.PhraseHover[index] = true;
    c.view.MainForm.SetPicture(PhraseButton(c, index), kPhraseButtonHoverPictures[static_cast<std::size_t>(index)]);
}

void TableSurfaceMouseMove(TableContext& c) {
    RestoreActionButtons(c);
    ShowBetButton(c, BetButtonLook::Normal, kBetButtonPicture);
    CloseInformationCard(c);
    for (int k = 0; k < 2; ++k) {
        if (!c.buttons.PhraseHover[k]) continue;
        c.buttons.PhraseHover[k] = false;
        c.view.MainForm.SetPicture(PhraseButton(c, k), kPhraseButtonPictures[static_cast<std::size_t>(k)]);
    }
}

void BottomBarMouseMove(TableContext& c) {
    RestoreActionButtons(c);
    CloseInformationCard(c);
}

void TopBarMouseMove(TableContext& c) { CloseInformationCard(c); }

void TableSurfaceMouseDown(TableContext& c) {
    for (Form* window : {&c.view.ui.huifu.form, &c.view.ui.Talk.form, &c.view.ui.Hero.form, &c.view.ui.suanfen.form}) {
        if (window->visible) window->Hide();
    }
}

}  // namespace tandrel
