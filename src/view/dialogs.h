// The two small windows over the table: the exit dialog frmExit and the message window frmOtherExit; and the
// centring every window beside the table shares.
#pragma once

#include <string>
#include <string_view>

namespace tandrel {

class Form;
struct TableView;

// Places `window` centred over the table window.
void CentreOnMainWindow(const Form& main, Form& window);

// The exit dialog, centred on the table; its warning line only when `roundWarning` (a round is on and the
// player plays in it).
void ShowExitDialog(TableView& view, bool roundWarning);

// The message window: its text, and showing it topmost and centred on the table.
void ShowMessageWindow(TableView& view, std::u16string_view text);
std::u16string& MessageWindowText(TableView& view);
void OpenMessageWindow(TableView& view);

}  // namespace tandrel
