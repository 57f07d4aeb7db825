#include "launch/leaving.h"

#include "launch/client.h"
#include "launch/lobby.h"
#include "launch/program_end.h"
#include "net/pump.h"
#include "records/record_file.h"
#include "sound/background_music.h"
#include "sound/sound_settings.h"
#include "state/table_state.h"
#include "state/timings.h"
#include "table/resets.h"
#include "view/form.h"
#include "view/system_lines.h"
#include "view/table_controls.h"
#include "wire/rings.h"

namespace tandrel {

namespace {

void ClearText(Form& form, Item& item) { form.SetCaption(item, u""); }

void ClearPicture(Form& form, Item& item) { form.SetPicture(item, 0); }

// Clears each seat's controls together with the table data behind them, so no former player
// remains on screen or in Seats and Players.
void EmptySeats(Client& c) {
    for (int i = 0; i < kPositions; ++i) {
        ClearPicture(c.view.MainForm, c.view.ui.main.Tou[i]);
        ClearText(c.view.MainForm, c.view.ui.main.Nid[i]);
        ClearText(c.view.MainForm, c.view.ui.main.Cash[i]);
        ClearText(c.view.MainForm, c.view.ui.main.Level[i]);
        c.table.Seats[i].AccountName.clear();
        c.table.Seats[i].SeatBit = 0;
        c.table.Players[i] = PlayerInfo{};
    }
}

// Zeroes the SessionNet totals with the boards that show scores and deletes the record file, so
// that screen, memory and disk start over together.
void EmptyBoards(Client& c) {
    Form& hero = c.view.ui.Hero.form;
    Form& result = c.view.ui.suanfen.form;
    hero.ClearEntries(c.view.ui.Hero.Num);
    for (int i = 0; i < kPositions; ++i) {
        ClearPicture(hero, c.view.ui.Hero.Tou[i]);
        ClearText(hero, c.view.ui.Hero.ID[i]);
        hero.ClearEntries(c.view.ui.Hero.Grade[i]);
        ClearText(hero, c.view.ui.Hero.sunScore[i]);
        c.table.SessionNet[i] = 0;
        c.view.MainForm.SetVisible(c.view.ui.main.ok[i], false);
        ClearPicture(result, c.view.ui.suanfen.Image1[i]);
        ClearText(result, c.view.ui.suanfen.sf[i]);
        ClearText(result, c.view.ui.suanfen.sf[i + 4]);
    }
    hero.Hide();
    DeleteRecordFile(c.ports.desktop);
}

// Back in the lobby: minimise the table and bring the lobby up, or end when the lobby is gone.
void HandBackToLobby(Client& c) {
    if (!LobbyWindowExists(c)) {
        EndProgram(c);
        return;
    }
    c.view.MainForm.minimized = true;
    c.view.MainForm.Touch();
    // The window is looked up again in there and may have vanished since the check above, which
    // ends the program; a caller with more to do must test Ended().
    RestoreLobby(c);
}

}  // namespace

// Resets the client but leaves the lobby's window alone; that is the caller's part. The pump and
// both countdowns stop before the socket is closed.
void ReturnToLobby(Client& c) {
    TableState& t = c.table;
    t.RoundActive = false;
    t.ContinueLocked = true;
    c.transport.StopPump();
    t.TurnCountdownOn = false;
    t.ContinueCountdownOn = false;
    ClearSystemLine(c.view, 0);
    ClearSystemLine(c.view, 1);

    c.ports.socket.Close();
    t.LoginSent = false;
    // A relogin frame belongs to the session being left; the next connection must start with the
    // plain login.
    if (TypeOf(c.transport.net.LoginFrame) == msg::kRelogin) c.transport.net.LoginFrame = c.transport.net.PlainLogin;
    Form& result = c.view.ui.suanfen.form;
    result.Hide();
    // The wait is bounded: it stops once the socket is no longer connected, or after
    // kCloseWaitSteps waits, and the reset goes on either way.
    for (int step = 0; step < kCloseWaitSteps && c.ports.socket.State() == kSocketConnected; ++step) {
        c.ports.waits.WaitEvents(kCloseWaitStepSeconds);
    }
    for (int i = 0; i < 12; ++i) ClearText(result, c.view.ui.suanfen.sf[i]);

    EmptySeats(c);
    EmptyBoards(c);
    Form& talk = c.view.ui.Talk.form;
    talk.ClearEntries(c.view.ui.Talk.Text1);

    ResetRings(c.transport.net);
    t.SeatedCount = 0;
    t.RoundActive = false;
    c.view.MainForm.minimized = true;
    c.view.MainForm.Touch();
    c.view.frmExit.Hide();
    // The player card of somebody no longer at the table would stay open over the lobby.
    c.view.ui.Information.form.Hide();
    t.GamesPlayed = 0;
    Item& startButton = c.view.ui.main.AnNiu[kContinueButton];
    c.view.MainForm.SetPicture(startButton, c.view.pictureIds.ButtonPicId[kStartPicture]);
    c.view.MainForm.SetEnabled(startButton, true);
    t.FirstHandPending = true;
}

void ExitCancelled(Client& c) { c.view.frmExit.Hide(); }

void ExitConfirmed(Client& c) {
    c.table.RoundActive = false;
    UnloadSoundSettings(c.view.ui.VosSet.form, c.soundSettings);
    c.transport.pump.WatchConnection = false;
    c.transport.pump.WatchTick = 0;
    LeaveTable(c.view, c.table, c.transport, *c.TimerShuffle, c.ports.waits);
    if (c.Ended()) return;
    c.table.TableCleared = false;
    ReturnToLobby(c);
    ClearHands(c.table);
    ResetTable(c.view, c.table, c.reconnect, *c.TimerDcard);
    // With an empty title the program keeps running, minimised by ReturnToLobby; MessageWindowOk
    // ends it in the same case.
    if (!LobbyTitleEmpty(c)) {
        HandBackToLobby(c);
        if (c.Ended()) return;
    }
    c.view.frmExit.Hide();
}

void MessageWindowCancel(Client& c) { c.view.frmOtherExit.Hide(); }

void MessageWindowOk(Client& c) {
    c.table.TableCleared = false;
    ReturnToLobby(c);
    ClearHands(c.table);
    ResetTable(c.view, c.table, c.reconnect, *c.TimerDcard);
    c.view.frmOtherExit.Hide();
    if (LobbyTitleEmpty(c)) {
        EndProgram(c);
        return;
    }
    HandBackToLobby(c);
}

void UnloadMainWindow(Client& c) {
    c.ports.lobby.StopListening();
    ShutDownSound(c.sounds);
    // Forms() is walked as const here, so each form is looked up by name to get one that can be
    // hidden.
    for (const Form& form : c.view.model.Forms()) {
        if (&form != &c.view.MainForm) c.view.model.FindForm(form.Name())->Hide();
    }
    EndProgram(c);
}

void SessionEnding(Client& c) {
    if (c.Ended()) return;
    // A second signal while the table is being left (a server that holds the frame up, a user who presses Ctrl-C
    // twice) ends at once: the leave frame went before the wait, and the lobby still gets its window back.
    if (c.EndSignalled) {
        AbandonTable(c);
        return;
    }
    c.EndSignalled = true;
    ExitConfirmed(c);
    if (c.Ended()) return;
    // Unlike the dialog, the program does not wait in the lobby for a player who is logging out.
    UnloadMainWindow(c);
}

}  // namespace tandrel
