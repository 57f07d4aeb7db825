/*
 * Carries out the table's side of a round, from the first banker ask to the shown hands. Each
 * handler turns the message's seat into a screen position relative to the own seat, updates
 * TableState, and then places the controls of its step. The flags in TableState link the steps:
 * RoundActive separates the first ask from later ones, and CaptureCardHomes, set by the deal, is
 * used up by the first shown hand. TableState.Seen collects the banker, bets and hand values from
 * which the round history is made. Steps that wait or bring windows up can end the program, so the
 * handlers check host.Ended() and return before touching anything more.
 */
#include "table/round_messages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/ports/timer.h"
#include "platform/ports/waits.h"
#include "rules/hand_rules.h"
#include "sound/table_sounds.h"
#include "state/choice_state.h"
#include "state/deal_state.h"
#include "state/program_host.h"
#include "state/reconnect_state.h"
#include "state/table_sounds.h"
#include "state/table_state.h"
#include "state/timings.h"
#include "state/transport.h"
#include "table/betting.h"
#include "table/countdowns.h"
#include "table/resets.h"
#include "text/number_text.h"
#include "view/dealing.h"
#include "view/form.h"
#include "view/label_fit.h"
#include "view/picture_ids.h"
#include "view/picture_resources.h"
#include "view/showdown.h"
#include "view/table_controls.h"
#include "view/table_view.h"
#include "wire/frame_fields.h"

namespace tandrel {

namespace {

constexpr int kResultNames = 4;

// The choice buttons and their normal pictures: entry 3 x i of the choice pictures.
constexpr int kDecline = 0;
constexpr int kCallBanker = 1;
constexpr int kShow = 2;
constexpr int kHint = 3;

// Design pixels of the places of the bet labels, the banker mark and the waiting note.
constexpr double kLeftSeatShare = 5.0 / 16;
// The seat shares are fractions of the surface width and name the centre of a label, not its left
// edge. On a surface 1280 wide the centres are 400 and 880, so a label 60 wide on the left seat
// starts at 370. The tops below are design pixels and still have to be multiplied by ScaleY.
constexpr double kRightSeatShare = 11.0 / 16;
constexpr double kOwnBetTop = 472;
constexpr double kSideTop = 352;
constexpr double kTopSeatTop = 220;
constexpr double kOwnMarkTop = 467;
constexpr double kMarkNudge = 5;
constexpr double kWaitingNoteTop = 507;
constexpr double kLimitGap = 6;

// Position 0 is the own seat. The answer depends on Seats[0].SeatBit, which has to be filled in by
// the seating before a round message is handled.
int PositionOf(const TableState& table, std::uint8_t seat) { return ScreenPosition(seat, table.Seats[0].SeatBit); }

double TableWidth(const TableView& view) { return view.MainForm.SurfacePixelWidth(); }

double Centred(const TableView& view, double width) { return (TableWidth(view) - width) / 2; }

// Writes the number in its shortest decimal form into the label, in place, so that a warm label allocates
// nothing, and sizes the label to it.
void ShowNumber(Form& f, Item& label, double value) {
    AssignNumberText(label.caption, value);
    // The caption was written directly and not through SetCaption, so the form has to be touched.
    // The fit comes last because callers place the label by its new width.
    f.Touch();
    FitLabelToCaption(f, label);
}

void ShowInFront(Form& f, Item& item) {
    f.SetVisible(item, true);
    f.BringToFront(item);
}

void ShowWaitingNote(TableView& view) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    Item& note = ui.wait_img;
    f.Move(note, Centred(view, note.width), kWaitingNoteTop * view.ScaleY);
    ShowInFront(f, note);
}

// Shows choice button `i` with its normal picture, enabled, and marks it active for the hover feedback.
void OfferChoice(TableView& view, PickState& pick, int i, bool inFront) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    Item& button = ui.Operation[i];
    f.SetEnabled(button, true);
    SetPictureFromResource(f, button, view.pictureIds.OperationPicId[kPicturesPerChoice * i], "GIF");
    f.SetVisible(button, true);
    if (inFront) f.BringToFront(button);
    pick.OperationActive[i] = true;
}

// The turn countdown of the betting and the bull pick stands in the middle of the table.
void StartCentredCountdown(TableView& view, TableState& table) {
    // The countdown is started before the clock is placed, so the central place is the one that
    // remains. With a surface of 1280 x 720 and a clock of 80 x 80, the clock goes to 600, 320.
    StartTurnCountdown(view, table, 0, kTurnSeconds);
    const Form& f = view.MainForm;
    const Item& clock = view.ui.main.Time_Img;
    PlaceClock(view, (f.SurfacePixelWidth() - clock.width) / 2, (f.SurfacePixelHeight() - clock.height) / 2);
}

