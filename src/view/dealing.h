// Dealing the own cards with the dealing animation, turning hands face up, the hand-type badge and the
// seat-change banner.
//
// The deal moves twenty face-down cards one at a time from the deck in the middle of the table to the four
// positions, five each, starting at the banker and going round the table against the order of positions. Each
// tick of TimerDcard is one step of the card in flight; the places and step sizes are in pixels of the 1024 x 768
// design times the layout factors, so a whole deal takes about as many ticks at either factor: 235 at factor 1,
// 231 or 232 at 0.78125, where a few offsets stay unscaled.
#pragma once

#include <cstdint>

#include "state/timings.h"

namespace tandrel {

struct DealState;
class ProgramHost;
struct TableState;
struct TableView;
class Timer;
class Waits;
class WebPaneFactory;

// DealStep once all twenty cards have landed.
inline constexpr int kDealDone = 21;

// Runs PrepareDeal, starts TimerDcard and waits 6 s while events (the deal's ticks among them) run.
void StartDeal(TableView& view, Timer& TimerDcard, Waits& waits);
// All twenty cards face down and hidden at the deck, the deck shown.
void PrepareDeal(TableView& view);
// One step of the card in flight; `start` is the position served first (the banker). Other values do nothing.
void DealTick(ProgramHost& host, TableView& view, DealState& deal, Timer& TimerDcard, int start);
// What TimerDcard does on every tick: a deal step, and once all cards have landed the own hand face up and
// clickable.
void DealTimerTick(ProgramHost& host, TableView& view, TableState& table, DealState& deal, Timer& TimerDcard,
                   Waits& waits);
// Lands at once every card still to be dealt and ends the deal as its last tick would. A machine too busy to tick
// at the deal's pace can still be dealing when the first hand is shown; turned up in mid-flight, that hand would
// lie wherever its cards were, over the clock. Does nothing when no deal is running.
void FinishDeal(ProgramHost& host, TableView& view, TableState& table, DealState& deal, Timer& TimerDcard,
                Waits& waits);
void CardLanded(ProgramHost& host, DealState& deal);
// Shows face `faceCode` on card item `item` of `position`; a face no deck holds shows the card's back.
void SetCardFace(TableView& view, int position, std::int16_t item, int faceCode);
// Turns the five cards of a position face up, card 0 leftmost, and records which item shows which card.
void RevealHand(ProgramHost& host, TableView& view, TableState& table, Waits& waits, int position);
// The hand-type badge of a position under its cards.
void ShowHandType(TableView& view, TableState& table, int position);
void ShowSeatChangeBanner(TableView& view, TableState& table, DealState& deal, Timer& TimerShuffle,
                          WebPaneFactory& webPanes);
void HideSeatChangeBanner(TableView& view, Timer& TimerShuffle);
void SeatChangeTick(TableView& view, DealState& deal);

// The hand-type badge stands this far below a position's cards, in design pixels.
inline constexpr double kBadgeGap = 20;

}  // namespace tandrel
