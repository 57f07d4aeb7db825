/*
 * Routes a received frame by its type byte. The two kept bytes are stored first, then the handler
 * is looked up and run behind an exception barrier, so a failing handler ends the table instead of
 * unwinding into the caller. A new incoming type needs a case in HandlerOf and nothing else here.
 */
#include "table/dispatch.h"

#include <exception>

#include "chat/received_chat.h"
#include "table/login_answers.h"
#include "table/round_messages.h"
#include "table/seating.h"
#include "table/settlement.h"
#include "view/table_context.h"

namespace tandrel {

void DispatchFrame(TableContext& client, const Frame& frame) {
    const std::uint8_t type = frame[offset::kType];
    // The kept pair goes back to the server in every frame we queue; the re-login answer does not renew it.
    if (type != msg::kReconnectAnswer) {
        // Stored before the handler runs, so frames queued by the handler already use the new
        // pair. Frames of ignored types renew it too.
        client.net.KeptPair = {frame[offset::kKeptPair], frame[offset::kKeptPair + 1]};
    }
    if (FrameHandler handler = HandlerOf(type)) RunHandler(client, frame, handler);
}

FrameHandler HandlerOf(std::uint8_t type) {
    switch (type) {
        case msg::kDealHand:
            return DealHand;
        case msg::kBettingOpen:
            return BettingOpen;
        case msg::kBankerCall:
            return BankerCall;
        case msg::kBet:
            return BetPlaced;
        case msg::kHandShown:
            return HandShown;
        case msg::kRoundResult:
            return SettleRound;
        case msg::kSeatStatus:
            return SeatStatus;
        case msg::kLogin:
            return LoginAnswer;
        case msg::kChatLine:
            return ChatLineReceived;
        case msg::kSeatInfo:
            return SeatInfo;
        case msg::kPlayerLeft:
            return PlayerLeft;
        case msg::kServerNotice:
            return ServerNotice;
        case msg::kPlayerReady:
            return PlayerReady;
        case msg::kReconnectAnswer:
            return ReconnectAnswer;
        default:
            return nullptr;
    }
}

void RunHandler(TableContext& client, const Frame& frame, FrameHandler handler) {
    try {
        handler(client, frame);
    } catch (const std::exception&) {
        // A handler may have ended the table before it threw; Ended keeps it from being abandoned
        // a second time.
        if (!client.Ended) client.host.AbandonTable();
    }
}

}  // namespace tandrel
