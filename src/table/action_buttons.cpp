#include "table/action_buttons.h"

#include <string>

#include "view/table_context.h"
#include "wire/outgoing.h"
#include "wire/rings.h"
#include "records/board_windows.h"
#include "records/boards.h"
#include "records/record_file.h"
#include "table/resets.h"
#include "view/table_controls.h"
#include "text/utf.h"
#include "view/dialogs.h"

namespace tandrel {

namespace {

constexpr int kContinueButton = 2;
constexpr int kHideButton = 4;
constexpr int kRecordButton = 5;
constexpr int kHistoryButton = 6;
constexpr int kRulesButton = 7;
constexpr int kExitButton = 8;
constexpr int kContinuePicture = 6;
constexpr char kRulesPath[] = "/gameinfo/qorv/index.php";

void HideWindow(TableContext& c, const char* name) {
    if (Form* window = c.view.model.FindForm(name)) window->Hide();
}

void ContinueClick(TableContext& c) {
    TableState& t = c.table;
    if (t.ContinueLocked) return;
    Form& f = c.view.MainForm;
    t.FirstHandPending = false;
    f.SetPicture(Control(f, "AnNiu", kContinueButton), c.view.pictureIds.ButtonPicId[kContinuePicture]);
    Item& ready = Control(f, "ok", 0);
    f.SetVisible(ready, true);
    f.BringToFront(ready);
    t.OwnReady = true;
    t.ContinueCountdownOn = false;
    f.SetVisible(Control(f, "Time_Img"), false);
    f.SetVisible(Control(f, "Number"), false);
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
    HideWindow(c, "suanfen");
    HideWindow(c, "Hero");
}

void RecordClick(TableContext& c) {
    Form* result = c.view.model.FindForm("suanfen");
    if (result == nullptr) return;
    if (result->visible) {
        result->Hide();
        return;
    }
    ShowRoundRecord(c, c.table.GamesPlayed);
    CentreOnMainWindow(c.view.MainForm, *result);
    result->Show();
}

}  // namespace

// Send (0), chat (1) and settings (3) wait for the chat and the sound settings; they only close the result window.
void AnNiuClick(TableContext& c, int index) {
    if (index != kRecordButton) HideWindow(c, "suanfen");
    switch (index) {
        case kContinueButton:
            ContinueClick(c);
            break;
        case kHideButton:
            c.view.MainForm.minimized = true;
            c.view.MainForm.Touch();
            for (const char* name : {"Hero", "Talk", "VosSet"}) HideWindow(c, name);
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
            if (c.view.frmExit.visible) {
                c.view.frmExit.Hide();
            } else {
                ShowExitDialog(c.view, c.table.RoundActive && !c.launch.Spectator);
            }
            break;
        default:
            break;
    }
}

}  // namespace tandrel
