#include "launch/lobby.h"

#include "launch/client.h"
#include "launch/launch_line.h"
#include "launch/program_end.h"

namespace tandrel {

namespace {

// Restore and minimise wait for the lobby to act; without a lobby to hand back to, the client has no purpose.
void CommandLobby(Client& c, std::int32_t command) {
    if (LobbyTitleEmpty(c)) return;
    if (!c.ports.lobby.FindWindow(c.launch.LobbyTitle)) {
        EndProgram(c);
        return;
    }
    c.ports.lobby.Send(c.launch.LobbyTitle, WindowMessage{kWmSysCommand, command, 0});
}

}  // namespace

bool LobbyTitleEmpty(const Client& c) { return TrimSpaces(c.launch.LobbyTitle).empty(); }

bool LobbyWindowExists(Client& c) { return !LobbyTitleEmpty(c) && c.ports.lobby.FindWindow(c.launch.LobbyTitle); }

void RestoreLobby(Client& c) { CommandLobby(c, kScRestore); }

void MinimiseLobby(Client& c) { CommandLobby(c, kScMinimize); }

void NotifyLobby(Client& c, std::uint32_t message) {
    if (LobbyWindowExists(c)) c.ports.lobby.Post(c.launch.LobbyTitle, WindowMessage{message, 0, 0});
}

}  // namespace tandrel
