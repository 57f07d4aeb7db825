// An event sink that keeps what the shell hands it, for the shell tests to inspect.
#pragma once

#include <string>
#include <vector>

#include "view/item_model.h"

namespace tandrel {

class RecordingSink : public ItemEventSink {
public:
    void OnItemEvent(const ItemEvent& event) override { events.push_back(event); }
    void OnKey(const KeyEvent& event) override { keys.push_back(event); }
    void OnTextChanged(const TextChangeEvent& event) override { textChanges.push_back(event); }

    // The events as "name:action" lines, in order, by the names of the items they fell on; the form itself shows
    // as "-".
    std::vector<std::string> Lines() const {
        static const char* const kActions[] = {"Down", "Up", "Click", "DoubleClick", "Move", "Leave", "Scroll"};
        std::vector<std::string> lines;
        for (const ItemEvent& event : events) {
            lines.push_back((event.item == nullptr ? "-" : event.item->name) + ":" +
                            kActions[static_cast<int>(event.action)]);
        }
        return lines;
    }

    std::vector<ItemEvent> events;
    std::vector<KeyEvent> keys;
    std::vector<TextChangeEvent> textChanges;
};

}  // namespace tandrel
