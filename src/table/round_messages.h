// Handlers of the messages of a round: the banker call, the betting, the deal and the shown hands. Each sets the
// round variables, shows or hides the controls of its step and starts the turn countdown.
#pragma once

#include "wire/frame.h"

namespace tandrel {

struct DealState;
struct PickState;
class ProgramHost;
struct ReconnectState;
struct TableSounds;
struct TableState;
struct TableView;
class Timer;
struct Transport;
class Waits;

// Asks a seat to call the banker (byte 11 = 0; the round's first ask starts the round) or names the banker
// (byte 11 = 1). Any other byte 11 is ignored.
void BankerCall(ProgramHost& host, TableView& view, TableState& table, PickState& pick, ReconnectState& reconnect,
                Timer& TimerDcard, Timer& TimerShuffle, const Frame& frame);
// The bet limits of the round; the non-bankers get the bet controls.
void BettingOpen(TableView& view, TableState& table, const Frame& frame);
// A seat's bet, shown beside it.
void BetPlaced(TableView& view, TableState& table, const Frame& frame);
// The own five cards, dealt with the dealing animation; returns after the deal's 6 s wait.
void DealHand(ProgramHost& host, TableView& view, TableState& table, DealState& deal, PickState& pick,
              Transport& transport, Timer& TimerDcard, Waits& waits, const Frame& frame);
// A seat's cards face up, its bull grouped apart and its hand-type badge under them.
void HandShown(ProgramHost& host, TableView& view, TableState& table, DealState& deal, TableSounds& sounds,
               Timer& TimerDcard, Waits& waits, const Frame& frame);

// Puts the banker mark beside the banker's position and shows it.
void ShowBankerMark(TableView& view, int position);

}  // namespace tandrel
