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
    if (event.key == kHistoryWindowKey) {
        client.ports.history.ShowHistory();
        return;
    }
    TableKeyDown(client, client.view, client.table, client.buttons, client.soundSettings, client.launch, event.key);
}

// The chat box has the keyboard nearly always, so the table's keys (Esc, the hide key, Alt then C) work there too,
// after the box's own.
void ChatBoxKey(Client& client, const KeyEvent& event) {
    ChatKeyPress(client.view, client.table, client.transport, client.chat, client.launch, event.key);
    if (client.Ended()) return;
    TableKey(client, event);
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
    return routes;
}

}  // namespace tandrel
