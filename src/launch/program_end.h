// Ending the program. After it every handler returns at once (the real platform never comes back).
#pragma once

namespace tandrel {

class Client;

// The process's exit status: 0 after a normal end, otherwise why the client refused to start.
inline constexpr int kExitNormal = 0;
inline constexpr int kExitStartFailed = 1;
inline constexpr int kExitBadLaunchLine = 2;
inline constexpr int kExitNotFromLobby = 3;
inline constexpr int kExitAlreadyRunning = 4;

void EndProgram(Client& client, int exitStatus = kExitNormal);
// Restores the lobby (when it can) and ends: the answer to any error while starting or handling a frame.
void AbandonTable(Client& client, int exitStatus = kExitNormal);

}  // namespace tandrel
