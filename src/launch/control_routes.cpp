/*
 * Wraps control actions as mouse handlers for the routing table, filtering out the events that
 * each kind of control does not answer.
 */
#include "launch/control_routes.h"

#include <utility>

namespace tandrel {

namespace {

void SelectPressedEntry(Form& form, Item& list, const ItemEvent& event) {
    // A negative entry means that the press hit no entry, so the selection stays.
    if (event.entry < 0 || event.button != 1) return;
    if (event.action != MouseAction::Down && event.action != MouseAction::DoubleClick) return;
    // The list may have changed since the shell looked at it.
    if (event.entry >= static_cast<int>(list.entries.size())) return;
    form.SetSelected(list, event.entry);
}

}  // namespace

MouseHandler OnClick(std::function<void(Client& client)> action) {
    return [action = std::move(action)](Client& client, const ItemEvent& event) {
        if (event.action == MouseAction::Click) action(client);
    };
}

void BindList(HandlerTable<ItemEvent>& mouse, Form& form, Item& list, MouseHandler then) {
    // The form and list are captured by reference and must outlive the table; `then` also receives
    // events that selected nothing.
    mouse.Bind(list, [&form, &list, then = std::move(then)](Client& client, const ItemEvent& event) {
        SelectPressedEntry(form, list, event);
        if (then) then(client, event);
    });
}

}  // namespace tandrel
