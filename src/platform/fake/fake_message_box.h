// A message box that returns at once, as if OK were pressed, and remembers what it showed. A test may give it
// something to run while it is open (a real box runs other events until it is dismissed).
#pragma once

#include <functional>
#include <string>
#include <utility>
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

    void Show(const std::u16string& text, const std::u16string& title) override {
        shown_.push_back({text, title});
        // A copy, because what runs may replace it.
        if (auto whileOpen = whileOpen_) whileOpen();
    }

    const std::vector<Shown>& ShownBoxes() const { return shown_; }
    void SetWhileOpen(std::function<void()> whileOpen) { whileOpen_ = std::move(whileOpen); }

  private:
    std::vector<Shown> shown_;
    std::function<void()> whileOpen_;
};

}  // namespace tandrel
