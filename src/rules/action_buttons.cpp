/*
 * Carries out a click on the command row. AnNiuClick first hides the result window, except for the
 * record button, then chooses the action by index; the longer actions sit in helpers above it.
 * Windows known by a text name are looked up in the client's model, and a lookup that yields null
 * is skipped. Continue changes the table state and may queue a ready frame, record and exit toggle
 * their windows, and the rules button opens a web address built from the settings.
 */
#include "rules/action_buttons.h"

#include <string>

#include "launch/client.h"
#include "launch/leaving.h"
#include "net/outgoing.h"
#include "net/rings.h"
#include "records/board_windows.h"
#include "records/boards.h"
#include "records/record_file.h"
#include "table/resets.h"
#include "view/table_controls.h"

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

void HideWindow(Client& c, const char* name) {
    if (Form* window = c.model.FindForm(name)) window->Hide();
}

std::string Utf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            // Joins a surrogate pair into one code point and steps over its second half: D83D DE00
            // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written below as four bytes.
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

// ContinueLocked makes this work once: the click sets it, and further clicks return at once until
// other code clears it, so they neither reset the table nor queue a second frame.
void ContinueClick(Client& c) {
    TableState& t = c.table;
    if (t.ContinueLocked) return;
    Form& f = c.MainForm;
    t.FirstHandPending = false;
    f.SetPicture(Control(f, "AnNiu", kContinueButton), c.pictureIds.ButtonPicId[kContinuePicture]);
    Item& ready = Control(f, "ok", 0);
    f.SetVisible(ready, true);
    f.BringToFront(ready);
    t.OwnReady = true;
    t.ContinueCountdownOn = false;
    f.SetVisible(Control(f, "Time_Img"), false);
    f.SetVisible(Control(f, "Number"), false);
    t.ContinueLocked = true;
    // TableCleared keeps a table that is already empty from being reset again.
    if (!t.TableCleared) {
        ResetTable(c);
        ClearHandsAndRings(c);
        t.TableCleared = true;
    }
    // During an active round the click still updates the screen and the flags, but no ready frame
    // is queued.
    if (!t.RoundActive) {
        Frame frame = ReadyFrame(t.Seats[0].SeatBit);
        QueueFrame(c, frame);
    }
    HideWindow(c, "suanfen");
    HideWindow(c, "Hero");
}

void RecordClick(Client& c) {
    Form* result = c.model.FindForm("suanfen");
    if (result == nullptr) return;
    if (result->visible) {
        result->Hide();
        return;
    }
    // The captions are filled and the window centred before Show, so it does not appear with the
    // old round or in the old place.
    ShowRoundRecord(c, c.table.GamesPlayed);
    CentreOnMainWindow(c, *result);
    result->Show();
}

}  // namespace

// Send (0), chat (1) and settings (3) wait for the chat and the sound settings; they only close the result window.
void AnNiuClick(Client& c, int index) {
    // RecordClick decides by the window's visibility whether to open or close it. Hiding it here
    // first would make every record click open it.
    if (index != kRecordButton) HideWindow(c, "suanfen");
    switch (index) {
        case kContinueButton:
            ContinueClick(c);
            break;
        case kHideButton:
            c.MainForm.minimized = true;
            c.MainForm.Touch();
            // These windows are forms of their own, so they are hidden one by one; the result
            // window is already hidden above.
            for (const char* name : {"Hero", "Talk", "VosSet"}) HideWindow(c, name);
            break;
        case kRecordButton:
            RecordClick(c);
            break;
        case kHistoryButton:
            ToggleHistoryBoard(c);
            break;
        case kRulesButton:
            c.ports.desktop.OpenWebAddress("http://" + Utf8(c.settings.RulesHost) + kRulesPath);
            break;
        case kExitButton:
            if (c.frmExit.visible) {
                c.frmExit.Hide();
            } else {
                ShowExitDialog(c);
            }
            break;
        default:
            break;
    }
}

}  // namespace tandrel
