// A message box that returns at once, as if OK were pressed, and remembers what it showed.
#pragma once

#include <string>
#include <vector>

#include "platform/ports/message_box.h"

namespace tandrel {

class FakeMessageBox final : public MessageBox {
  public:
    struct Shown {
        std::u16string text;
        std::u16string title;
        bool operator==(const Shown&) const = default;
    };

    void Show(const std::u16string& text, const std::u16string& title) override { shown_.push_back({text, title}); }

    const std::vector<Shown>& ShownBoxes() const { return shown_; }

  private:
    std::vector<Shown> shown_;
};

}  // namespace tandrel
