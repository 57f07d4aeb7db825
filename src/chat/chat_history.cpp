#include "chat/chat_history.h"

#include "view/table_context.h"
#include "view/table_controls.h"

namespace tandrel {

namespace {

constexpr int kAltKey = 18;
constexpr int kCKey = 67;

}  // namespace

void AddHistoryLine(TableContext& c, const std::u16string& line) {
    Form& talk = c.view.ui.Talk.form;
    Item& list = c.view.ui.Talk.Text1;
    talk.AddEntry(list, line);
    list.topIndex = static_cast<int>(list.entries.size()) - 1;
    talk.Touch();
}

void PlaceChatWindow(TableContext& c, Form& window, float scale) {
    const Form& main = c.view.MainForm;
    window.topmost = true;
    const double tableLeft = main.left + main.surfaceLeft * kTwipsPerPixel;
    const double tableTop = main.top + main.surfaceTop * kTwipsPerPixel;
    double top = tableTop + 0.66 * main.SurfacePixelHeight() * kTwipsPerPixel;
    double left = tableLeft + 0.3 * main.SurfacePixelWidth() * kTwipsPerPixel;
    if (scale < 1) {
        top = tableTop + 0.6 * main.height;
        left = tableLeft + 0.22 * main.width;
    }
    window.Place(static_cast<int>(left), static_cast<int>(top), window.width, window.height);
}

void ShowChatHistory(TableContext& c) {
    Form& talk = c.view.ui.Talk.form;
    if (talk.visible) {
        talk.Hide();
        return;
    }
    talk.Show();
    PlaceChatWindow(c, talk, c.view.ScaleY);
}

void HistoryKeyDown(TableContext& c, int key) {
    ActionButtonState& b = c.buttons;
    if (key == kAltKey) {
        b.AltSeen = true;
    } else if (key == kCKey) {
        b.CSeen = true;
    } else {
        b.AltSeen = false;
        b.CSeen = false;
    }
    if (!b.AltSeen || !b.CSeen) return;
    b.AltSeen = false;
    b.CSeen = false;
    c.view.ui.Talk.form.Hide();
}

}  // namespace tandrel
