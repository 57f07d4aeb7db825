// The routing of the player's mouse and key events to their handlers.
#pragma once

#include <string>

#include "view/item_model.h"

namespace tandrel {

class Client;

void RouteItemEvent(Client& client, const ItemEvent& event);
void RouteKey(Client& client, const KeyEvent& event);
void RouteTextChange(Client& client, const std::string& form, const std::string& name);

}  // namespace tandrel
