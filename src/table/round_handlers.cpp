/*
 * Gives each handler an empty body: a call returns at once, reads neither the client nor the
 * frame, and leaves all state as it was.
 */
#include "table/round_handlers.h"

namespace tandrel {

void DealHand(Client&, const Frame&) {}
void BettingOpen(Client&, const Frame&) {}
void BankerCall(Client&, const Frame&) {}
void BetPlaced(Client&, const Frame&) {}
void HandShown(Client&, const Frame&) {}
void SettleRound(Client&, const Frame&) {}
void SeatStatus(Client&, const Frame&) {}
void SeatInfo(Client&, const Frame&) {}
void PlayerLeft(Client&, const Frame&) {}
void PlayerReady(Client&, const Frame&) {}
void ChatLineReceived(Client&, const Frame&) {}

}  // namespace tandrel
