/*
 * Keeps a message list at a single entry and rewrites that entry for each new line.
 */
#include "table/system_lines.h"

#include "launch/client.h"
#include "view/table_controls.h"

namespace tandrel {

void ClearSystemLine(Client& client, int list) {
    client.MainForm.ClearEntries(Control(client.MainForm, "Sysmsg", list));
}

void ShowSystemLine(Client& client, int list, std::initializer_list<std::u16string_view> pieces) {
    Item& lines = Control(client.MainForm, "Sysmsg", list);
    // A list with no entry or several is rebuilt with one empty entry, so front() below is valid;
    // otherwise the existing string is reused.
    if (lines.entries.size() != 1) {
        client.MainForm.ClearEntries(lines);
        client.MainForm.AddEntry(lines, u"");
    }
    std::u16string& line = lines.entries.front();
    line.clear();
    for (std::u16string_view piece : pieces) line.append(piece);
    client.MainForm.Touch();
}

}  // namespace tandrel
