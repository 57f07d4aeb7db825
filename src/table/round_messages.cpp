#include "table/round_messages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "rules/hand_rules.h"
#include "sound/table_sounds.h"
#include "state/timings.h"
#include "table/betting.h"
#include "table/countdowns.h"
#include "table/resets.h"
#include "text/number_text.h"
#include "view/dealing.h"
#include "view/label_fit.h"
#include "view/picture_ids.h"
#include "view/picture_resources.h"
#include "view/showdown.h"
#include "view/table_context.h"
#include "view/table_controls.h"
#include "wire/banker_messages.h"
#include "wire/bet_messages.h"
#include "wire/frame_fields.h"
#include "wire/hand_messages.h"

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
constexpr double kRightSeatShare = 11.0 / 16;
constexpr double kOwnBetTop = 472;
constexpr double kSideTop = 352;
constexpr double kTopSeatTop = 220;
constexpr double kOwnMarkTop = 467;
constexpr double kMarkNudge = 5;
constexpr double kWaitingNoteTop = 507;
constexpr double kLimitGap = 6;

int PositionOf(const TableContext& c, const Frame& frame) {
    return ScreenPosition(frame[offset::kSeat], c.table.Seats[0].SeatBit);
}

double TableWidth(const TableContext& c) { return c.view.MainForm.SurfacePixelWidth(); }

double Centred(const TableContext& c, double width) { return (TableWidth(c) - width) / 2; }

// Writes the number in its shortest decimal form into the label, in place, so that a warm label allocates
// nothing, and sizes the label to it.
void ShowNumber(Form& f, Item& label, double value) {
    AssignNumberText(label.caption, value);
    f.Touch();
    FitLabelToCaption(f, label);
}

void ShowInFront(Form& f, Item& item) {
    f.SetVisible(item, true);
    f.BringToFront(item);
}

void ShowWaitingNote(TableContext& c) {
    Form& f = c.view.MainForm;
    MainFormControls& ui = c.view.ui.main;
    Item& note = ui.wait_img;
    f.Move(note, Centred(c, note.width), kWaitingNoteTop * c.view.ScaleY);
    ShowInFront(f, note);
}

// Shows choice button `i` with its normal picture, enabled, and marks it active for the hover feedback.
void OfferChoice(TableContext& c, int i, bool inFront) {
    Form& f = c.view.MainForm;
    MainFormControls& ui = c.view.ui.main;
    Item& button = ui.Operation[i];
    f.SetEnabled(button, true);
    SetPictureFromResource(f, button, c.view.pictureIds.OperationPicId[kPicturesPerChoice * i], "GIF");
    f.SetVisible(button, true);
    if (inFront) f.BringToFront(button);
    c.pick.OperationActive[i] = true;
}

// The turn countdown of the betting and the bull pick stands in the middle of the table.
void StartCentredCountdown(TableContext& c) {
    StartTurnCountdown(c, 0, kTurnSeconds);
    const Form& f = c.view.MainForm;
    const Item& clock = c.view.ui.main.Time_Img;
    PlaceClock(c, (f.SurfacePixelWidth() - clock.width) / 2, (f.SurfacePixelHeight() - clock.height) / 2);
}

// A player at another window would miss the turn: the table window asks the desktop to call them back. A hidden table
// plays on its own, as its player chose.
void CallPlayerBack(TableContext& c) {
    if (!c.table.HiddenMode) c.view.MainForm.RequestAttention();
}

void HideReadyMarks(Form& f, const MainFormControls& ui) {
    for (int p = 0; p < kPositions; ++p) f.SetVisible(ui.ok[p], false);
}

// The round's first ask: a clean table, the result window's names, the table window brought back.
void StartRound(TableContext& c, const Frame& frame) {
    Form& f = c.view.MainForm;
    MainFormControls& ui = c.view.ui.main;
    TableState& t = c.table;
    ResetTable(c);
    t.ContinueLocked = true;
    HideReadyMarks(f, c.view.ui.main);
    Form& result = c.view.ui.suanfen.form;
    for (int i = 0; i < kResultNames; ++i) {
        Item& name = c.view.ui.suanfen.sf[i];
        result.SetCaption(name, t.Players[i].NickName);
        result.SetVisible(name, true);
    }
    t.RoundActive = true;
    if (f.minimized && !t.HiddenMode) {
        f.BringUp();
        c.host.MinimiseLobby();
        if (c.Ended) return;
    }
    t.RoundTag = ReadLE32(frame, banker_call::kRoundTagAt);
    t.RoundStarted = true;
    if (c.TimerShuffle.Enabled() || ui.LblShuffle.visible) HideSeatChangeBanner(c);
}

