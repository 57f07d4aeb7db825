// Getting back to the table after a lost connection.
#pragma once

namespace tandrel {

class Client;

// Started by the connection watch when a logged-in connection is lost.
void StartReconnection(Client& client);

}  // namespace tandrel
