// The keys that play the table (view/play_keys.h), routed as the mouse would act: each key reaches the mouse
// handler of its control with the click, or for the bet slider the press, that a player's mouse would make there,
// and only while the mouse could make it, with the control shown and enabled on a shown window. A key for a
// decision that is not open therefore does nothing, as its hidden or disabled button would.
#pragma once

#include <functional>
#include <unordered_map>

#include "view/table_view.h"

namespace tandrel {

class Client;

// From a key to what it does; a key without a handler does nothing.
class KeyTable {
public:
    using Handler = std::function<void(Client& client)>;

    // Binding a key twice is a programming error (thrown): one of its handlers would go unheard.
    void Bind(int key, Handler handler);
    void Press(Client& client, int key) const;

private:
    std::unordered_map<int, Handler> handlers_;
};

void BindPlayKeys(KeyTable& keys, TableView& view);

}  // namespace tandrel
