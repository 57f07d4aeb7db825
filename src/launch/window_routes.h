// The handlers of the controls of the windows over the table: the exit dialog, the message window, the history
// board, the chat history, the phrase window, the sound settings and the prompt.
#pragma once

#include "launch/handler_table.h"
#include "view/item_model.h"
#include "view/table_view.h"

namespace tandrel {

void BindWindowRoutes(HandlerTable<ItemEvent>& mouse, TableView& view);

}  // namespace tandrel
