// Handlers of the seating, round, settlement and chat messages.
#pragma once

#include "net/frame.h"

namespace tandrel {

class Client;

// The handlers share one signature, so one function pointer type fits them all. Several names also
// exist as overloads that take a decoded message, such as BankerCall in round_messages.h; the
// argument list decides which is called.
void DealHand(Client& client, const Frame& frame);
void BettingOpen(Client& client, const Frame& frame);
void BankerCall(Client& client, const Frame& frame);
void BetPlaced(Client& client, const Frame& frame);
void HandShown(Client& client, const Frame& frame);
void SettleRound(Client& client, const Frame& frame);
void SeatStatus(Client& client, const Frame& frame);
void SeatInfo(Client& client, const Frame& frame);
void PlayerLeft(Client& client, const Frame& frame);
void PlayerReady(Client& client, const Frame& frame);
void ChatLineReceived(Client& client, const Frame& frame);

}  // namespace tandrel
