// The routing of the player's mouse, key and typing events to their handlers: one table per kind of event, from a
// control's handle (or a form's, for its bare surface) to its handler, and the keys that play the table, bound once
// when the client is made.
#pragma once

#include "launch/handler_table.h"
#include "launch/play_key_routes.h"
#include "view/item_model.h"
#include "view/table_view.h"

namespace tandrel {

struct EventRoutes {
    HandlerTable<ItemEvent> mouse;
    HandlerTable<KeyEvent> keys;
    HandlerTable<TextChangeEvent> texts;
    // The keys that play the table, on its surface and in the chat box alike.
    KeyTable playKeys;
};

// The handlers of every control of the table's windows.
EventRoutes BindEventRoutes(TableView& view);

}  // namespace tandrel
