// The link with the lobby's main window, found by its exact title at every use. Every operation does nothing
// while the title, trimmed, is empty.
#pragma once

#include <cstdint>

namespace tandrel {

class Client;

// Message numbers exchanged with the lobby, named as the window system names them.
namespace lobbymsg {
inline constexpr std::uint32_t kEndSession = 22;     // to the lobby: still connecting; from it: connect again
inline constexpr std::uint32_t kClear = 771;         // to the lobby: login going out; from it: leave if you can
inline constexpr std::uint32_t kUser = 1024;         // to the lobby: no round / table left; from it: leave
inline constexpr std::uint32_t kRoundActive = 1125;  // to the lobby: a round is on; from it: is a round on?
inline constexpr std::uint32_t kLoginOut = 1126;     // to the lobby: the login awaits its answer
}  // namespace lobbymsg

// True when the trimmed lobby title is not empty and a window with that exact title exists.
bool LobbyWindowExists(Client& client);
// Restores (minimises) the lobby and waits until it has; ends the program when the lobby is gone.
void RestoreLobby(Client& client);
void MinimiseLobby(Client& client);
// Posts `message` with both parameters 0 when the lobby exists; nothing otherwise.
void NotifyLobby(Client& client, std::uint32_t message);
bool LobbyTitleEmpty(const Client& client);

}  // namespace tandrel
