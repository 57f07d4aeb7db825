// The row of command buttons AnNiu(0..8): send, chat, start/continue, settings, hide, record, history, rules,
// exit.
#pragma once

namespace tandrel {

class Client;

struct ActionButtonState {
    bool ButtonHover[9] = {};
};

void AnNiuClick(Client& client, int index);

}  // namespace tandrel
