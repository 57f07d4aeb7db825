#include "view/dealing.h"

#include <cmath>

#include "rules/card_code.h"
#include "state/timings.h"
#include "view/picture_resources.h"
#include "view/table_context.h"
#include "view/table_controls.h"
#include "view/table_texts.h"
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

Item& CardItem(TableContext& c, int position, int item) {
    return c.view.ui.main.cardImage.at(static_cast<std::size_t>(position))[item];
}

// One step of 30 design pixels towards the card's destination: the card shows while it flies.
void Fly(TableContext& c, Item& card, double dx, double dy) {
    Form& f = c.view.MainForm;
    f.SetVisible(card, true);
    f.Move(card, card.left + dx * c.view.ScaleX, card.top + dy * c.view.ScaleX);
}

// Slides items 0..last of a position sideways, keeping the hand centred as it grows.
void ShiftHand(TableContext& c, int position, int last, double dx) {
    for (int i = 0; i <= last; ++i) {
        Item& card = CardItem(c, position, i);
        c.view.MainForm.Move(card, card.left + dx, card.top);
    }
}

// A card landing beside the one before it in the bottom or top row: it goes 20 left of it, on top, and the row
// moves right by half a card step.
void LandInRow(TableContext& c, int position, int i, Item& card) {
    Form& f = c.view.MainForm;
    const double sx = c.view.ScaleX;
    if (i == 0) {
        f.Move(card, card.left + kFirstCardShift - kFirstCardShiftBack * sx, card.top);
        return;
    }
    f.Move(card, CardItem(c, position, i - 1).left - kOverlap * sx, card.top);
    f.BringToFront(card);
    ShiftHand(c, position, i, kCentring * sx);
}

void StepBottom(TableContext& c, int i, Item& card) {
    const double limit = kOwnCardsTop * c.view.ScaleY;
    if (card.top + 1 <= limit) {
        Fly(c, card, 0, kFlightStep);
        return;
    }
    c.view.MainForm.Move(card, card.left, limit);
    CardLanded(c);
    LandInRow(c, 0, i, card);
}

void StepTop(TableContext& c, int i, Item& card) {
    if (card.top - 1 >= kTopCardsLimit * c.view.ScaleY) {
        Fly(c, card, 0, -kFlightStep);
        return;
    }
    CardLanded(c);
    LandInRow(c, 2, i, card);
}

void StepRight(TableContext& c, int i, Item& card) {
    Form& f = c.view.MainForm;
    const double sx = c.view.ScaleX;
    if (i == 0) {
        if (card.left + 1 > kRightFirstCardLimit * sx) {
            CardLanded(c);
        } else {
            Fly(c, card, kFlightStep, 0);
        }
        return;
    }
    const Item& prev = CardItem(c, 3, i - 1);
    if (card.left + 1 > prev.left + kOverlap * sx) {
        CardLanded(c);
        f.Move(card, prev.left + kOverlap * sx, prev.top);
        f.BringToFront(card);
        ShiftHand(c, 3, i, -kCentring * sx);
    } else {
        Fly(c, card, kFlightStep, 0);
    }
}

void StepLeft(TableContext& c, int start, int i, Item& card) {
    Form& f = c.view.MainForm;
    const double sx = c.view.ScaleX;
    if (i == 0) {
        const double rest = kLeftFirstCardEdge + kLeftFirstCardInset * sx;
        // Served first, the left card tests against a limit of its own; at factor 1 both limits are 88.
        const double limit = start == 1 ? kLeftFirstCardLimitFromLeft * sx : rest;
        if (card.left - 1 < limit) {
            CardLanded(c);
            f.Move(card, rest, card.top);
        } else {
            Fly(c, card, -kFlightStep, 0);
        }
        return;
    }
    const Item& prev = CardItem(c, 1, i - 1);
    if (prev.left + kOverlap * sx > card.left - 1) {
        CardLanded(c);
        f.Move(card, prev.left + kOverlap * sx, card.top);
        f.BringToFront(card);
        ShiftHand(c, 1, i, -kCentring * sx);
    } else {
        Fly(c, card, -kFlightStep, 0);
    }
}

