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
    void OnTextChanged(const std::string& form, const std::string& name) override {
        textChanges.push_back(form + "." + name);
    }

    // The events as "name:action" lines, in order; the form itself shows as "-".
    std::vector<std::string> Lines() const {
        static const char* const kActions[] = {"Down", "Up", "Click", "DoubleClick", "Move", "Leave", "Scroll"};
        std::vector<std::string> lines;
        for (const ItemEvent& event : events) {
            lines.push_back((event.name.empty() ? "-" : event.name) + ":" + kActions[static_cast<int>(event.action)]);
        }
        return lines;
    }

    std::vector<ItemEvent> events;
    std::vector<KeyEvent> keys;
    std::vector<std::string> textChanges;
};

}  // namespace tandrel
