// The table window minimised or restored, whoever did it: the player through the frame button or the task bar, the
// window manager, or the program. A table that comes up goes in front, sends the lobby down, and takes back the
// countdowns that the hide key had handed to the client.
#pragma once

namespace tandrel {

struct Chat;
class ProgramHost;
struct TableState;
struct TableView;

void MainWindowStateChanged(ProgramHost& host, TableView& view, TableState& table, Chat& chat, bool minimized);

}  // namespace tandrel