void PlaceCardAtDeck(TableContext& c, Item& card, bool visible) {
    Form& f = c.view.MainForm;
    f.SetVisible(card, visible);
    f.SetEnabled(card, false);
    f.SetStretch(card, true);
    SetPictureFromResource(f, card, kCardBackPicture, "GIF");
    f.Move(card, kDeckX * c.view.ScaleX, kDeckY * c.view.ScaleX);
}

void LetEventsRun(TableContext& c) { c.ports.waits.WaitEvents(0); }

// Assigned in place: the caption keeps its capacity, so the banner allocates nothing once it has shown.
void ShowSeatChangeText(TableContext& c, int frame) {
    Item& text = c.view.ui.main.LblShuffle;
    text.caption.assign(kSeatChangeTexts[static_cast<std::size_t>(frame)]);
    c.view.MainForm.Touch();
}

}  // namespace

void InitDealing(TableContext& c) {
    c.TimerDcard.SetInterval(kDealTickMs);
    c.TimerDcard.SetTick([&c] { DealTimerTick(c); });
    c.TimerShuffle.SetTick([&c] { SeatChangeTick(c); });
}

void StartDeal(TableContext& c) {
    PrepareDeal(c);
    c.TimerDcard.SetEnabled(true);
    c.ports.waits.WaitEvents(kDealWaitSeconds);
}

void PrepareDeal(TableContext& c) {
    PlaceCardAtDeck(c, CardItem(c, 0, kDeckItem), true);
    for (int p = 0; p < kPositions; ++p) {
        for (int i = 0; i < kHandItems; ++i) PlaceCardAtDeck(c, CardItem(c, p, i), false);
    }
}

void DealTick(TableContext& c, int start) {
    if (start < 0 || start >= kPositions) return;
    const int e = c.deal.DealStep;
    if (e < 1 || e > kDealtCards) {
        if (e == kDealDone) {
            Item& deck = CardItem(c, 0, kDeckItem);
            c.view.MainForm.SetVisible(deck, false);
            c.view.MainForm.SetEnabled(deck, false);
            c.TimerDcard.SetEnabled(false);
        }
        return;
    }
    const int k = (e - 1) % kPositions;
    const int i = (e - 1) / kPositions;
    const int position = (start - k + kPositions) % kPositions;
    Item& card = CardItem(c, position, i);
    switch (position) {
        case 0:
            StepBottom(c, i, card);
            break;
        case 1:
            StepLeft(c, start, i, card);
            break;
        case 2:
            StepTop(c, i, card);
            break;
        default:
            StepRight(c, i, card);
            break;
    }
}

void DealTimerTick(TableContext& c) {
    DealTick(c, c.table.BankerPos);
    if (c.deal.DealStep != kDealDone) return;
    RevealHand(c, 0);
    if (c.Ended) return;
    for (int i = 0; i < kHandItems; ++i) c.view.MainForm.SetEnabled(CardItem(c, 0, i), true);
}

void FinishDeal(TableContext& c) {
    if (!c.TimerDcard.Enabled() || c.deal.DealStep < 1 || c.deal.DealStep > kDealDone) return;
    // A deal is 235 steps at factor 1; the bound only keeps a factor no card can land at from looping for ever.
    for (int step = 0; step < kMostDealSteps && c.deal.DealStep < kDealDone; ++step) {
        DealTick(c, c.table.BankerPos);
    }
    DealTimerTick(c);
}

void CardLanded(TableContext& c) {
    ++c.deal.DealStep;
    // The last card lands without a click.
    if (c.deal.DealStep <= kDealtCards) c.host.PlaySound(TableSound::CardDealt);
}

