/*
 * Shows messages by rewriting a list's single entry directly and then calling Touch.
 */
#include "view/system_lines.h"

#include "view/table_controls.h"
#include "view/table_view.h"

namespace tandrel {

void ClearSystemLine(TableView& view, int list) { view.MainForm.ClearEntries(view.ui.main.Sysmsg[list]); }

void ShowSystemLine(TableView& view, int list, std::initializer_list<std::u16string_view> pieces) {
    Item& lines = view.ui.main.Sysmsg[list];
    if (lines.entries.size() != 1) {
        view.MainForm.ClearEntries(lines);
        view.MainForm.AddEntry(lines, u"");
    }
    std::u16string& line = lines.entries.front();
    // The old text goes before the pieces are read, so no piece may be a view into this entry.
    line.clear();
    for (std::u16string_view piece : pieces) line.append(piece);
    view.MainForm.Touch();
}

}  // namespace tandrel
