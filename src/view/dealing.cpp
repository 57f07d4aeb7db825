#include "view/dealing.h"

#include <cmath>

#include "platform/ports/timer.h"
#include "platform/ports/waits.h"
#include "platform/ports/web_pane.h"
#include "rules/card_code.h"
#include "state/deal_state.h"
#include "state/program_host.h"
#include "state/table_state.h"
#include "state/timings.h"
#include "view/form.h"
#include "view/picture_resources.h"
#include "view/table_controls.h"
#include "view/table_texts.h"
#include "view/table_view.h"
#include "view/web_panes.h"

namespace tandrel {

namespace {

constexpr int kHandItems = 5;
constexpr int kDeckItem = 5;
constexpr int kDealtCards = 20;
constexpr int kCardBackPicture = 18;
constexpr int kHandTypePictures = 900;

// Design pixels of the deal. The deck point and every flight step follow the horizontal factor on both axes.
constexpr double kDeckX = 480;
constexpr double kDeckY = 312;
constexpr double kFlightStep = 30;
constexpr double kOwnCardsTop = 565;
constexpr double kTopCardsLimit = 104;
constexpr double kRightFirstCardLimit = 855;
// The left position's first card stops 48 unscaled pixels plus 40 scaled ones from the edge.
constexpr double kLeftFirstCardEdge = 48;
constexpr double kLeftFirstCardInset = 40;
constexpr double kLeftFirstCardLimitFromLeft = 88;
// The bottom and top first card come to rest 50 unscaled pixels right of the deck, less 40 scaled ones.
constexpr double kFirstCardShift = 50;
constexpr double kFirstCardShiftBack = 40;
constexpr double kOverlap = 20;
constexpr double kCentring = 10;
constexpr int kMostDealSteps = 4000;

Item& CardItem(TableView& view, int position, int item) {
    return view.ui.main.cardImage.at(static_cast<std::size_t>(position))[item];
}

// One step of 30 design pixels towards the card's destination: the card shows while it flies.
void Fly(TableView& view, Item& card, double dx, double dy) {
    Form& f = view.MainForm;
    f.SetVisible(card, true);
    f.Move(card, card.left + dx * view.ScaleX, card.top + dy * view.ScaleX);
}

// Slides items 0..last of a position sideways, keeping the hand centred as it grows.
void ShiftHand(TableView& view, int position, int last, double dx) {
    for (int i = 0; i <= last; ++i) {
        Item& card = CardItem(view, position, i);
        view.MainForm.Move(card, card.left + dx, card.top);
    }
}

// A card landing beside the one before it in the bottom or top row: it goes 20 left of it, on top, and the row
// moves right by half a card step.
void LandInRow(TableView& view, int position, int i, Item& card) {
    Form& f = view.MainForm;
    const double sx = view.ScaleX;
    if (i == 0) {
        f.Move(card, card.left + kFirstCardShift - kFirstCardShiftBack * sx, card.top);
        return;
    }
    f.Move(card, CardItem(view, position, i - 1).left - kOverlap * sx, card.top);
    f.BringToFront(card);
    ShiftHand(view, position, i, kCentring * sx);
}

void StepBottom(ProgramHost& host, TableView& view, DealState& deal, int i, Item& card) {
    const double limit = kOwnCardsTop * view.ScaleY;
    if (card.top + 1 <= limit) {
        Fly(view, card, 0, kFlightStep);
        return;
    }
    view.MainForm.Move(card, card.left, limit);
    CardLanded(host, deal);
    LandInRow(view, 0, i, card);
}

void StepTop(ProgramHost& host, TableView& view, DealState& deal, int i, Item& card) {
    if (card.top - 1 >= kTopCardsLimit * view.ScaleY) {
        Fly(view, card, 0, -kFlightStep);
        return;
    }
    CardLanded(host, deal);
    LandInRow(view, 2, i, card);
}

void StepRight(ProgramHost& host, TableView& view, DealState& deal, int i, Item& card) {
    Form& f = view.MainForm;
    const double sx = view.ScaleX;
    if (i == 0) {
        if (card.left + 1 > kRightFirstCardLimit * sx) {
            CardLanded(host, deal);
        } else {
            Fly(view, card, kFlightStep, 0);
        }
        return;
    }
    const Item& prev = CardItem(view, 3, i - 1);
    if (card.left + 1 > prev.left + kOverlap * sx) {
        CardLanded(host, deal);
        f.Move(card, prev.left + kOverlap * sx, prev.top);
        f.BringToFront(card);
        ShiftHand(view, 3, i, -kCentring * sx);
    } else {
        Fly(view, card, kFlightStep, 0);
    }
}

void StepLeft(ProgramHost& host, TableView& view, DealState& deal, int start, int i, Item& card) {
    Form& f = view.MainForm;
    const double sx = view.ScaleX;
    if (i == 0) {
        const double rest = kLeftFirstCardEdge + kLeftFirstCardInset * sx;
        // Served first, the left card tests against a limit of its own; at factor 1 both limits are 88.
        const double limit = start == 1 ? kLeftFirstCardLimitFromLeft * sx : rest;
        if (card.left - 1 < limit) {
            CardLanded(host, deal);
            f.Move(card, rest, card.top);
        } else {
            Fly(view, card, -kFlightStep, 0);
        }
        return;
    }
    const Item& prev = CardItem(view, 1, i - 1);
    if (prev.left + kOverlap * sx > card.left - 1) {
        CardLanded(host, deal);
        f.Move(card, prev.left + kOverlap * sx, card.top);
        f.BringToFront(card);
        ShiftHand(view, 1, i, -kCentring * sx);
    } else {
        Fly(view, card, -kFlightStep, 0);
    }
}

void PlaceCardAtDeck(TableView& view, Item& card, bool visible) {
    Form& f = view.MainForm;
    f.SetVisible(card, visible);
    f.SetEnabled(card, false);
    f.SetStretch(card, true);
    SetPictureFromResource(f, card, kCardBackPicture, "GIF");
    f.Move(card, kDeckX * view.ScaleX, kDeckY * view.ScaleX);
}

void LetEventsRun(Waits& waits) { waits.WaitEvents(0); }

// Assigned in place: the caption keeps its capacity, so the banner allocates nothing once it has shown.
void ShowSeatChangeText(TableView& view, int frame) {
    Item& text = view.ui.main.LblShuffle;
    text.caption.assign(kSeatChangeTexts[static_cast<std::size_t>(frame)]);
    view.MainForm.Touch();
}

}  // namespace

void StartDeal(TableView& view, Timer& TimerDcard, Waits& waits) {
    PrepareDeal(view);
    TimerDcard.SetEnabled(true);
    waits.WaitEvents(kDealWaitSeconds);
}

void PrepareDeal(TableView& view) {
    PlaceCardAtDeck(view, CardItem(view, 0, kDeckItem), true);
    for (int p = 0; p < kPositions; ++p) {
        for (int i = 0; i < kHandItems; ++i) PlaceCardAtDeck(view, CardItem(view, p, i), false);
    }
}

void DealTick(ProgramHost& host, TableView& view, DealState& deal, Timer& TimerDcard, int start) {
    if (start < 0 || start >= kPositions) return;
    const int e = deal.DealStep;
    if (e < 1 || e > kDealtCards) {
        if (e == kDealDone) {
            Item& deck = CardItem(view, 0, kDeckItem);
            view.MainForm.SetVisible(deck, false);
            view.MainForm.SetEnabled(deck, false);
            TimerDcard.SetEnabled(false);
        }
        return;
    }
    const int k = (e - 1) % kPositions;
    const int i = (e - 1) / kPositions;
    const int position = (start - k + kPositions) % kPositions;
    Item& card = CardItem(view, position, i);
    switch (position) {
        case 0:
            StepBottom(host, view, deal, i, card);
            break;
        case 1:
            StepLeft(host, view, deal, start, i, card);
            break;
        case 2:
            StepTop(host, view, deal, i, card);
            break;
        default:
            StepRight(host, view, deal, i, card);
            break;
    }
}

void DealTimerTick(ProgramHost& host, TableView& view, TableState& table, DealState& deal, Timer& TimerDcard,
                   Waits& waits) {
    DealTick(host, view, deal, TimerDcard, table.BankerPos);
    if (deal.DealStep != kDealDone) return;
    RevealHand(host, view, table, waits, 0);
    if (host.Ended()) return;
    for (int i = 0; i < kHandItems; ++i) view.MainForm.SetEnabled(CardItem(view, 0, i), true);
}

void FinishDeal(ProgramHost& host, TableView& view, TableState& table, DealState& deal, Timer& TimerDcard,
                Waits& waits) {
    if (!TimerDcard.Enabled() || deal.DealStep < 1 || deal.DealStep > kDealDone) return;
    // A deal is 235 steps at factor 1; the bound only keeps a factor no card can land at from looping for ever.
    for (int step = 0; step < kMostDealSteps && deal.DealStep < kDealDone; ++step) {
        DealTick(host, view, deal, TimerDcard, table.BankerPos);
    }
    DealTimerTick(host, view, table, deal, TimerDcard, waits);
}

void CardLanded(ProgramHost& host, DealState& deal) {
    ++deal.DealStep;
    // The last card lands without a click.
    if (deal.DealStep <= kDealtCards) host.PlaySound(TableSound::CardDealt);
}

void SetCardFace(TableView& view, int position, std::int16_t item, int faceCode) {
    if (item < 0 || position < 0 || position >= kPositions) return;
    // A code the decks have no face for shows the card's back: the round goes on with the table in view.
    const auto& ids = view.pictureIds.CardPicId;
    const bool drawable = faceCode >= 0 && static_cast<std::size_t>(faceCode) < ids.size() &&
                          ids[static_cast<std::size_t>(faceCode)] != 0;
    SetPictureFromResource(view.MainForm, CardItem(view, position, item),
                           drawable ? ids[static_cast<std::size_t>(faceCode)] : kCardBackPicture, "GIF");
}

void RevealHand(ProgramHost& host, TableView& view, TableState& table, Waits& waits, int position) {
    if (position < 0 || position >= kPositions) return;
    Form& f = view.MainForm;
    for (int i = 0; i < kHandItems; ++i) f.SetVisible(CardItem(view, position, i), false);
    SeatRecord& seat = table.Seats[position];
    // The bottom and top rows hold item 0 on the right, so card 0 still shows on the left.
    const bool rightToLeft = position == 0 || position == 2;
    for (int j = 0; j < kHandItems; ++j) {
        const auto item = static_cast<std::int16_t>(rightToLeft ? kHandItems - 1 - j : j);
        SetCardFace(view, position, item, FaceCode(seat.Cards[j].Code));
        Item& card = CardItem(view, position, item);
        f.SetVisible(card, true);
        f.BringToFront(card);
        seat.Cards[j].ImageSlot = item;
        // The faces appear one by one.
        LetEventsRun(waits);
        LetEventsRun(waits);
        if (host.Ended()) return;
    }
    if (position == 0) {
        // The bottom bar's texts stay above the own cards.
        for (Item* text : {&view.ui.main.Location, &view.ui.main.imgword1, &view.ui.main.imgword2})
            f.BringToFront(*text);
    }
}

void ShowHandType(TableView& view, TableState& table, int position) {
    if (position < 0 || position >= kPositions) return;
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    Item& badge = ui.img_paiType[position];
    f.SetStretch(badge, false);
    SetPictureFromResource(f, badge, kHandTypePictures + table.ShownHand[position].HandType, "GIF");
    const Item& first = CardItem(view, position, 0);
    f.Move(badge, CardItem(view, position, 2).left, first.top + first.height - badge.height - kBadgeGap * view.ScaleY);
    f.SetVisible(badge, true);
    f.BringToFront(badge);
}

void ShowSeatChangeBanner(TableView& view, TableState& table, DealState& deal, Timer& TimerShuffle,
                          WebPaneFactory& webPanes) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    Item& banner = ui.ImgShuffle;
    Item& text = ui.LblShuffle;
    f.Move(banner, 26 * view.ScaleY, 526 * view.ScaleY);
    f.Move(text, banner.left, banner.top + 6 * view.ScaleY);
    f.SetVisible(banner, true);
    f.BringToFront(banner);
    f.SetVisible(text, true);
    f.BringToFront(text);
    TimerShuffle.SetInterval(kSeatChangeTickMs);
    TimerShuffle.SetEnabled(true);
    ShowSeatChangeText(view, 0);
    deal.SeatChangeFrame = 0;
    // The page lies below the banner, as wide as it and twice as high.
    const auto whole = [](double v) { return static_cast<int>(std::lround(v)); };
    ShowSecondWebPane(
        view, table, webPanes,
        {whole(banner.left), whole(banner.top + banner.height), whole(banner.width), whole(2 * banner.height)});
}

void HideSeatChangeBanner(TableView& view, Timer& TimerShuffle) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    TimerShuffle.SetEnabled(false);
    f.SetVisible(ui.LblShuffle, false);
    f.SetVisible(ui.ImgShuffle, false);
}

void SeatChangeTick(TableView& view, DealState& deal) {
    ShowSeatChangeText(view, deal.SeatChangeFrame);
    deal.SeatChangeFrame = (deal.SeatChangeFrame + 1) % static_cast<int>(kSeatChangeTexts.size());
}

}  // namespace tandrel
