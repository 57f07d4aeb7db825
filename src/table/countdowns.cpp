/*
 * Runs the turn and continue countdowns, which share the counter table.Countdown and the same
 * clock and label, so starting one overwrites the seconds of the other. Each step takes off a
 * second and redraws the label until the counter is at 0, and the step after that acts for the
 * player. A turn that runs out goes through the same click handlers as the mouse; a continue that
 * runs out clears the table and reports ready.
 */
#include "table/countdowns.h"

#include <string>

#include "platform/ports/timer.h"
#include "sound/table_sounds.h"
#include "state/choice_state.h"
#include "state/reconnect_state.h"
#include "state/table_sounds.h"
#include "state/table_state.h"
#include "state/timings.h"
#include "state/transport.h"
#include "table/betting.h"
#include "table/bull_picking.h"
#include "table/resets.h"
#include "text/number_text.h"
#include "view/picture_ids.h"
#include "view/table_controls.h"
#include "view/table_view.h"
#include "wire/outgoing.h"
#include "wire/rings.h"

namespace tandrel {

namespace {

constexpr double kTableWidth = 1024;
constexpr double kLabelOffsetX = 48;
constexpr double kLabelOffsetY = 5;
// The clock's top per position during a turn, in design pixels.
constexpr double kClockTop[kPositions] = {382, 330, 160, 330};

void ShowSeconds(TableView& view, std::int16_t seconds, std::uint32_t colour) {
    Item& label = view.ui.main.Number;
    label.foreColor = colour;
    view.MainForm.SetCaption(label, NumberText(seconds));
}

void ShowClockInFront(TableView& view) {
    for (Item* clock : {&view.ui.main.Time_Img, &view.ui.main.Number}) {
        Item& item = *clock;
        view.MainForm.SetVisible(item, true);
        view.MainForm.BringToFront(item);
    }
}

// Counts down one second; false when the countdown had already reached 0.
bool CountOneSecond(TableView& view, TableState& table) {
    // The second that brings the counter to 0 still returns true, so 0 is shown for a full step. A
    // start at 3 shows 2, 1 and 0, and the fourth call returns false.
    if (table.Countdown <= 0) return false;
    --table.Countdown;
    ShowSeconds(view, table.Countdown, table.Countdown < kHurrySeconds ? kCountdownRed : kCountdownGreen);
    return true;
}

}  // namespace

void PlaceClock(TableView& view, double left, double top) {
    view.MainForm.Move(view.ui.main.Time_Img, left, top);
    view.MainForm.Move(view.ui.main.Number, left + kLabelOffsetX * view.ScaleX, top + kLabelOffsetY * view.ScaleY);
}

void StartTurnCountdown(TableView& view, TableState& table, int position, std::int16_t seconds) {
    table.TurnCountdownOn = true;
    table.Countdown = table.HiddenMode && table.MustAct ? 0 : seconds;
    const double clockWidth = view.ui.main.Time_Img.width;
    const double tableWidth = kTableWidth * view.ScaleX;
    // Indexed by position like kClockTop; position is not checked and must be 0 to 3. With ScaleX
    // 1 and a clock 100 wide the lefts are 462, 100, 462 and 824.
    const double left[kPositions] = {(tableWidth - clockWidth) / 2, clockWidth, (tableWidth - clockWidth) / 2,
                                     tableWidth - 2 * clockWidth};
    PlaceClock(view, left[position], kClockTop[position] * view.ScaleY);
    ShowSeconds(view, table.Countdown, kCountdownGreen);
    ShowClockInFront(view);
}

void StartContinueCountdown(TableView& view, TableState& table, std::int16_t seconds) {
    table.ContinueCountdownOn = true;
    table.Countdown = seconds;
    ShowSeconds(view, seconds, kCountdownGreen);
    ShowClockInFront(view);
}

void StopCountdownDisplay(TableView& view) {
    view.MainForm.SetVisible(view.ui.main.Time_Img, false);
    view.MainForm.SetVisible(view.ui.main.Number, false);
}

void TurnCountdownStep(TableView& view, TableState& table, PickState& pick, Transport& transport, TableSounds& sounds) {
    if (CountOneSecond(view, table)) {
        // Countdown is already reduced here, so the tick starts on the same second as the red
        // label.
        if (table.Countdown < kHurrySeconds) {
            PlayTableSound(sounds, TableSound::CountdownTick);
        }
        return;
    }
    // Visible buttons tell what is still being asked. ActionOpen must still be true and Countdown
    // still 0 here: OperationClick refuses a closed turn, and ShowHand would prompt for a better
    // pick if time were left. Declining hides all the choice buttons, so the show-hand test then
    // fails and one answer goes out.
    if (table.MustAct) {
        // Time is up: whatever the player was asked stands as it is on the table.
        if (view.ui.main.Operation[kDeclineBankerButton].visible)
            OperationClick(view, table, pick, transport, sounds, kDeclineBankerButton);
        if (view.ui.main.sendcoin.visible) SendCoinClick(view, table, transport, sounds);
        if (view.ui.main.Operation[kShowHandButton].visible)
            OperationClick(view, table, pick, transport, sounds, kShowHandButton);
    }
    // Runs whether or not an answer was due, so a countdown for another player's turn ends the
    // same way.
    table.ActionOpen = false;
    StopCountdownDisplay(view);
    table.Countdown = table.CountdownDefault;
    table.TurnCountdownOn = false;
}

void ContinueCountdownStep(TableView& view, TableState& table, ReconnectState& reconnect, Transport& transport,
                           Timer& TimerDcard) {
    if (CountOneSecond(view, table)) return;
    Item& continueButton = view.ui.main.AnNiu[kContinueButton];
    StopCountdownDisplay(view);
    // A table already cleared is not reset again, but the ready frame below goes out in both
    // cases.
    if (!table.TableCleared) {
        view.MainForm.SetPicture(continueButton, view.pictureIds.ButtonPicId[kContinuePicture]);
        table.ContinueLocked = true;
        ResetTable(view, table, reconnect, TimerDcard);
        // This gets the same transport as the ready frame, which is therefore queued only after
        // it.
        ClearHandsAndRings(table, transport);
        table.TableCleared = true;
    }
    view.MainForm.SetEnabled(continueButton, false);
    Frame ready = ReadyFrame(table.Seats[0].SeatBit);
    QueueFrame(transport.out, ready);
    table.ContinueCountdownOn = false;
}

}  // namespace tandrel
