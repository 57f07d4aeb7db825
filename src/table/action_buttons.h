// The row of command buttons AnNiu(0..8): send, chat, start/continue, settings, hide, record, history, rules,
// exit.
#pragma once

namespace tandrel {

struct TableContext;

void AnNiuClick(TableContext& client, int index);

}  // namespace tandrel
