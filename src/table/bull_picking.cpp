/*
 * Carries a round's choices from the mouse to the outgoing queue. The raised cards are not stored
 * anywhere: a card counts as raised when its picture stands above CardBaseTop, and both the hint
 * and the clicks work by moving pictures. ShowHand reads those positions back, checks them against
 * the best category found for the hand and queues the result. ActionOpen gates what is sent, so it
 * must still be set when a frame is built and is cleared afterwards. The turn countdown enters
 * through the same OperationClick as the player's own press.
 */
#include "table/bull_picking.h"

#include <algorithm>
#include <string>

#include "records/board_windows.h"
#include "rules/card_code.h"
#include "rules/hand_rules.h"
#include "sound/table_sounds.h"
#include "state/choice_state.h"
#include "state/table_sounds.h"
#include "state/table_state.h"
#include "state/transport.h"
#include "view/dealing.h"
#include "view/dialogs.h"
#include "view/form.h"
#include "view/picture_ids.h"
#include "view/picture_resources.h"
#include "view/table_controls.h"
#include "view/table_view.h"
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

int OwnCardCount(const TableState& table) { return std::clamp<int>(table.Seats[0].CardCount, 0, kHandCards); }

// A card's place in the hand and its picture can differ; ImageSlot links them. j must be below
// OwnCardCount for the slot to be meaningful.
Item& OwnCard(TableView& view, TableState& table, int j) {
    return view.ui.main.cardImage[0][table.Seats[0].Cards[j].ImageSlot];
}

// Anything that moves the own cards vertically must keep CardBaseTop in step, or lowered cards
// would read as raised.
bool IsRaised(TableView& view, TableState& table, int j) { return OwnCard(view, table, j).top < table.CardBaseTop; }

void SetRaised(TableView& view, TableState& table, int j, bool raised) {
    Item& card = OwnCard(view, table, j);
    // Tops grow downwards, so raising subtracts: a card 100 high with a base top of 500 goes to
    // 480. The place is absolute, so raising a raised card does not lift it further.
    const double top = raised ? table.CardBaseTop - card.height / 5 : table.CardBaseTop;
    view.MainForm.Move(card, card.left, top);
}

HandCodes OwnCodes(const TableState& table) {
    // Places past the card count stay zero, since the rules take an array of fixed size.
    HandCodes codes{};
    for (int j = 0; j < OwnCardCount(table); ++j) codes[j] = table.Seats[0].Cards[j].Code;
    return codes;
}

// Looks at the whole hand; the round's category only ever rises.
HandAnalysis AnalyseOwnHand(TableState& table, PickState& pick) {
    const HandAnalysis analysis = AnalyseHand(OwnCodes(table));
    // Keeping the maximum means that a repeated look at the hand, by a hint or by ShowHand, cannot
    // undo what an earlier one found.
    table.HandCategory = std::max(table.HandCategory, analysis.HandCategory);
    pick.HintCards = analysis.HintCards;
    return analysis;
}

void HideClock(TableView& view) {
    view.MainForm.SetVisible(view.ui.main.Number, false);
    view.MainForm.SetVisible(view.ui.main.Time_Img, false);
}

void HideChoices(TableView& view) {
    for (int k = 0; k < kChoiceButtonCount; ++k) {
        Item& button = view.ui.main.Operation[k];
        view.MainForm.SetEnabled(button, false);
        view.MainForm.SetVisible(button, false);
    }
}

void HidePrompt(TableView& view) { view.ui.ChuPai.form.Hide(); }

// Queues the show-hand frame unless the turn is over; true when it went out.
bool SendShownHand(TableState& table, Transport& transport, std::int16_t handValue, const CardFlags& raised) {
    std::array<std::uint8_t, kHandCards> ids{};
    for (int j = 0; j < OwnCardCount(table); ++j) ids[j] = CardId(table.Seats[0].Cards[j].Code);
    Frame frame = ShowHandFrame(table.Seats[0].SeatBit, static_cast<std::uint8_t>(handValue), ids, raised);
    // With the turn closed the built frame is dropped. ActionOpen is left as it is, so clearing it
    // is up to the callers.
    if (!table.ActionOpen) return false;
    QueueFrame(transport.out, frame);
    return true;
}