void StoreCards(SeatRecord& seat, const Frame& frame) {
    for (int i = 0; i < kHandCards; ++i) {
        seat.Cards[i].Code = static_cast<std::int32_t>(ReadLE32(frame, card_codes::At(static_cast<std::size_t>(i))));
    }
}

// The first shown hand of a round lays the hands out from where the deal left the cards.
void CaptureCardHomes(TableContext& c) {
    MainFormControls& ui = c.view.ui.main;
    const Item* anchors[kPositions] = {&ui.cardImage[0][0], &ui.cardImage[1][c.view.ScaleX < 1 ? 3 : 4],
                                       &ui.cardImage[2][0], &ui.cardImage[3][2]};
    for (int p = 0; p < kPositions; ++p) {
        SeatRecord& seat = c.table.Seats[p];
        seat.CardHomeX = static_cast<std::int16_t>(std::nearbyint(anchors[p]->left));
        seat.CardHomeY = static_cast<std::int16_t>(std::nearbyint(anchors[p]->top));
    }
    c.table.CaptureCardHomes = false;
}

std::array<std::int16_t, 5> GroupingOf(std::int16_t handType) {
    if (handType >= 1 && handType <= kBullBull) return {1, 1, 1, 0, 0};
    if (handType >= kSilverBull && handType <= kBomb) return {1, 1, 1, 1, 0};
    return {0, 0, 0, 0, 0};
}

}  // namespace

void ShowBankerMark(TableContext& c, int position) {
    if (position < 0 || position >= kPositions) return;
    Form& f = c.view.MainForm;
    MainFormControls& ui = c.view.ui.main;
    Item& mark = ui.img_dizhu;
    SetPictureFromResource(f, mark, c.view.pictureIds.BankerMarkPicId, "GIF");
    const double w = TableWidth(c);
    const double nudge = kMarkNudge * c.view.ScaleX;
    double left = 0;
    double top = kSideTop;
    switch (position) {
        case 0:
            left = Centred(c, mark.width) + nudge;
            top = kOwnMarkTop;
            break;
        case 1: {
            Item& bet = c.view.ui.main.Cash_other[1];
            FitLabelToCaption(f, bet);
            left = kLeftSeatShare * w - bet.width / 2;
            break;
        }
        case 2:
            left = Centred(c, mark.width) + nudge;
            top = kTopSeatTop;
            break;
        default: {
            // The right mark centres on the top seat's bet label, as the table always has.
            Item& bet = c.view.ui.main.Cash_other[2];
            FitLabelToCaption(f, bet);
            left = kRightSeatShare * w - bet.width / 2;
            break;
        }
    }
    f.Move(mark, left, top * c.view.ScaleY);
    f.SetVisible(mark, true);
}

void BankerCall(TableContext& c, const Frame& frame) {
    TableState& t = c.table;
    const int p = PositionOf(c, frame);
    const std::uint8_t step = frame[banker_call::kStepAt];
    if (step == banker_call::kName) {
        // A countdown still running keeps stepping unseen until it expires or the next step restarts it.
        ShowBankerMark(c, p);
        t.BankerPos = static_cast<std::int16_t>(p);
        StopCountdownDisplay(c);
        return;
    }
    if (step != banker_call::kAsk) return;
    const bool roundStarts = !t.RoundActive;
    if (roundStarts) {
        StartRound(c, frame);
        if (c.Ended) return;
    }
    if (roundStarts || p == 0) CallPlayerBack(c);
    if (p == 0) {
        OfferChoice(c, kDecline, false);
        OfferChoice(c, kCallBanker, false);
        t.MustAct = true;
        t.ActionSent = false;
        t.ActionOpen = true;
    }
    StartTurnCountdown(c, p, kBankerCallSeconds);
}

