#include "table/action_buttons.h"

#include <string>

#include "chat/chat_history.h"
#include "chat/chat_input.h"
#include "records/board_windows.h"
#include "records/boards.h"
#include "records/record_file.h"
#include "sound/sound_settings.h"
#include "table/resets.h"
#include "table/table_keys.h"
#include "text/utf.h"
#include "view/dialogs.h"
#include "view/picture_ids.h"
#include "view/table_context.h"
#include "view/table_controls.h"
#include "wire/outgoing.h"
#include "wire/rings.h"

namespace tandrel {

namespace {

constexpr char kRulesPath[] = "/gameinfo/qorv/index.php";

void ContinueClick(TableContext& c) {
    TableState& t = c.table;
    if (t.ContinueLocked) return;
    Form& f = c.view.MainForm;
    MainFormControls& ui = c.view.ui.main;
    t.FirstHandPending = false;
    f.SetPicture(ui.AnNiu[kContinueButton], c.view.pictureIds.ButtonPicId[kContinuePicture]);
    Item& ready = ui.ok[0];
    f.SetVisible(ready, true);
    f.BringToFront(ready);
    t.OwnReady = true;
    t.ContinueCountdownOn = false;
    f.SetVisible(ui.Time_Img, false);
    f.SetVisible(ui.Number, false);
    t.ContinueLocked = true;
    if (!t.TableCleared) {
        ResetTable(c);
        ClearHandsAndRings(c);
        t.TableCleared = true;
    }
    if (!t.RoundActive) {
        Frame frame = ReadyFrame(t.Seats[0].SeatBit);
        QueueFrame(c.out, frame);
    }
    c.view.ui.suanfen.form.Hide();
    c.view.ui.Hero.form.Hide();
}

void RecordClick(TableContext& c) {
    Form& result = c.view.ui.suanfen.form;
    if (result.visible) {
        result.Hide();
        return;
    }
    ShowRoundRecord(c, c.table.GamesPlayed);
    CentreOnMainWindow(c.view.MainForm, result);
    result.Show();
}

}  // namespace

void AnNiuClick(TableContext& c, int index) {
    if (index != kRecordButton) c.view.ui.suanfen.form.Hide();
    switch (index) {
        case kSendButton:
            ChatSendButton(c);
            break;
        case kChatButton:
            ShowChatHistory(c);
            break;
        case kContinueButton:
            ContinueClick(c);
            break;
        case kSettingsButton:
            ToggleSoundSettings(c.view.ui.VosSet, c.view.MainForm, c.soundSettings, c.soundSwitches,
                                c.table.Players[0].VoiceTagA);
            break;
        case kHideButton:
            c.view.MainForm.minimized = true;
            c.view.MainForm.Touch();
            for (Form* window : {&c.view.ui.Hero.form, &c.view.ui.Talk.form, &c.view.ui.VosSet.form}) window->Hide();
            break;
        case kRecordButton:
            RecordClick(c);
            break;
        case kHistoryButton:
            ToggleHistoryBoard(c);
            break;
        case kRulesButton:
            c.ports.desktop.OpenWebAddress("http://" + ToUtf8(c.settings.RulesHost) + kRulesPath);
            break;
        case kExitButton:
            ToggleExitDialog(c);
            break;
        default:
            break;
    }
}

}  // namespace tandrel
