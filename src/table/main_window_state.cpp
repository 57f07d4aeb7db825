#include "table/main_window_state.h"

#include "chat/speech_bubbles.h"
#include "state/timings.h"

namespace tandrel {

void MainWindowStateChanged(TableContext& c, bool minimized) {
    Form& f = c.view.MainForm;
    if (minimized) {
        if (!f.minimized) {
            f.minimized = true;
            f.Touch();
        }
        BubblesFollowMainWindow(c, true);
        return;
    }
    BubblesFollowMainWindow(c, false);
    f.BringUp();
    c.host.MinimiseLobby();
    if (c.Ended) return;
    if (c.table.HiddenMode) {
        c.table.HiddenMode = false;
        c.table.CountdownDefault = kRestoredCountdownDefault;
    }
}

}  // namespace tandrel
