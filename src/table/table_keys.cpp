#include "table/table_keys.h"

#include "chat/chat_history.h"
#include "sound/sound_settings.h"
#include "state/choice_state.h"
#include "state/launch_parameters.h"
#include "state/program_host.h"
#include "state/sound_settings_state.h"
#include "state/table_state.h"
#include "view/dialogs.h"
#include "view/form.h"
#include "view/hidden_mode.h"
#include "view/table_controls.h"
#include "view/table_view.h"

namespace tandrel {

namespace {

// Below the table's middle, where the chat line is; across a small table a little further right than the chat
// spot opens it.
void ShowChatHistoryAtTheChatLine(TableView& view) {
    Form& talk = view.ui.Talk.form;
    // Centred first, then moved to the chat spot, so the order of these two calls matters.
    CentreOnMainWindow(view.MainForm, talk);
    PlaceChatWindow(view, talk, view.ScaleY, 0.27);
    talk.Show();
}

}  // namespace

void ToggleExitDialog(TableView& view, TableState& table, const LaunchParameters& launch) {
    if (view.frmExit.visible) {
        view.frmExit.Hide();
    } else {
        // A spectator has no round to leave, so the warning is left out even while one is running.
        ShowExitDialog(view, table.RoundActive && !launch.Spectator);
    }
}

void HideTable(ProgramHost& host, TableView& view, TableState& table, SoundSettingsState& soundSettings) {
    for (Form* window : {&view.ui.Information.form, &view.ui.Talk.form, &view.ui.huifu.form, &view.frmExit,
                         &view.ui.Hero.form, &view.ui.suanfen.form}) {
        if (window->visible) window->Hide();
    }
    UnloadSoundSettings(view.ui.VosSet.form, soundSettings);
    EnterHiddenMode(host, view, table);
}

void TableKeyDown(ProgramHost& host, TableView& view, TableState& table, ActionButtonState& buttons,
                  SoundSettingsState& soundSettings, const LaunchParameters& launch, int key) {
    if (key == kHideKey) {
        HideTable(host, view, table, soundSettings);
        if (host.Ended()) return;
    }
    SharedTableKeyDown(view, table, buttons, launch, key);
}

void SharedTableKeyDown(TableView& view, TableState& table, ActionButtonState& buttons, const LaunchParameters& launch,
                        int key) {
    // Esc leaves the Alt then C sequence as it was.
    if (key == kEscapeKey) {
        ToggleExitDialog(view, table, launch);
        return;
    }
    if (FollowAltCChord(buttons, key)) ShowChatHistoryAtTheChatLine(view);
}

}  // namespace tandrel
