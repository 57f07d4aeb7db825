#include "launch/program_end.h"

#include "launch/client.h"
#include "launch/lobby.h"

namespace tandrel {

void EndProgram(Client& c) {
    if (c.Ended) return;
    c.Ended = true;
    c.ports.desktop.EndProgram();
}

void AbandonTable(Client& c) {
    RestoreLobby(c);
    if (!c.Ended) EndProgram(c);
}

}  // namespace tandrel
