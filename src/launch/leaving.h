// Leaving the table: the exit dialog, the message window, the full reset back to the lobby, and the main
// window's unload.
#pragma once

#include <string>
#include <string_view>

namespace tandrel {

class Client;

void ReturnToLobby(Client& client);

// The exit dialog frmExit.
void ExitConfirmed(Client& client);  // pbCloseMe
void ExitCancelled(Client& client);  // pbCancel

// The message window frmOtherExit.
void MessageWindowOk(Client& client);      // imgOK
void MessageWindowCancel(Client& client);  // imgCancel

void UnloadMainWindow(Client& client);

// The desktop session ends (or Ctrl-C in a terminal): leave as the exit dialog's confirm does, then end.
void SessionEnding(Client& client);

}  // namespace tandrel
