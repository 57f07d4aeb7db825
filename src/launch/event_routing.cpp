#include "launch/event_routing.h"

#include "chat/chat_history.h"
#include "chat/chat_input.h"
#include "launch/client.h"
#include "launch/main_form_routes.h"
#include "launch/window_routes.h"
#include "table/round_history_entry.h"
#include "table/table_keys.h"

namespace tandrel {

namespace {

void TableKey(Client& client, const KeyEvent& event) {
    TableKeyDown(client, client.view, client.table, client.buttons, client.soundSettings, client.launch, event.key);
    if (client.Ended()) return;
    client.routes.playKeys.Press(client, event.key);
}

// The chat box has the keyboard nearly always, so after the box's own keys (a typed character, its own F1) the
// table's Esc, Alt then C, F8 and the keys that play the table work there too.
void ChatBoxKey(Client& client, const KeyEvent& event) {
    if (event.typed) {
        ChatKeyPress(client.view, client.table, client.transport, client.chat, client.launch, event.key);
        if (client.Ended()) return;
    }
    ChatKeyDown(client, client.view, client.table, event.key);
    if (client.Ended()) return;
    SharedTableKeyDown(client.view, client.table, client.buttons, client.launch, event.key);
    client.routes.playKeys.Press(client, event.key);
}

void HistoryKey(Client& client, const KeyEvent& event) { HistoryKeyDown(client.view, client.buttons, event.key); }

void ChatBoxChange(Client& client, const TextChangeEvent&) { ChatChange(client.view, client.chat); }

}  // namespace

EventRoutes BindEventRoutes(TableView& view) {
    EventRoutes routes;
    BindMainFormRoutes(routes.mouse, view);
    BindWindowRoutes(routes.mouse, view);
    routes.keys.BindSurface(view.MainForm, TableKey);
    routes.keys.Bind(view.ui.main.Chat, ChatBoxKey);
    routes.keys.Bind(view.ui.Talk.Text1, HistoryKey);
    routes.texts.Bind(view.ui.main.Chat, ChatBoxChange);
    BindPlayKeys(routes.playKeys, view);
    // F8 opens the round history wherever the keys that play the table work.
    routes.playKeys.Bind(kHistoryWindowKey, [](Client& client) { client.ports.history.ShowHistory(); });
    return routes;
}

}  // namespace tandrel
