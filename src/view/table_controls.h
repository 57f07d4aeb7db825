// The controls of every window of the table, created once with the client.
#pragma once

#include <string>

#include "view/item_model.h"

namespace tandrel {

struct TableView;

// Every window of the table with its controls, as designed; the layout places and scales them at start-up.
void CreateTableControls(TableView& view);

// A control that the table set-up created; asking for one it did not create is a programming error (thrown).
Item& Control(Form& form, const std::string& name, int index = -1);

}  // namespace tandrel
