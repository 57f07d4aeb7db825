#include "table/system_lines.h"

#include "launch/client.h"
#include "view/table_controls.h"

namespace tandrel {

void ClearSystemLine(Client& client, int list) {
    client.MainForm.ClearEntries(Control(client.MainForm, "Sysmsg", list));
}

void ShowSystemLine(Client& client, int list, const std::u16string& line) {
    Item& lines = Control(client.MainForm, "Sysmsg", list);
    client.MainForm.ClearEntries(lines);
    client.MainForm.AddEntry(lines, line);
}

}  // namespace tandrel
