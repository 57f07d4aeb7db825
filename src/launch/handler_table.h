// A table from the controls of the table's windows to the handlers of their events, filled once from the typed
// control handles when the client is made. The shell names the item an event fell on by its handle, so choosing
// the handler is one look-up, and a control's handler is bound where its handle is named: a control renamed or
// taken away no longer compiles there.
#pragma once

#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "view/form.h"

namespace tandrel {

class Client;

// Event is one of the shell's events: it names its form and, where it fell on one, its item.
template <typename Event>
class HandlerTable {
public:
    using Handler = std::function<void(Client& client, const Event& event)>;

    // The handler of the events on one control. Binding a control twice is a programming error (thrown): one of
    // its handlers would go unheard.
    void Bind(const Item& control, Handler handler) { Add(controls_, &control, std::move(handler)); }
    // The handler of the events on a form's own surface, where they fall on no control.
    void BindSurface(const Form& form, Handler handler) { Add(surfaces_, &form, std::move(handler)); }

    // Hands the event to the handler of its control, or of its form's surface when it fell on none; an event
    // without a handler does nothing.
    void Route(Client& client, const Event& event) const {
        const Handler* handler = event.item != nullptr ? Find(controls_, event.item) : Find(surfaces_, event.form);
        if (handler != nullptr) (*handler)(client, event);
    }

private:
    template <typename Key>
    static void Add(std::unordered_map<const Key*, Handler>& table, const Key* key, Handler handler) {
        if (!table.emplace(key, std::move(handler)).second) throw std::logic_error("a control bound twice");
    }
    template <typename Key>
    static const Handler* Find(const std::unordered_map<const Key*, Handler>& table, const Key* key) {
        const auto found = table.find(key);
        return found == table.end() ? nullptr : &found->second;
    }

    std::unordered_map<const Item*, Handler> controls_;
    std::unordered_map<const Form*, Handler> surfaces_;
};

}  // namespace tandrel
