#include "table/table_keys.h"

#include "chat/chat_history.h"
#include "sound/sound_settings.h"
#include "view/dialogs.h"
#include "view/table_controls.h"

namespace tandrel {

namespace {

// Below the table's middle, where the chat line is; across a small table a little further right than the chat
// spot opens it.
void ShowChatHistoryAtTheChatLine(TableContext& c) {
    Form& talk = c.view.ui.Talk.form;
    CentreOnMainWindow(c.view.MainForm, talk);
    PlaceChatWindow(c, talk, c.view.ScaleY, 0.27);
    talk.Show();
}

}  // namespace

void ToggleExitDialog(TableContext& c) {
    if (c.view.frmExit.visible) {
        c.view.frmExit.Hide();
    } else {
        ShowExitDialog(c.view, c.table.RoundActive && !c.launch.Spectator);
    }
}

void HideTable(TableContext& c) {
    for (Form* window : {&c.view.ui.Information.form, &c.view.ui.Talk.form, &c.view.ui.huifu.form, &c.view.frmExit,
                         &c.view.ui.Hero.form, &c.view.ui.suanfen.form}) {
        if (window->visible) window->Hide();
    }
    UnloadSoundSettings(c.view.ui.VosSet.form, c.soundSettings);
    c.table.HiddenMode = true;
    c.table.CountdownDefault = 0;
    c.view.MainForm.minimized = true;
    c.view.MainForm.Touch();
    c.host.MinimiseLobby();
}

void TableKeyDown(TableContext& c, int key) {
    if (key == kEscapeKey) {
        ToggleExitDialog(c);
        return;
    }
    if (key == kHideKey) {
        HideTable(c);
        if (c.Ended) return;
    }
    if (FollowAltCChord(c.buttons, key)) ShowChatHistoryAtTheChatLine(c);
}

}  // namespace tandrel
