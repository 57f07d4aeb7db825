/*
 * Takes a received frame to the one handler of its type. DispatchFrame first saves the pair of
 * bytes the server expects back, then RunHandlerOf picks the case, reads the typed message and
 * calls the handler with the parts it works on. Reading and handling both run inside RunHandler,
 * so a frame that fails to read ends the same way as a handler that fails: the table is abandoned.
 */
#include "launch/frame_dispatch.h"

#include <exception>

#include "chat/received_chat.h"
#include "launch/client.h"
#include "state/program_host.h"
#include "table/login_answers.h"
#include "table/round_messages.h"
#include "table/seating.h"
#include "table/settlement.h"
#include "wire/banker_messages.h"
#include "wire/bet_messages.h"
#include "wire/chat_message.h"
#include "wire/hand_messages.h"
#include "wire/round_result_message.h"
#include "wire/seat_info_message.h"
#include "wire/seating_messages.h"
#include "wire/session_messages.h"

namespace tandrel {

namespace {

void RunHandlerOf(Client& c, const Frame& frame) {
    // Each handler gets the message read once from the frame; the read runs inside RunHandler with the handler.
    switch (TypeOf(frame)) {
        case msg::kDealHand:
            // The lambdas capture `c` and `frame` by reference. That holds because RunHandler
            // calls them before it returns; kept for later, they could outlive the frame.
            return RunHandler(c, [&] {
                // Where `c` itself is passed first, it serves as the ProgramHost through which a
                // handler reaches back up to the program; the other cases hand over parts only.
                DealHand(c, c.view, c.table, c.deal, c.pick, c.transport, *c.TimerDcard, c.ports.waits,
                         deal_hand::Read(frame));
            });
        case msg::kBettingOpen:
            return RunHandler(c, [&] { BettingOpen(c.view, c.table, betting_open::Read(frame)); });
        case msg::kBankerCall:
            return RunHandler(c, [&] {
                BankerCall(c, c.view, c.table, c.pick, c.reconnect, *c.TimerDcard, *c.TimerShuffle,
                           banker_call::Read(frame));
            });
        case msg::kBetPlaced:
            return RunHandler(c, [&] { BetPlaced(c.view, c.table, bet::Read(frame)); });
        case msg::kHandShown:
            return RunHandler(c, [&] {
                HandShown(c, c.view, c.table, c.deal, c.sounds, *c.TimerDcard, c.ports.waits, hand_shown::Read(frame));
            });
        case msg::kRoundResult:
            return RunHandler(c, [&] {
                SettleRound(c.view, c.table, c.sounds, c.launch, c.gbk, c.ports.desktop, c.ports.history,
                            round_result::Read(frame));
            });
        case msg::kSeatStatus:
            return RunHandler(c, [&] {
                SeatStatus(c, c.view, c.table, c.deal, c.transport, *c.TimerShuffle, c.launch, c.ports.waits,
                           c.ports.messageBox, c.ports.webPanes, seat_status::Read(frame));
            });
        case msg::kLoginAnswer:
            return RunHandler(c, [&] {
                LoginAnswer(c, c.view, c.table, c.transport, c.settings, c.ports.webPanes, login_answer::Read(frame));
            });
        case msg::kChatLine:
            return RunHandler(c, [&] {
                ChatLineReceived(c.view, c.table, c.transport, c.sounds, c.chat, c.resourcePaths, c.gbk,
                                 c.ports.desktop, chat_line::Read(frame));
            });
        case msg::kSeatInfo:
            return RunHandler(c, [&] {
                SeatInfo(c, c.view, c.table, c.reconnect, *c.TimerDcard, *c.TimerShuffle, c.gbk,
                         seat_info::Read(frame));
            });
        case msg::kPlayerLeft:
            return RunHandler(c, [&] {
                PlayerLeft(c, c.view, c.table, c.transport, *c.TimerShuffle, c.launch, c.ports.clock,
                           c.ports.messageBox, player_left::Read(frame));
            });
        case msg::kServerNotice:
            return RunHandler(c, [&] {
                ServerNotice(c.view, c.table, c.transport, c.gbk, c.ports.waits, server_notice::Read(frame));
            });
        case msg::kPlayerReady:
            return RunHandler(
                c, [&] { PlayerReady(c.view, c.table, c.reconnect, *c.TimerDcard, player_ready::Read(frame)); });
        case msg::kReconnectAnswer:
            return RunHandler(
                c, [&] { ReconnectAnswer(c, c.view, c.table, c.ports.messageBox, reconnect_answer::Read(frame)); });
        // A type without a handler is dropped without an error, though DispatchFrame has already
        // kept its pair.
        default:
            return;
    }
}

}  // namespace

void DispatchFrame(Client& client, const Frame& frame) {
    // The kept pair goes back to the server in every frame we queue; the re-login answer does not renew it.
    if (TypeOf(frame) != msg::kReconnectAnswer) client.transport.net.KeptPair = KeptPairBytes(frame);
    // Runs after the pair is kept, since a handler may queue frames of its own and those have to
    // carry the pair that came with this frame.
    RunHandlerOf(client, frame);
}

// Has to list exactly the cases of RunHandlerOf. A type listed only here would be reported as
// handled and then dropped by the default there; one listed only there would be reported as having
// no handler.
bool HandlesType(std::uint8_t type) {
    switch (type) {
        case msg::kDealHand:
        case msg::kBettingOpen:
        case msg::kBankerCall:
        case msg::kBetPlaced:
        case msg::kHandShown:
        case msg::kRoundResult:
        case msg::kSeatStatus:
        case msg::kLoginAnswer:
        case msg::kChatLine:
        case msg::kSeatInfo:
        case msg::kPlayerLeft:
        case msg::kServerNotice:
        case msg::kPlayerReady:
        case msg::kReconnectAnswer:
            return true;
        default:
            return false;
    }
}

// The handler runs at once, on the caller's stack. Since a caught exception goes no further, the
// caller learns of the failure only through Ended(), not through a result.
void RunHandler(ProgramHost& host, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception&) {
        // A handler may have ended the program before it threw, and then the table must not be
        // abandoned on top of that. Whatever the handler changed before the throw stays changed,
        // as nothing is rolled back, so play does not go on from that state.
        if (!host.Ended()) host.AbandonTable();
    }
}

}  // namespace tandrel
