// The handlers of the main window's controls: the table surface and its bars, the command, choice and bet
// buttons, the bet slider, the own cards, the faces, the chat's buttons and the frame's drag strip.
#pragma once

#include "launch/handler_table.h"
#include "view/item_model.h"
#include "view/table_view.h"

namespace tandrel {

void BindMainFormRoutes(HandlerTable<ItemEvent>& mouse, TableView& view);

}  // namespace tandrel
