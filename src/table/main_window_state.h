// The table window minimised or restored, whoever did it: the player through the frame button or the task bar, the
// window manager, or the program. A table that comes up goes in front, sends the lobby down, and takes back the
// countdowns that the hide key had handed to the client.
#pragma once

#include "view/table_context.h"

namespace tandrel {

void MainWindowStateChanged(TableContext& c, bool minimized);

}  // namespace tandrel
