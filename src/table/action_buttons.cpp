/*
 * Carries out a click on one of the table's buttons. AnNiuClick picks the action by index:
 * continue and record have helpers here, while the chat, sound settings, history and exit branches
 * hand over to their own modules. Continue changes the round's state and queues its ready frame
 * for the pump instead of sending it.
 */
#include "table/action_buttons.h"

#include <string>

#include "chat/chat_history.h"
#include "chat/chat_input.h"
#include "platform/ports/desktop.h"
#include "platform/ports/timer.h"
#include "records/board_windows.h"
#include "records/boards.h"
#include "records/record_file.h"
#include "sound/sound_settings.h"
#include "state/chat.h"
#include "state/launch_parameters.h"
#include "state/operator_settings.h"
#include "state/reconnect_state.h"
#include "state/sound_settings_state.h"
#include "state/table_sounds.h"
#include "state/table_state.h"
#include "state/transport.h"
#include "table/resets.h"
#include "table/table_keys.h"
#include "text/gbk.h"
#include "text/utf.h"
#include "view/dialogs.h"
#include "view/form.h"
#include "view/picture_ids.h"
#include "view/table_controls.h"
#include "view/table_view.h"
#include "wire/outgoing.h"
#include "wire/rings.h"

namespace tandrel {

namespace {

constexpr char kRulesPath[] = "/gameinfo/qorv/index.php";

void ContinueClick(TableView& view, TableState& table, ReconnectState& reconnect, Transport& transport,
                   Timer& TimerDcard) {
    // The lock is set further down in the same click, so a second click cannot queue another ready
    // frame until something else unlocks the button.
    if (table.ContinueLocked) return;
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    table.FirstHandPending = false;
    f.SetPicture(ui.AnNiu[kContinueButton], view.pictureIds.ButtonPicId[kContinuePicture]);
    Item& ready = ui.ok[0];
    f.SetVisible(ready, true);
    f.BringToFront(ready);
    table.OwnReady = true;
    table.ContinueCountdownOn = false;
    f.SetVisible(ui.Time_Img, false);
    f.SetVisible(ui.Number, false);
    table.ContinueLocked = true;
    // The clearing must come before the ready frame is queued, because ClearHandsAndRings drops
    // queued frames and would take that one too. TableCleared keeps a later clearing from doing
    // the same.
    if (!table.TableCleared) {
        ResetTable(view, table, reconnect, TimerDcard);
        ClearHandsAndRings(table, transport);
        table.TableCleared = true;
    }
    // While a round runs, the click still locks the button and marks the player ready, but no
    // frame goes out.
    if (!table.RoundActive) {
        Frame frame = ReadyFrame(table.Seats[0].SeatBit);
        QueueFrame(transport.out, frame);
    }
    view.ui.suanfen.form.Hide();
    view.ui.Hero.form.Hide();
}

// Works as a toggle. The record is filled in again at each opening, before the window is centred
// and shown, so it reflects the current GamesPlayed.
void RecordClick(TableView& view, TableState& table, GbkCodec& gbk, Desktop& desktop) {
    Form& result = view.ui.suanfen.form;
    if (result.visible) {
        result.Hide();
        return;
    }
    ShowRoundRecord(view, gbk, desktop, table.GamesPlayed);
    CentreOnMainWindow(view.MainForm, result);
    result.Show();
}

}  // namespace

void AnNiuClick(TableView& view, TableState& table, ReconnectState& reconnect, Transport& transport,
                TableSounds& sounds, SoundSettingsState& soundSettings, Chat& chat, Timer& TimerDcard,
                const LaunchParameters& launch, const OperatorSettings& settings, GbkCodec& gbk, Desktop& desktop,
                int index) {
    // The record button is left out because RecordClick decides by the window's visibility: hidden
    // here first, an open window would be shown again instead of closing.
    if (index != kRecordButton) view.ui.suanfen.form.Hide();
    switch (index) {
        case kSendButton:
            ChatSendButton(view, table, transport, chat);
            break;
        case kChatButton:
            ShowChatHistory(view);
            break;
        case kContinueButton:
            ContinueClick(view, table, reconnect, transport, TimerDcard);
            break;
        case kSettingsButton:
            ToggleSoundSettings(view.ui.VosSet, view.MainForm, soundSettings, sounds.switches,
                                table.Players[0].VoiceTagA);
            break;
        case kHideButton:
            view.MainForm.minimized = true;
            view.MainForm.Touch();
            // The record window needs no place in this list, as the line before the switch has
            // hidden it already.
            for (Form* window : {&view.ui.Hero.form, &view.ui.Talk.form, &view.ui.VosSet.form}) window->Hide();
            break;
        case kRecordButton:
            RecordClick(view, table, gbk, desktop);
            break;
        case kHistoryButton:
            ToggleHistoryBoard(view);
            break;
        case kRulesButton:
            // RulesHost has to be a bare host name, since the scheme goes in front and a path
            // starting with a slash follows.
            desktop.OpenWebAddress("http://" + ToUtf8(settings.RulesHost) + kRulesPath);
            break;
        case kExitButton:
            ToggleExitDialog(view, table, launch);
            break;
        default:
            break;
    }
}

}  // namespace tandrel
