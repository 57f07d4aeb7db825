// Handlers of the messages of a round: the banker call, the betting, the deal and the shown hands. Each sets the
// round variables, shows or hides the controls of its step and starts the turn countdown.
#pragma once

#include "wire/banker_messages.h"
#include "wire/bet_messages.h"
#include "wire/hand_messages.h"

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

// Asks a seat to call the banker (the round's first ask starts the round) or names the banker. Any other step is
// ignored.
void BankerCall(ProgramHost& host, TableView& view, TableState& table, PickState& pick, ReconnectState& reconnect,
                Timer& TimerDcard, Timer& TimerShuffle, const banker_call::Message& message);
// The bet limits of the round; the non-bankers get the bet controls.
void BettingOpen(TableView& view, TableState& table, const betting_open::Message& message);
// A seat's bet, shown beside it.
void BetPlaced(TableView& view, TableState& table, const bet::Message& message);
// The own five cards, dealt with the dealing animation; returns after the deal's 6 s wait.
void DealHand(ProgramHost& host, TableView& view, TableState& table, DealState& deal, PickState& pick,
              Transport& transport, Timer& TimerDcard, Waits& waits, const deal_hand::Message& message);
// A seat's cards face up, its bull grouped apart and its hand-type badge under them.
void HandShown(ProgramHost& host, TableView& view, TableState& table, DealState& deal, TableSounds& sounds,
               Timer& TimerDcard, Waits& waits, const hand_shown::Message& message);

// Puts the banker mark beside the banker's position and shows it.
void ShowBankerMark(TableView& view, int position);

}  // namespace tandrel
