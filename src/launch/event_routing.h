// The routing of the player's mouse, key and typing events to their handlers: one table per kind of event, from a
// control's handle (or a form's, for its bare surface) to its handler, bound once when the client is made.
#pragma once

#include "launch/handler_table.h"
#include "view/item_model.h"
#include "view/table_view.h"

namespace tandrel {

struct EventRoutes {
    HandlerTable<ItemEvent> mouse;
    HandlerTable<KeyEvent> keys;
    HandlerTable<TextChangeEvent> texts;
};

// The handlers of every control of the table's windows.
EventRoutes BindEventRoutes(TableView& view);

}  // namespace tandrel
