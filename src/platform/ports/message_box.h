// A blocking OK box. Shown only for the few refusals the player must read before the program ends.
#pragma once

#include <string>

namespace tandrel {

class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void Show(const std::u16string& text, const std::u16string& title) = 0;
};

}  // namespace tandrel
