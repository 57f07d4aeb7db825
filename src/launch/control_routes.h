// The handlers that kinds of control share: a button that answers a click, and a list box that selects the entry
// pressed before its own handler reads the selection.
#pragma once

#include <functional>

#include "launch/handler_table.h"
#include "view/item_model.h"

namespace tandrel {

using MouseHandler = HandlerTable<ItemEvent>::Handler;

// A handler that does `action` on a click with any button and ignores every other event.
MouseHandler OnClick(std::function<void(Client& client)> action);

// Binds a list box of `form`. A left press on it selects the entry under the mouse, as the window system's list box
// does, and then `then`, where there is one, has the event.
void BindList(HandlerTable<ItemEvent>& mouse, Form& form, Item& list, MouseHandler then = {});

}  // namespace tandrel