void SetCardFace(TableContext& c, int position, std::int16_t item, int faceCode) {
    if (item < 0 || position < 0 || position >= kPositions) return;
    // A code the decks have no face for shows the card's back: the round goes on with the table in view.
    const auto& ids = c.view.pictureIds.CardPicId;
    const bool drawable = faceCode >= 0 && static_cast<std::size_t>(faceCode) < ids.size() &&
                          ids[static_cast<std::size_t>(faceCode)] != 0;
    SetPictureFromResource(c.view.MainForm, CardItem(c, position, item),
                           drawable ? ids[static_cast<std::size_t>(faceCode)] : kCardBackPicture, "GIF");
}

void RevealHand(TableContext& c, int position) {
    if (position < 0 || position >= kPositions) return;
    Form& f = c.view.MainForm;
    for (int i = 0; i < kHandItems; ++i) f.SetVisible(CardItem(c, position, i), false);
    SeatRecord& seat = c.table.Seats[position];
    // The bottom and top rows hold item 0 on the right, so card 0 still shows on the left.
    const bool rightToLeft = position == 0 || position == 2;
    for (int j = 0; j < kHandItems; ++j) {
        const auto item = static_cast<std::int16_t>(rightToLeft ? kHandItems - 1 - j : j);
        SetCardFace(c, position, item, FaceCode(seat.Cards[j].Code));
        Item& card = CardItem(c, position, item);
        f.SetVisible(card, true);
        f.BringToFront(card);
        seat.Cards[j].ImageSlot = item;
        // The faces appear one by one.
        LetEventsRun(c);
        LetEventsRun(c);
        if (c.Ended) return;
    }
    if (position == 0) {
        // The bottom bar's texts stay above the own cards.
        for (Item* text : {&c.view.ui.main.Location, &c.view.ui.main.imgword1, &c.view.ui.main.imgword2})
            f.BringToFront(*text);
    }
}

void ShowHandType(TableContext& c, int position) {
    if (position < 0 || position >= kPositions) return;
    Form& f = c.view.MainForm;
    MainFormControls& ui = c.view.ui.main;
    Item& badge = ui.img_paiType[position];
    f.SetStretch(badge, false);
    SetPictureFromResource(f, badge, kHandTypePictures + c.table.ShownHand[position].HandType, "GIF");
    const Item& first = CardItem(c, position, 0);
    f.Move(badge, CardItem(c, position, 2).left, first.top + first.height - badge.height - kBadgeGap * c.view.ScaleY);
    f.SetVisible(badge, true);
    f.BringToFront(badge);
}

void ShowSeatChangeBanner(TableContext& c) {
    Form& f = c.view.MainForm;
    MainFormControls& ui = c.view.ui.main;
    Item& banner = ui.ImgShuffle;
    Item& text = ui.LblShuffle;
    f.Move(banner, 26 * c.view.ScaleY, 526 * c.view.ScaleY);
    f.Move(text, banner.left, banner.top + 6 * c.view.ScaleY);
    f.SetVisible(banner, true);
    f.BringToFront(banner);
    f.SetVisible(text, true);
    f.BringToFront(text);
    c.TimerShuffle.SetInterval(kSeatChangeTickMs);
    c.TimerShuffle.SetEnabled(true);
    ShowSeatChangeText(c, 0);
    c.deal.SeatChangeFrame = 0;
    // The page lies below the banner, as wide as it and twice as high.
    const auto whole = [](double v) { return static_cast<int>(std::lround(v)); };
    ShowSecondWebPane(
        c, {whole(banner.left), whole(banner.top + banner.height), whole(banner.width), whole(2 * banner.height)});
}

void HideSeatChangeBanner(TableContext& c) {
    Form& f = c.view.MainForm;
    MainFormControls& ui = c.view.ui.main;
    c.TimerShuffle.SetEnabled(false);
    f.SetVisible(ui.LblShuffle, false);
    f.SetVisible(ui.ImgShuffle, false);
}

void SeatChangeTick(TableContext& c) {
    ShowSeatChangeText(c, c.deal.SeatChangeFrame);
    c.deal.SeatChangeFrame = (c.deal.SeatChangeFrame + 1) % static_cast<int>(kSeatChangeTexts.size());
}

}  // namespace tandrel