// A player at another window would miss the turn: the table window asks the desktop to call them back. A hidden table
// plays on its own, as its player chose.
void CallPlayerBack(TableView& view, TableState& table) {
    if (!table.HiddenMode) view.MainForm.RequestAttention();
}

void HideReadyMarks(Form& f, const MainFormControls& ui) {
    for (int p = 0; p < kPositions; ++p) f.SetVisible(ui.ok[p], false);
}

// The round's first ask: a clean table, the result window's names, the table window brought back.
void StartRound(ProgramHost& host, TableView& view, TableState& table, ReconnectState& reconnect, Timer& TimerDcard,
                Timer& TimerShuffle, std::uint32_t roundTag) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    ResetTable(view, table, reconnect, TimerDcard);
    // Continue stays locked while the round runs; a leave that ends the round, or the own seat's
    // info, unlocks it again.
    table.ContinueLocked = true;
    HideReadyMarks(f, view.ui.main);
    // The names are taken at the start of the round, because a leave empties that player's
    // PlayerInfo and the name could no longer be read from it.
    Form& result = view.ui.suanfen.form;
    for (int i = 0; i < kResultNames; ++i) {
        Item& name = view.ui.suanfen.sf[i];
        result.SetCaption(name, table.Players[i].NickName);
        result.SetVisible(name, true);
    }
    table.RoundActive = true;
    // A table hidden by its player stays minimised; otherwise it comes up and the lobby goes down.
    if (f.minimized && !table.HiddenMode) {
        f.BringUp();
        host.MinimiseLobby();
        if (host.Ended()) return;
    }
    table.RoundTag = roundTag;
    table.RoundStarted = true;
    // The record of the last round is dropped here, so its bets, hand values and banker cannot
    // slip into the history of the new one.
    table.Seen = RoundSeen{};
    if (TimerShuffle.Enabled() || ui.LblShuffle.visible) HideSeatChangeBanner(view, TimerShuffle);
}

void StoreCards(SeatRecord& seat, const card_codes::Codes& codes) {
    for (int i = 0; i < kHandCards; ++i) seat.Cards[i].Code = static_cast<std::int32_t>(codes[i]);
}

// The first shown hand of a round lays the hands out from where the deal left the cards.
void CaptureCardHomes(TableView& view, TableState& table) {
    MainFormControls& ui = view.ui.main;
    // One card per position serves as the anchor of its hand. For position 1 it is card 3 when the
    // table is scaled down in width and card 4 otherwise.
    const Item* anchors[kPositions] = {&ui.cardImage[0][0], &ui.cardImage[1][view.ScaleX < 1 ? 3 : 4],
                                       &ui.cardImage[2][0], &ui.cardImage[3][2]};
    for (int p = 0; p < kPositions; ++p) {
        SeatRecord& seat = table.Seats[p];
        // Item places are doubles and the homes are 16-bit integers. In the default rounding mode
        // a half goes to the even neighbour: 100.5 becomes 100 and 101.5 becomes 102.
        seat.CardHomeX = static_cast<std::int16_t>(std::nearbyint(anchors[p]->left));
        seat.CardHomeY = static_cast<std::int16_t>(std::nearbyint(anchors[p]->top));
    }
    table.CaptureCardHomes = false;
}

// Marks by index the cards that form the group: the first three for the types from 1 to kBullBull,
// the first four for those from kSilverBull to kBomb. Type 0, like any type outside both ranges,
// marks none, so the hand is not split.
std::array<std::int16_t, 5> GroupingOf(std::int16_t handType) {
    if (handType >= 1 && handType <= kBullBull) return {1, 1, 1, 0, 0};
    if (handType >= kSilverBull && handType <= kBomb) return {1, 1, 1, 1, 0};
    return {0, 0, 0, 0, 0};
}

}  // namespace

