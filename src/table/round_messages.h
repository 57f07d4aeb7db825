// Handlers of the messages of a round: the banker call, the betting, the deal and the shown hands. Each sets the
// round variables, shows or hides the controls of its step and starts the turn countdown.
#pragma once

#include "wire/frame.h"

namespace tandrel {

struct TableContext;

// Asks a seat to call the banker (byte 11 = 0; the round's first ask starts the round) or names the banker
// (byte 11 = 1). Any other byte 11 is ignored.
void BankerCall(TableContext& client, const Frame& frame);
// The bet limits of the round; the non-bankers get the bet controls.
void BettingOpen(TableContext& client, const Frame& frame);
// A seat's bet, shown beside it.
void BetPlaced(TableContext& client, const Frame& frame);
// The own five cards, dealt with the dealing animation; returns after the deal's 6 s wait.
void DealHand(TableContext& client, const Frame& frame);
// A seat's cards face up, its bull grouped apart and its hand-type badge under them.
void HandShown(TableContext& client, const Frame& frame);

// Puts the banker mark beside the banker's position and shows it.
void ShowBankerMark(TableContext& client, int position);

}  // namespace tandrel