void EndPick(TableView& view, TableState& table) {
    table.TurnCountdownOn = false;
    HideClock(view);
    table.BullPickOpen = false;
    HideChoices(view);
}

}  // namespace

void OwnCardMouseDown(TableView& view, TableState& table, PickState& pick, Transport& transport, TableSounds& sounds,
                      int pictureIndex, int button) {
    if (button == kRightButton) {
        // The right button is a shortcut for showing the hand. It bypasses OperationClick, so it
        // checks the session and the turn itself, and also that picking is open.
        if (table.BullPickOpen && table.ActionOpen && table.SessionLive) ShowHand(view, table, pick, transport, sounds);
        return;
    }
    if (button != kLeftButton) return;
    // The click names a picture, not a card, so the card is looked up by its slot. A picture that
    // belongs to no held card changes nothing.
    for (int j = 0; j < OwnCardCount(table); ++j) {
        if (table.Seats[0].Cards[j].ImageSlot != pictureIndex) continue;
        // The badge from an earlier hint goes away as soon as the player picks by hand.
        view.MainForm.SetVisible(view.ui.main.img_paiType[0], false);
        const bool raise = !IsRaised(view, table, j);
        SetRaised(view, table, j, raise);
        PlayTableSound(sounds, raise ? TableSound::CardRaised : TableSound::CardLowered);
        return;
    }
}

void OperationClick(TableView& view, TableState& table, PickState& pick, Transport& transport, TableSounds& sounds,
                    int index) {
    if (!table.SessionLive || !table.ActionOpen || index < 0 || index >= kChoiceButtonCount) return;
    HidePrompt(view);
    switch (index) {
        case kDeclineBankerButton:
        case kCallBankerButton: {
            // The button's index is itself the answer put in the frame, so renumbering these two
            // buttons would change what the server receives.
            Frame choice = BankerChoiceFrame(table.Seats[0].SeatBit, static_cast<std::uint8_t>(index));
            QueueFrame(transport.out, choice);
            if (index == kDeclineBankerButton) {
                PlayTableSound(sounds, TableSound::BankerDeclined);
            }
            break;
        }
        case kShowHandButton:
            table.BullPickOpen = false;
            ShowHand(view, table, pick, transport, sounds);
            // ShowHand closes the turn itself, and may leave it open to ask for another pick, so
            // the common closing below must not run.
            return;
        case kHintButton:
            view.MainForm.SetVisible(view.ui.main.img_paiType[0], false);
            Hint(view, table, pick, sounds);
            PlayTableSound(sounds, TableSound::HintAsked);
            return;
    }
    // A banker choice arrives here and ends the turn at once, without waiting for the server to
    // confirm it.
    table.ActionSent = true;
    table.ActionOpen = false;
    table.Countdown = table.CountdownDefault;
    table.TurnCountdownOn = false;
    HideClock(view);
    for (int k = 0; k < kChoiceButtonCount; ++k) {
        Item& button = view.ui.main.Operation[k];
        // Each button owns kPicturesPerChoice consecutive entries; the first of its group is put
        // back so that the button starts afresh when next shown.
        SetPictureFromResource(view.MainForm, button, view.pictureIds.OperationPicId[kPicturesPerChoice * k], "GIF");
        view.MainForm.SetEnabled(button, false);
        view.MainForm.SetVisible(button, false);
        pick.OperationActive[k] = false;
    }
}

