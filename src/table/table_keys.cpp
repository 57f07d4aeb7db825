#include "table/table_keys.h"

#include "sound/sound_settings.h"
#include "view/dialogs.h"
#include "view/table_controls.h"

namespace tandrel {

namespace {

// Below the table's middle, where the chat line is; the small table keeps it inside the screen.
void ShowChatHistoryAtTheChatLine(TableContext& c) {
    const Form& main = c.view.MainForm;
    Form& talk = c.view.ui.Talk.form;
    CentreOnMainWindow(main, talk);
    const double tableLeft = main.left + main.surfaceLeft * kTwipsPerPixel;
    const double tableTop = main.top + main.surfaceTop * kTwipsPerPixel;
    double top = tableTop + 0.66 * main.SurfacePixelHeight() * kTwipsPerPixel;
    double left = tableLeft + 0.3 * main.SurfacePixelWidth() * kTwipsPerPixel;
    if (c.view.ScaleY < 1) {
        top = tableTop + 0.6 * main.height;
        left = tableLeft + 0.27 * main.width;
    }
    talk.Place(static_cast<int>(left), static_cast<int>(top), talk.width, talk.height);
    talk.topmost = true;
    talk.Show();
}

// Alt sets the first flag, C the second, any other key clears both; Esc never reaches here.
void FollowChatHistoryChord(TableContext& c, int key) {
    ActionButtonState& b = c.buttons;
    if (key == kAltKey) {
        b.AltSeen = true;
    } else if (key == kChatHistoryKey) {
        b.CSeen = true;
    } else {
        b.AltSeen = false;
        b.CSeen = false;
    }
    if (!b.AltSeen || !b.CSeen) return;
    b.AltSeen = false;
    b.CSeen = false;
    ShowChatHistoryAtTheChatLine(c);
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
    FollowChatHistoryChord(c, key);
}

}  // namespace tandrel