void ShowBankerMark(TableView& view, int position) {
    // A position off the table leaves the mark as it was.
    if (position < 0 || position >= kPositions) return;
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    Item& mark = ui.img_dizhu;
    SetPictureFromResource(f, mark, view.pictureIds.BankerMarkPicId, "GIF");
    const double w = TableWidth(view);
    const double nudge = kMarkNudge * view.ScaleX;
    double left = 0;
    double top = kSideTop;
    switch (position) {
        case 0:
            left = Centred(view, mark.width) + nudge;
            top = kOwnMarkTop;
            break;
        case 1: {
            Item& bet = view.ui.main.Cash_other[1];
            // The label is fitted first because its width decides where the mark goes. This is the
            // same spot BetPlaced gives the left seat's bet; a banker places no bet, so the mark
            // can stand there.
            FitLabelToCaption(f, bet);
            left = kLeftSeatShare * w - bet.width / 2;
            break;
        }
        case 2:
            left = Centred(view, mark.width) + nudge;
            top = kTopSeatTop;
            break;
        default: {
            // The right mark centres on the top seat's bet label, as the table always has.
            Item& bet = view.ui.main.Cash_other[2];
            FitLabelToCaption(f, bet);
            left = kRightSeatShare * w - bet.width / 2;
            break;
        }
    }
    f.Move(mark, left, top * view.ScaleY);
    f.SetVisible(mark, true);
}

void BankerCall(ProgramHost& host, TableView& view, TableState& table, PickState& pick, ReconnectState& reconnect,
                Timer& TimerDcard, Timer& TimerShuffle, const banker_call::Message& message) {
    const int p = PositionOf(table, message.seat);
    if (message.step == banker_call::kName) {
        // A countdown still running keeps stepping unseen until it expires or the next step restarts it.
        ShowBankerMark(view, p);
        table.BankerPos = static_cast<std::int16_t>(p);
        // CollectRound compares this with each position to find the banker of the finished round.
        table.Seen.Banker = static_cast<std::int16_t>(p);
        StopCountdownDisplay(view);
        return;
    }
    if (message.step != banker_call::kAsk) return;
    // Read before StartRound, which sets RoundActive; the saved value is still needed below to
    // decide whether to call the player back.
    const bool roundStarts = !table.RoundActive;
    if (roundStarts) {
        StartRound(host, view, table, reconnect, TimerDcard, TimerShuffle, message.roundTag);
        if (host.Ended()) return;
    }
    // The first ask calls the player back whichever seat it is for; later asks do so only when the
    // own seat is asked.
    if (roundStarts || p == 0) CallPlayerBack(view, table);
    if (p == 0) {
        OfferChoice(view, pick, kDecline, false);
        OfferChoice(view, pick, kCallBanker, false);
        table.MustAct = true;
        table.ActionSent = false;
        table.ActionOpen = true;
    }
    StartTurnCountdown(view, table, p, kBankerCallSeconds);
}

void BettingOpen(TableView& view, TableState& table, const betting_open::Message& message) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    // Both limits are brought into 32 bits and raised to at least 1, so a limit of 0 from the
    // server becomes 1.
    table.MaxBet = std::max(ClampedTo32(message.maxBet), 1);
    table.MinBet = std::max(ClampedTo32(message.minBet), 1);
    if (message.ownBanker) {
        // The own seat is the banker and bets nothing.
        table.MustAct = false;
        f.SetEnabled(ui.sendcoin, false);
        ShowWaitingNote(view);
    } else {
        table.MustAct = true;
        CallPlayerBack(view, table);
        Item& bar = ui.zhutiao_img;
        Item& most = ui.Lab_max;
        Item& least = ui.Lab_min;
        ShowNumber(f, most, table.MaxBet);
        ShowNumber(f, least, table.MinBet);
        // The bet box starts at the smallest bet.
        ShowBetAmount(view, table.MinBet);
        // The labels were sized by ShowNumber above, so their widths can be used now. With the bar
        // at 400, 300 wide, and a gap of 6, the largest bet starts at 706 and a smallest-bet label
        // 40 wide at 354.
        const double gap = kLimitGap * view.ScaleX;
        f.Move(most, bar.left + bar.width + gap, bar.top + (bar.height - most.height) / 2);
        f.Move(least, bar.left - gap - least.width, bar.top + (bar.height - least.height) / 2);
        Item& button = ui.sendcoin;
        f.SetEnabled(button, true);
        ShowInFront(f, button);
        for (Item* control :
             {&ui.imgXuanZe, &ui.Cash_other[0], &ui.Lab_max, &ui.Lab_min, &ui.zhutiao_img, &ui.move_img}) {
            f.SetVisible(*control, true);
        }
    }
    // The banker gets the countdown too, although only the others have to act.
    StartCentredCountdown(view, table);
}

