// Putting the table back into a known state between rounds, and tearing it down after the server expelled us.
#pragma once

namespace tandrel {

class Client;

void ResetTable(Client& client);
void ClearHands(Client& client);
void ClearHandsAndRings(Client& client);
void DropTable(Client& client);

}  // namespace tandrel