void BettingOpen(TableContext& c, const Frame& frame) {
    Form& f = c.view.MainForm;
    MainFormControls& ui = c.view.ui.main;
    TableState& t = c.table;
    t.MaxBet = std::max(ReadLE64As32(frame, betting_open::kMaxBetAt), 1);
    t.MinBet = std::max(ReadLE64As32(frame, betting_open::kMinBetAt), 1);
    if (frame[betting_open::kOwnBankerAt] != 0) {
        // The own seat is the banker and bets nothing.
        t.MustAct = false;
        f.SetEnabled(ui.sendcoin, false);
        ShowWaitingNote(c);
    } else {
        t.MustAct = true;
        CallPlayerBack(c);
        Item& bar = ui.zhutiao_img;
        Item& most = ui.Lab_max;
        Item& least = ui.Lab_min;
        ShowNumber(f, most, t.MaxBet);
        ShowNumber(f, least, t.MinBet);
        // The bet box starts at the smallest bet.
        ShowBetAmount(c, t.MinBet);
        const double gap = kLimitGap * c.view.ScaleX;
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
    StartCentredCountdown(c);
}

void BetPlaced(TableContext& c, const Frame& frame) {
    Form& f = c.view.MainForm;
    const int p = PositionOf(c, frame);
    Item& label = p == 0 ? c.view.ui.main.Lblyazhushu : c.view.ui.main.Cash_other[p];
    ShowNumber(f, label, ReadLE64(frame, bet::kAmountAt));
    const double w = TableWidth(c);
    const double lefts[kPositions] = {Centred(c, label.width), kLeftSeatShare * w - label.width / 2,
                                      Centred(c, label.width), kRightSeatShare * w - label.width / 2};
    const double tops[kPositions] = {kOwnBetTop, kSideTop, kTopSeatTop, kSideTop};
    f.Move(label, lefts[p], tops[p] * c.view.ScaleY);
    f.SetVisible(label, true);
    if (p == 0) ShowWaitingNote(c);
}

void DealHand(TableContext& c, const Frame& frame) {
    Form& f = c.view.MainForm;
    MainFormControls& ui = c.view.ui.main;
    TableState& t = c.table;
    t.Countdown = t.CountdownDefault;
    t.TurnCountdownOn = false;
    StopCountdownDisplay(c);
    f.SetVisible(c.view.ui.main.wait_img, false);

    c.pick.HintCards = {-1, -1, -1};
    t.FirstHandPending = false;
    SetPictureFromResource(f, ui.AnNiu[kContinueButton], c.view.pictureIds.ButtonPicId[kContinuePicture], "GIF");

    c.TimerKeepAlive.SetEnabled(false);
    if (c.view.frmExit.visible) c.view.frmExit.Hide();

    t.ContinueCountdownOn = false;
    HideReadyMarks(f, c.view.ui.main);
    t.RoundActive = true;

    StoreCards(t.Seats[0], frame);
    t.Seats[0].CardCount = kHandCards;

    c.deal.DealStep = 1;
    c.ports.waits.WaitEvents(0);
    if (c.Ended) return;
    StartDeal(c);
    if (c.Ended) return;
    c.ports.waits.WaitEvents(0);
    if (c.Ended) return;
    t.CaptureCardHomes = true;

    OfferChoice(c, kHint, true);
    OfferChoice(c, kShow, true);
    t.MustAct = true;
    t.ActionSent = false;
    t.ActionOpen = true;
    t.BullPickOpen = true;
    CallPlayerBack(c);
    StartCentredCountdown(c);
}

void HandShown(TableContext& c, const Frame& frame) {
    TableState& t = c.table;
    const int p = PositionOf(c, frame);
    FinishDeal(c);
    if (c.Ended) return;
    if (t.CaptureCardHomes) CaptureCardHomes(c);
    StoreCards(t.Seats[p], frame);
    const std::int16_t handType = frame[hand_shown::kHandTypeAt];
    t.ShownHand.fill(ShownHandRecord{});
    RevealHand(c, p);
    if (c.Ended) return;
    ShownHandRecord& shown = t.ShownHand[p];
    shown.Grouped = GroupingOf(handType);
    shown.HandType = handType;
    ArrangeHandGroups(c, shown.Grouped, p);
    if (p == 0) {
        // The own hand is out: its cards can no longer be picked.
        for (int i = 0; i < kHandCards; ++i) c.view.MainForm.SetEnabled(c.view.ui.main.cardImage[0][i], false);
    }
    ShowHandType(c, p);
    PlayTableSound(c.ports.sound, c.soundSwitches, c.soundFiles, TableSound::HandShown);
}

}  // namespace tandrel
