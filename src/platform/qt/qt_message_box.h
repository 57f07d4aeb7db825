// The message box port on Qt: a modal box with an OK button, its text shown as plain text. With
// TANDREL_HEADLESS=1 in the environment it writes "messagebox: <title>: <text>" and a newline (UTF-8) to
// standard error instead and returns at once, as if OK had been pressed.
#pragma once

#include "platform/ports/message_box.h"

namespace tandrel {

class QtMessageBox : public MessageBox {
public:
    void Show(const std::u16string& text, const std::u16string& title) override;
};

}  // namespace tandrel
