// The controls of every window of the table, created once with the client, and the routing of the player's
// mouse and key events to their handlers.
#pragma once

#include <string>

#include "view/item_model.h"

namespace tandrel {

class Client;

void CreateTableControls(Client& client);
void RouteItemEvent(Client& client, const ItemEvent& event);
void RouteKey(Client& client, const KeyEvent& event);

// A control that the table set-up created; asking for one it did not create is a programming error (thrown).
Item& Control(Form& form, const std::string& name, int index = -1);

}  // namespace tandrel
