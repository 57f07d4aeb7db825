/*
 * Keeps the table window, the speech bubbles and the lobby in step when the table is minimised or
 * restored. A restore stops early if the program has ended, before the hidden mode is lifted.
 */
#include "table/main_window_state.h"

#include "chat/speech_bubbles.h"
#include "state/chat.h"
#include "state/program_host.h"
#include "state/table_state.h"
#include "state/timings.h"
#include "view/form.h"
#include "view/table_view.h"

namespace tandrel {

void MainWindowStateChanged(ProgramHost& host, TableView& view, TableState& table, Chat& chat, bool minimized) {
    Form& f = view.MainForm;
    if (minimized) {
        // A repeated minimise leaves the form untouched.
        if (!f.minimized) {
            f.minimized = true;
            f.Touch();
        }
        BubblesFollowMainWindow(view, chat, true);
        return;
    }
    BubblesFollowMainWindow(view, chat, false);
    f.BringUp();
    host.MinimiseLobby();
    if (host.Ended()) return;
    if (table.HiddenMode) {
        table.HiddenMode = false;
        table.CountdownDefault = kRestoredCountdownDefault;
    }
}

}  // namespace tandrel
