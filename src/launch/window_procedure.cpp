#include "launch/window_procedure.h"

#include "launch/client.h"
#include "launch/leaving.h"
#include "launch/lobby.h"
#include "net/connection_start.h"
#include "net/pump.h"
#include "platform/ports/lobby_link.h"
#include "view/table_controls.h"

namespace tandrel {

namespace {

// The lobby asks whether a round is on.
void AnswerRoundQuery(Client& c) {
    if (!LobbyWindowExists(c)) return;
    NotifyLobby(c, c.table.RoundActive ? lobbymsg::kRoundActive : lobbymsg::kUser);
}

// Leaves the table for the lobby: the leave frame when still connected, the full reset, which minimises the table,
// and the lobby's window brought back, since the seated table had minimised it and nothing else would restore it.
void LeaveForLobby(Client& c) {
    if (c.ports.socket.State() == kSocketConnected) {
        c.transport.pump.WatchConnection = false;
        c.transport.pump.WatchTick = 0;
        LeaveTable(c.view, c.table, c.transport, *c.TimerShuffle, c.ports.waits);
        if (c.Ended()) return;
    }
    ReturnToLobby(c);
    if (c.Ended()) return;
    RestoreLobby(c);
}

// The lobby wants the table back: refused while the login awaits its answer or a round is on.
void AnswerLeaveRequest(Client& c) {
    if (!LobbyWindowExists(c)) return;
    if (c.table.LoginSent) {
        NotifyLobby(c, lobbymsg::kLoginOut);
    } else if (c.table.RoundActive) {
        NotifyLobby(c, lobbymsg::kRoundActive);
    } else {
        LeaveForLobby(c);
        if (c.Ended()) return;
        NotifyLobby(c, lobbymsg::kUser);
    }
}

// The lobby sends the player to the table again; the login frame goes out as it stands.
void ReconnectForLobby(Client& c) {
    c.transport.net.GameDataMode = true;
    StartConnection(c.transport, c.proxy, c.launch, c.ports.clock);
    if (c.Ended()) return;
    c.table.ContinueLocked = false;
    c.view.MainForm.SetPicture(c.view.ui.main.AnNiu[kContinueButton], c.view.pictureIds.ButtonPicId[kStartPicture]);
    c.view.MainForm.SetVisible(c.view.ui.main.Time_Img, false);
    c.view.MainForm.SetVisible(c.view.ui.main.Number, false);
}

}  // namespace

std::int32_t WindowProcedure(Client& c, const WindowMessage& message) {
    switch (message.message) {
        case lobbymsg::kRoundActive:
            AnswerRoundQuery(c);
            break;
        case lobbymsg::kClear:
            AnswerLeaveRequest(c);
            break;
        case lobbymsg::kUser:
            LeaveForLobby(c);
            break;
        case lobbymsg::kEndSession:
            ReconnectForLobby(c);
            break;
        default:
            break;
    }
    return 0;
}

}  // namespace tandrel
