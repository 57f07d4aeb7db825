#include "table/bull_picking.h"

#include <algorithm>
#include <string>

#include "records/board_windows.h"
#include "rules/card_code.h"
#include "rules/hand_rules.h"
#include "sound/table_sounds.h"
#include "view/dealing.h"
#include "view/dialogs.h"
#include "view/picture_ids.h"
#include "view/picture_resources.h"
#include "view/table_context.h"
#include "view/table_controls.h"
#include "wire/outgoing.h"
#include "wire/rings.h"

namespace tandrel {

namespace {

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kNoBullPicture = 900;

constexpr char16_t kPickBull[] = u"你手上有牛，请点起3张组成牛！";
constexpr char16_t kPickBomb[] = u"你手上有炸弹，请点起4张组成炸弹！";

// The prompt window: 5220 x 945 twips with two centred lines.

int OwnCardCount(const TableContext& c) { return std::clamp<int>(c.table.Seats[0].CardCount, 0, kHandCards); }

Item& OwnCard(TableContext& c, int j) { return c.view.ui.main.cardImage[0][c.table.Seats[0].Cards[j].ImageSlot]; }

bool IsRaised(TableContext& c, int j) { return OwnCard(c, j).top < c.table.CardBaseTop; }

void SetRaised(TableContext& c, int j, bool raised) {
    Item& card = OwnCard(c, j);
    const double top = raised ? c.table.CardBaseTop - card.height / 5 : c.table.CardBaseTop;
    c.view.MainForm.Move(card, card.left, top);
}

HandCodes OwnCodes(const TableContext& c) {
    HandCodes codes{};
    for (int j = 0; j < OwnCardCount(c); ++j) codes[j] = c.table.Seats[0].Cards[j].Code;
    return codes;
}

// Looks at the whole hand; the round's category only ever rises.
HandAnalysis AnalyseOwnHand(TableContext& c) {
    const HandAnalysis analysis = AnalyseHand(OwnCodes(c));
    c.table.HandCategory = std::max(c.table.HandCategory, analysis.HandCategory);
    c.pick.HintCards = analysis.HintCards;
    return analysis;
}

void HideClock(TableContext& c) {
    c.view.MainForm.SetVisible(c.view.ui.main.Number, false);
    c.view.MainForm.SetVisible(c.view.ui.main.Time_Img, false);
}

void HideChoices(TableContext& c) {
    for (int k = 0; k < kChoiceButtonCount; ++k) {
        Item& button = c.view.ui.main.Operation[k];
        c.view.MainForm.SetEnabled(button, false);
        c.view.MainForm.SetVisible(button, false);
    }
}

void HidePrompt(TableContext& c) { c.view.ui.ChuPai.form.Hide(); }

// Queues the show-hand frame unless the turn is over; true when it went out.
bool SendShownHand(TableContext& c, std::int16_t handValue, const CardFlags& raised) {
    std::array<std::uint8_t, kHandCards> ids{};
    for (int j = 0; j < OwnCardCount(c); ++j) ids[j] = CardId(c.table.Seats[0].Cards[j].Code);
    Frame frame = ShowHandFrame(c.table.Seats[0].SeatBit, static_cast<std::uint8_t>(handValue), ids, raised);
    if (!c.table.ActionOpen) return false;
    QueueFrame(c.out, frame);
    return true;
}

void EndPick(TableContext& c) {
    c.table.TurnCountdownOn = false;
    HideClock(c);
    c.table.BullPickOpen = false;
    HideChoices(c);
}

}  // namespace

void OwnCardMouseDown(TableContext& c, int pictureIndex, int button) {
    TableState& t = c.table;
    if (button == kRightButton) {
        if (t.BullPickOpen && t.ActionOpen && t.SessionLive) ShowHand(c);
        return;
    }
    if (button != kLeftButton) return;
    for (int j = 0; j < OwnCardCount(c); ++j) {
        if (t.Seats[0].Cards[j].ImageSlot != pictureIndex) continue;
        c.view.MainForm.SetVisible(c.view.ui.main.img_paiType[0], false);
        const bool raise = !IsRaised(c, j);
        SetRaised(c, j, raise);
        PlayTableSound(c.ports.sound, c.soundSwitches, c.soundFiles,
                       raise ? TableSound::CardRaised : TableSound::CardLowered);
        return;
    }
}

void OperationClick(TableContext& c, int index) {
    TableState& t = c.table;
    if (!t.SessionLive || !t.ActionOpen || index < 0 || index >= kChoiceButtonCount) return;
    HidePrompt(c);
    switch (index) {
        case kDeclineBankerButton:
        case kCallBankerButton: {
            Frame choice = BankerChoiceFrame(t.Seats[0].SeatBit, static_cast<std::uint8_t>(index));
            QueueFrame(c.out, choice);
            if (index == kDeclineBankerButton) {
                PlayTableSound(c.ports.sound, c.soundSwitches, c.soundFiles, TableSound::BankerDeclined);
            }
            break;
        }
        case kShowHandButton:
            t.BullPickOpen = false;
            ShowHand(c);
            return;
        case kHintButton:
            c.view.MainForm.SetVisible(c.view.ui.main.img_paiType[0], false);
            Hint(c);
            PlayTableSound(c.ports.sound, c.soundSwitches, c.soundFiles, TableSound::HintAsked);
            return;
    }
    t.ActionSent = true;
    t.ActionOpen = false;
    t.Countdown = t.CountdownDefault;
    t.TurnCountdownOn = false;
    HideClock(c);
    for (int k = 0; k < kChoiceButtonCount; ++k) {
        Item& button = c.view.ui.main.Operation[k];
        SetPictureFromResource(c.view.MainForm, button, c.view.pictureIds.OperationPicId[kPicturesPerChoice * k],
                               "GIF");
        c.view.MainForm.SetEnabled(button, false);
        c.view.MainForm.SetVisible(button, false);
        c.pick.OperationActive[k] = false;
    }
}

void ShowHand(TableContext& c) {
    TableState& t = c.table;
    HidePrompt(c);
    CardFlags raised{};
    int count = 0;
    for (int j = 0; j < OwnCardCount(c); ++j) {
        raised[j] = IsRaised(c, j);
        if (raised[j]) ++count;
    }
    AnalyseOwnHand(c);
    if (t.HandCategory == kNothingFormed) {
        t.ActionSent = true;
        if (!c.view.MainForm.minimized) {
            PlayTableSound(c.ports.sound, c.soundSwitches, c.soundFiles, TableSound::NoBullShown);
        }
        SendShownHand(c, kNoBull, raised);
        EndPick(c);
        return;
    }
    if (t.Countdown > 0) {
        if (t.HandCategory == kBullFormed && count != 3) {
            ShowPrompt(c, kPickBull);
            return;
        }
        if (t.HandCategory == kBombFormed && count != 4) {
            ShowPrompt(c, kPickBomb);
            return;
        }
    }
    const std::int16_t value = HandValue(OwnCodes(c), raised);
    if (value == kNoBull) {
        SendShownHand(c, kNoBull, raised);
        EndPick(c);
        return;
    }
    t.BullPickOpen = false;
    t.Countdown = t.CountdownDefault;
    t.TurnCountdownOn = false;
    HideClock(c);
    HideChoices(c);
    if (SendShownHand(c, value, raised)) {
        t.ActionOpen = false;
        HidePrompt(c);
    }
}

void Hint(TableContext& c) {
    const HandAnalysis analysis = AnalyseOwnHand(c);
    bool anyRaised = false;
    for (int j = 0; j < OwnCardCount(c); ++j) {
        SetRaised(c, j, analysis.Raise[j]);
        PlayTableSound(c.ports.sound, c.soundSwitches, c.soundFiles,
                       analysis.Raise[j] ? TableSound::CardRaised : TableSound::CardLowered);
        anyRaised = anyRaised || analysis.Raise[j];
    }
    if (anyRaised || OwnCardCount(c) < 3) return;
    Form& f = c.view.MainForm;
    MainFormControls& ui = c.view.ui.main;
    Item& badge = ui.img_paiType[0];
    f.SetStretch(badge, false);
    SetPictureFromResource(f, badge, kNoBullPicture, "GIF");
    const Item& first = OwnCard(c, 0);
    f.Move(badge, OwnCard(c, 2).left, first.top + first.height - badge.height - kBadgeGap * c.view.ScaleY);
    f.SetVisible(badge, true);
    f.BringToFront(badge);
}

void ShowPrompt(TableContext& c, std::u16string_view text) {
    PromptWindowControls& prompt = c.view.ui.ChuPai;
    prompt.form.SetCaption(prompt.Label2, u"");
    prompt.form.SetCaption(prompt.Label1, std::u16string(text));
    CentreOnMainWindow(c.view.MainForm, prompt.form);
    prompt.form.Show();
}

}  // namespace tandrel
