#include "view/system_lines.h"

#include "view/table_context.h"
#include "view/table_controls.h"

namespace tandrel {

void ClearSystemLine(TableContext& client, int list) {
    client.view.MainForm.ClearEntries(client.view.ui.main.Sysmsg[list]);
}

void ShowSystemLine(TableContext& client, int list, std::initializer_list<std::u16string_view> pieces) {
    Item& lines = client.view.ui.main.Sysmsg[list];
    if (lines.entries.size() != 1) {
        client.view.MainForm.ClearEntries(lines);
        client.view.MainForm.AddEntry(lines, u"");
    }
    std::u16string& line = lines.entries.front();
    line.clear();
    for (std::u16string_view piece : pieces) line.append(piece);
    client.view.MainForm.Touch();
}

}  // namespace tandrel
