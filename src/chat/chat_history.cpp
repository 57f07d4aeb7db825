/*
 * Keeps the history window's list scrolled to the newest line, places and hides the chat windows
 * over the table, and follows the key sequence that closes the history. The windows are reached
 * through TableView, and the sequence's progress lives in ActionButtonState between key events.
 */
#include "chat/chat_history.h"

#include "state/choice_state.h"
#include "view/form.h"
#include "view/table_controls.h"
#include "view/table_view.h"

namespace tandrel {

void AddHistoryLine(TableView& view, const std::u16string& line) {
    Form& talk = view.ui.Talk.form;
    Item& list = view.ui.Talk.Text1;
    talk.AddEntry(list, line);
    // The index is taken after the append, so it names the new line: with 30 entries it is 29.
    list.topIndex = static_cast<int>(list.entries.size()) - 1;
    talk.Touch();
}

void PlaceChatWindow(TableView& view, Form& window, float scale, double smallTableLeft) {
    const Form& main = view.MainForm;
    window.topmost = true;
    const double tableLeft = main.SurfaceLeftTwips();
    const double tableTop = main.SurfaceTopTwips();
    double top = tableTop + 0.66 * main.SurfacePixelHeight() * kTwipsPerPixel;
    double left = tableLeft + 0.3 * main.SurfacePixelWidth() * kTwipsPerPixel;
    // Below full scale both offsets are replaced by shares of the main form's own size, already in
    // twips: a width of 10000 and a share of 0.22 give 2200.
    if (scale < 1) {
        top = tableTop + 0.6 * main.height;
        left = tableLeft + smallTableLeft * main.width;
    }
    window.Place(static_cast<int>(left), static_cast<int>(top), window.width, window.height);
}

void ShowChatHistory(TableView& view) {
    Form& talk = view.ui.Talk.form;
    if (talk.visible) {
        talk.Hide();
        return;
    }
    talk.Show();
    PlaceChatWindow(view, talk, view.ScaleY);
}

void HideChatWindows(TableView& view) {
    for (Form* window : {&view.ui.Talk.form, &view.ui.huifu.form}) {
        if (window->visible) window->Hide();
    }
}

bool FollowAltCChord(ActionButtonState& chord, int key) {
    // A C counts only right after Alt: a C typed before an Alt (the Alt of Alt-Tab) is no sequence.
    const bool completes = key == kChatHistoryKey && chord.AltSeen;
    // Overwritten only after the test above has read it. Alt, X, C fails because X clears it,
    // while a repeated Alt keeps it set.
    chord.AltSeen = key == kAltKey;
    return completes;
}

void HistoryKeyDown(TableView& view, ActionButtonState& buttons, int key) {
    if (FollowAltCChord(buttons, key)) view.ui.Talk.form.Hide();
}

}  // namespace tandrel
