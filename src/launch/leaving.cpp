#include "launch/leaving.h"

#include "launch/client.h"
#include "launch/lobby.h"
#include "launch/program_end.h"
#include "net/pump.h"
#include "net/rings.h"
#include "records/record_file.h"
#include "table/resets.h"
#include "table/system_lines.h"
#include "view/table_controls.h"

namespace tandrel {

namespace {

// Dialogs are semi-transparent where the desktop supports it; this one keeps them opaque everywhere.
constexpr int kDialogButtonWidth = 65;
constexpr int kDialogButtonHeight = 30;
constexpr int kMessageButtonWidth = 70;
constexpr int kMessageButtonHeight = 30;
// How long the return to the lobby lets events run while a closing socket still reports connected.
constexpr int kCloseWaitSteps = 100;
constexpr double kCloseWaitStepSeconds = 0.01;

void CentreOnMainWindow(const Form& main, Form& form) {
    form.Place(main.left + (main.width - form.width) / 2, main.top + (main.height - form.height) / 2, form.width,
               form.height);
}

void ClearText(Form& form, const std::string& name, int index) { form.SetCaption(Control(form, name, index), u""); }

void ClearPicture(Form& form, const std::string& name, int index) { form.SetPicture(Control(form, name, index), 0); }

void EmptySeats(Client& c) {
    for (int i = 0; i < kPositions; ++i) {
        ClearPicture(c.MainForm, "Tou", i);
        ClearText(c.MainForm, "Nid", i);
        ClearText(c.MainForm, "Cash", i);
        ClearText(c.MainForm, "Level", i);
        c.table.Seats[i].AccountName.clear();
        c.table.Seats[i].SeatBit = 0;
        c.table.Players[i] = PlayerInfo{};
    }
}

void EmptyBoards(Client& c) {
    Form& hero = *c.model.FindForm("Hero");
    Form& result = *c.model.FindForm("suanfen");
    hero.ClearEntries(Control(hero, "Num"));
    for (int i = 0; i < kPositions; ++i) {
        ClearPicture(hero, "Tou", i);
        ClearText(hero, "ID", i);
        hero.ClearEntries(Control(hero, "Grade", i));
        ClearText(hero, "sunScore", i);
        c.table.SessionNet[i] = 0;
        c.MainForm.SetVisible(Control(c.MainForm, "ok", i), false);
        ClearPicture(result, "Image1", i);
        ClearText(result, "sf", i);
        ClearText(result, "sf", i + 4);
    }
    hero.Hide();
    DeleteRecordFile(c);
}

// Back in the lobby: minimise the table and bring the lobby up, or end when the lobby is gone.
void HandBackToLobby(Client& c) {
    if (!LobbyWindowExists(c)) {
        EndProgram(c);
        return;
    }
    c.MainForm.minimized = true;
    c.MainForm.Touch();
    RestoreLobby(c);
}

}  // namespace

void ReturnToLobby(Client& c) {
    TableState& t = c.table;
    PumpState& p = c.pump;
    t.RoundActive = false;
    t.ContinueLocked = true;
    p.SendPending = false;
    p.DataArrived = false;
    p.LoginPending = false;
    p.BlinkPending = false;
    t.TurnCountdownOn = false;
    t.ContinueCountdownOn = false;
    p.WatchTick = 0;
    c.TimerBong->SetEnabled(false);
    c.TimerKeepAlive->SetEnabled(false);
    ClearSystemLine(c, 0);
    ClearSystemLine(c, 1);

    c.ports.socket.Close();
    t.LoginSent = false;
    Form& result = *c.model.FindForm("suanfen");
    result.Hide();
    for (int step = 0; step < kCloseWaitSteps && c.ports.socket.State() == kSocketConnected; ++step) {
        c.ports.waits.WaitEvents(kCloseWaitStepSeconds);
    }
    for (int i = 0; i < 12; ++i) ClearText(result, "sf", i);

    EmptySeats(c);
    EmptyBoards(c);
    Form& talk = *c.model.FindForm("Talk");
    talk.ClearEntries(Control(talk, "Text1"));

    ResetRings(c.net);
    t.SeatedCount = 0;
    t.RoundActive = false;
    c.MainForm.minimized = true;
    c.MainForm.Touch();
    c.frmExit.Hide();
    t.GamesPlayed = 0;
    Item& startButton = Control(c.MainForm, "AnNiu", 2);
    c.MainForm.SetPicture(startButton, c.pictureIds.ButtonPicId[4]);
    c.MainForm.SetEnabled(startButton, true);
    t.FirstHandPending = true;
}

void ShowExitDialog(Client& c) {
    Form& dialog = c.frmExit;
    Item& confirm = Control(dialog, "pbCloseMe");
    Item& cancel = Control(dialog, "pbCancel");
    dialog.SetPicture(confirm, c.pictureIds.DialogButtonPicId[0]);
    dialog.SetPicture(cancel, c.pictureIds.DialogButtonPicId[2]);
    dialog.Move(confirm, confirm.left, confirm.top, kDialogButtonWidth, kDialogButtonHeight);
    dialog.Move(cancel, cancel.left, cancel.top, kDialogButtonWidth, kDialogButtonHeight);
    dialog.SetVisible(Control(dialog, "Label2"), c.table.RoundActive && !c.launch.Spectator);
    CentreOnMainWindow(c.MainForm, dialog);
    dialog.Show();
}

void ExitCancelled(Client& c) { c.frmExit.Hide(); }

void ExitConfirmed(Client& c) {
    c.table.RoundActive = false;
    if (Form* sound = c.model.FindForm("VosSet")) sound->Hide();
    c.pump.WatchConnection = false;
    c.pump.WatchTick = 0;
    LeaveTable(c);
    if (c.Ended) return;
    c.table.TableCleared = false;
    ReturnToLobby(c);
    ClearHands(c);
    ResetTable(c);
    if (!LobbyTitleEmpty(c)) {
        HandBackToLobby(c);
        if (c.Ended) return;
    }
    c.frmExit.Hide();
}

void ShowMessageWindow(Client& c, std::u16string_view text) {
    MessageWindowText(c).assign(text);
    OpenMessageWindow(c);
}

std::u16string& MessageWindowText(Client& c) { return Control(c.frmOtherExit, "Label1").caption; }

void OpenMessageWindow(Client& c) {
    Form& window = c.frmOtherExit;
    Item& ok = Control(window, "imgOK");
    Item& cancel = Control(window, "imgCancel");
    window.Move(ok, ok.left, ok.top, kMessageButtonWidth, kMessageButtonHeight);
    window.Move(cancel, cancel.left, cancel.top, kMessageButtonWidth, kMessageButtonHeight);
    window.topmost = true;
    CentreOnMainWindow(c.MainForm, window);
    window.Show();
}

void MessageWindowCancel(Client& c) { c.frmOtherExit.Hide(); }

void MessageWindowOk(Client& c) {
    c.table.TableCleared = false;
    ReturnToLobby(c);
    ClearHands(c);
    ResetTable(c);
    c.frmOtherExit.Hide();
    if (LobbyTitleEmpty(c)) {
        EndProgram(c);
        return;
    }
    HandBackToLobby(c);
}

void UnloadMainWindow(Client& c) {
    c.ports.lobby.StopListening();
    c.ports.sound.Stop(kEffectChannel);
    for (const Form& form : c.model.Forms()) {
        if (&form != &c.MainForm) c.model.FindForm(form.Name())->Hide();
    }
    EndProgram(c);
}

}  // namespace tandrel
