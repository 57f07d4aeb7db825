// The two one-line message lists at the foot of the table; each shows only its latest line.
#pragma once

#include <initializer_list>
#include <string_view>

namespace tandrel {

struct TableView;

void ClearSystemLine(TableView& view, int list);
// Clears the list and adds the line made of `pieces`. The list's one entry is rewritten in place, so showing a
// line allocates nothing once the entry has held a line as long.
void ShowSystemLine(TableView& view, int list, std::initializer_list<std::u16string_view> pieces);
inline void ShowSystemLine(TableView& view, int list, std::u16string_view line) { ShowSystemLine(view, list, {line}); }

}  // namespace tandrel
