// The link with the lobby's main window, found by its exact title at every use. Every operation does nothing
// while the title, trimmed, is empty.
#pragma once

#include <cstdint>

namespace tandrel {

class Client;

// True when the trimmed lobby title is not empty and a window with that exact title exists.
bool LobbyWindowExists(Client& client);
// Restores (minimises) the lobby and waits until it has; ends the program when the lobby is gone.
void RestoreLobby(Client& client);
void MinimiseLobby(Client& client);
// Posts `message` with both parameters 0 when the lobby exists; nothing otherwise.
void NotifyLobby(Client& client, std::uint32_t message);
bool LobbyTitleEmpty(const Client& client);

}  // namespace tandrel
