// Ending the program. After it every handler returns at once (the real platform never comes back).
#pragma once

namespace tandrel {

class Client;

void EndProgram(Client& client);
// Restores the lobby (when it can) and ends: the answer to any error while starting or handling a frame.
void AbandonTable(Client& client);

}  // namespace tandrel
