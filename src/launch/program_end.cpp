#include "launch/program_end.h"

#include "launch/client.h"
#include "launch/lobby.h"

namespace tandrel {

void EndProgram(Client& c, int exitStatus) {
    if (c.Ended()) return;
    c.EndRequested = true;
    c.ports.desktop.EndProgram(exitStatus);
}

void AbandonTable(Client& c, int exitStatus) {
    // Without a lobby to restore the client ends all the same, and still says why.
    if (LobbyWindowExists(c)) RestoreLobby(c);
    if (!c.Ended()) EndProgram(c, exitStatus);
}

}  // namespace tandrel