void ShowHand(TableView& view, TableState& table, PickState& pick, Transport& transport, TableSounds& sounds) {
    HidePrompt(view);
    CardFlags raised{};
    int count = 0;
    for (int j = 0; j < OwnCardCount(table); ++j) {
        raised[j] = IsRaised(view, table, j);
        if (raised[j]) ++count;
    }
    // This must come before the tests below, which rely on HandCategory being up to date for the
    // cards now held.
    AnalyseOwnHand(table, pick);
    // A hand that can form nothing goes out as kNoBull whatever is raised, with no prompt, as no
    // other pick could improve it.
    if (table.HandCategory == kNothingFormed) {
        table.ActionSent = true;
        if (!view.MainForm.minimized) {
            PlayTableSound(sounds, TableSound::NoBullShown);
        }
        SendShownHand(table, transport, kNoBull, raised);
        EndPick(view, table);
        return;
    }
    // The number of raised cards is enforced only while time is left. With a bull in hand and two
    // cards raised, the player is prompted at 5 seconds and the turn stays open; at 0 the hand
    // goes on to be valued as it stands, so a timeout cannot get stuck on a prompt.
    if (table.Countdown > 0) {
        if (table.HandCategory == kBullFormed && count != 3) {
            ShowPrompt(view, kPickBull);
            return;
        }
        if (table.HandCategory == kBombFormed && count != 4) {
            ShowPrompt(view, kPickBomb);
            return;
        }
    }
    // The value comes from the raised cards, not from the best pick, so a hand that holds a bull
    // can still end as kNoBull.
    const std::int16_t value = HandValue(OwnCodes(table), raised);
    if (value == kNoBull) {
        SendShownHand(table, transport, kNoBull, raised);
        EndPick(view, table);
        return;
    }
    table.BullPickOpen = false;
    table.Countdown = table.CountdownDefault;
    table.TurnCountdownOn = false;
    HideClock(view);
    HideChoices(view);
    // SendShownHand refuses once ActionOpen is false, so the flag is cleared only after the frame
    // is queued.
    if (SendShownHand(table, transport, value, raised)) {
        table.ActionOpen = false;
        HidePrompt(view);
    }
}

void Hint(TableView& view, TableState& table, PickState& pick, TableSounds& sounds) {
    const HandAnalysis analysis = AnalyseOwnHand(table, pick);
    bool anyRaised = false;
    for (int j = 0; j < OwnCardCount(table); ++j) {
        // Every card is set, not just the suggested ones, so the hint replaces whatever the player
        // had raised.
        SetRaised(view, table, j, analysis.Raise[j]);
        PlayTableSound(sounds, analysis.Raise[j] ? TableSound::CardRaised : TableSound::CardLowered);
        anyRaised = anyRaised || analysis.Raise[j];
    }
    // The badge appears only when there is nothing to raise. It is aligned to the third card, so a
    // shorter hand goes without it.
    if (anyRaised || OwnCardCount(table) < 3) return;
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    Item& badge = ui.img_paiType[0];
    f.SetStretch(badge, false);
    SetPictureFromResource(f, badge, kNoBullPicture, "GIF");
    const Item& first = OwnCard(view, table, 0);
    // The badge's bottom edge stands a scaled gap above the first card's bottom edge. With that
    // card at 500 and 100 high, a badge 30 high and a gap of 4, its top is 566. The height is read
    // here, so the picture is set first.
    f.Move(badge, OwnCard(view, table, 2).left, first.top + first.height - badge.height - kBadgeGap * view.ScaleY);
    f.SetVisible(badge, true);
    f.BringToFront(badge);
}

void ShowPrompt(TableView& view, std::u16string_view text) {
    PromptWindowControls& prompt = view.ui.ChuPai;
    // The window has two lines and is reused; the second is emptied so that no older text stays
    // beside the new prompt.
    prompt.form.SetCaption(prompt.Label2, u"");
    prompt.form.SetCaption(prompt.Label1, std::u16string(text));
    CentreOnMainWindow(view.MainForm, prompt.form);
    prompt.form.Show();
}

}  // namespace tandrel