void BetPlaced(TableView& view, TableState& table, const bet::Message& message) {
    Form& f = view.MainForm;
    const int p = PositionOf(table, message.seat);
    Item& label = p == 0 ? view.ui.main.Lblyazhushu : view.ui.main.Cash_other[p];
    // Kept apart from the label, as the history reads the bet from here.
    table.Seen.Bets[p] = AsDouble(message.amount);
    ShowNumber(f, label, AsDouble(message.amount));
    // The places are worked out after ShowNumber, since the new number may have changed the
    // label's width.
    const double w = TableWidth(view);
    const double lefts[kPositions] = {Centred(view, label.width), kLeftSeatShare * w - label.width / 2,
                                      Centred(view, label.width), kRightSeatShare * w - label.width / 2};
    const double tops[kPositions] = {kOwnBetTop, kSideTop, kTopSeatTop, kSideTop};
    f.Move(label, lefts[p], tops[p] * view.ScaleY);
    f.SetVisible(label, true);
    if (p == 0) ShowWaitingNote(view);
}

void DealHand(ProgramHost& host, TableView& view, TableState& table, DealState& deal, PickState& pick,
              Transport& transport, Timer& TimerDcard, Waits& waits, const deal_hand::Message& message) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    // The turn countdown is stopped before the waits below, which let other events run while the
    // cards are dealt.
    table.Countdown = table.CountdownDefault;
    table.TurnCountdownOn = false;
    StopCountdownDisplay(view);
    f.SetVisible(view.ui.main.wait_img, false);

    // -1 means that no card is hinted; the hint of the previous hand must not carry over.
    pick.HintCards = {-1, -1, -1};
    table.FirstHandPending = false;
    SetPictureFromResource(f, ui.AnNiu[kContinueButton], view.pictureIds.ButtonPicId[kContinuePicture], "GIF");

    // The keep-alive timer rests from the deal on; PlayerLeft switches it on again if it finds it
    // off.
    transport.TimerKeepAlive->SetEnabled(false);
    if (view.frmExit.visible) view.frmExit.Hide();

    table.ContinueCountdownOn = false;
    HideReadyMarks(f, view.ui.main);
    table.RoundActive = true;

    StoreCards(table.Seats[0], message.cards);
    table.Seats[0].CardCount = kHandCards;
    // Lets the history keep the own cards even if the own hand is never shown.
    table.Seen.OwnDealt = true;

    deal.DealStep = 1;
    waits.WaitEvents(0);
    if (host.Ended()) return;
    StartDeal(view, TimerDcard, waits);
    if (host.Ended()) return;
    waits.WaitEvents(0);
    if (host.Ended()) return;
    // Set only once the deal has returned, so that the homes are read from dealt cards.
    table.CaptureCardHomes = true;

    OfferChoice(view, pick, kHint, true);
    OfferChoice(view, pick, kShow, true);
    // The choices open after the deal's wait, so the player cannot answer, and the countdown does
    // not run, while cards are still being dealt.
    table.MustAct = true;
    table.ActionSent = false;
    table.ActionOpen = true;
    table.BullPickOpen = true;
    CallPlayerBack(view, table);
    StartCentredCountdown(view, table);
}

void HandShown(ProgramHost& host, TableView& view, TableState& table, DealState& deal, TableSounds& sounds,
               Timer& TimerDcard, Waits& waits, const hand_shown::Message& message) {
    const int p = PositionOf(table, message.seat);
    // The deal is finished before anything else, because the card homes are read from the places
    // it leaves and the cards are then turned over.
    FinishDeal(host, view, table, deal, TimerDcard, waits);
    if (host.Ended()) return;
    if (table.CaptureCardHomes) CaptureCardHomes(view, table);
    StoreCards(table.Seats[p], message.cards);
    const std::int16_t handType = message.handType;
    // All positions are cleared, so ShownHand describes only the hand shown last; Seen.HandValues
    // keeps the values of the whole round.
    table.ShownHand.fill(ShownHandRecord{});
    RevealHand(host, view, table, waits, p);
    if (host.Ended()) return;
    ShownHandRecord& shown = table.ShownHand[p];
    shown.Grouped = GroupingOf(handType);
    shown.HandType = handType;
    // A value other than kHandValueUnseen also tells CollectRound that this seat's cards were seen
    // and may be copied.
    table.Seen.HandValues[p] = handType;
    ArrangeHandGroups(view, table, shown.Grouped, p);
    if (p == 0) {
        // The own hand is out: its cards can no longer be picked.
        for (int i = 0; i < kHandCards; ++i) view.MainForm.SetEnabled(view.ui.main.cardImage[0][i], false);
    }
    ShowHandType(view, table, p);
    PlayTableSound(sounds, TableSound::HandShown);
}

}  // namespace tandrel
