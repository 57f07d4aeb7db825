#include "chat/chat_history.h"

#include "view/table_context.h"
#include "view/table_controls.h"

namespace tandrel {

void AddHistoryLine(TableContext& c, const std::u16string& line) {
    Form& talk = c.view.ui.Talk.form;
    Item& list = c.view.ui.Talk.Text1;
    talk.AddEntry(list, line);
    list.topIndex = static_cast<int>(list.entries.size()) - 1;
    talk.Touch();
}

void PlaceChatWindow(TableContext& c, Form& window, float scale, double smallTableLeft) {
    const Form& main = c.view.MainForm;
    window.topmost = true;
    const double tableLeft = main.SurfaceLeftTwips();
    const double tableTop = main.SurfaceTopTwips();
    double top = tableTop + 0.66 * main.SurfacePixelHeight() * kTwipsPerPixel;
    double left = tableLeft + 0.3 * main.SurfacePixelWidth() * kTwipsPerPixel;
    if (scale < 1) {
        top = tableTop + 0.6 * main.height;
        left = tableLeft + smallTableLeft * main.width;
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

bool FollowAltCChord(ActionButtonState& chord, int key) {
    if (key == kAltKey) {
        chord.AltSeen = true;
    } else if (key == kChatHistoryKey) {
        chord.CSeen = true;
    } else {
        chord.AltSeen = false;
        chord.CSeen = false;
    }
    if (!chord.AltSeen || !chord.CSeen) return false;
    chord.AltSeen = false;
    chord.CSeen = false;
    return true;
}

void HistoryKeyDown(TableContext& c, int key) {
    if (FollowAltCChord(c.buttons, key)) c.view.ui.Talk.form.Hide();
}

}  // namespace tandrel
