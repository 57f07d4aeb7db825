// Leaving the table: the exit dialog, the message window, the full reset back to the lobby, and the main
// window's unload.
#pragma once

#include <string>
#include <string_view>

namespace tandrel {

class Client;

void ReturnToLobby(Client& client);

// The exit dialog frmExit.
void ShowExitDialog(Client& client);
void ExitConfirmed(Client& client);  // pbCloseMe
void ExitCancelled(Client& client);  // pbCancel

// The message window frmOtherExit: its text, and showing it topmost and centred on the table.
void ShowMessageWindow(Client& client, std::u16string_view text);
std::u16string& MessageWindowText(Client& client);
void OpenMessageWindow(Client& client);
void MessageWindowOk(Client& client);      // imgOK
void MessageWindowCancel(Client& client);  // imgCancel

void UnloadMainWindow(Client& client);

}  // namespace tandrel
