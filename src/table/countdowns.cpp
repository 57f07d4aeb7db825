#include "table/countdowns.h"

#include <string>

#include "sound/table_sounds.h"
#include "state/timings.h"
#include "table/betting.h"
#include "table/bull_picking.h"
#include "table/resets.h"
#include "text/number_text.h"
#include "view/picture_ids.h"
#include "view/table_context.h"
#include "view/table_controls.h"
#include "wire/outgoing.h"
#include "wire/rings.h"

namespace tandrel {

namespace {

constexpr double kTableWidth = 1024;
constexpr double kLabelOffsetX = 48;
constexpr double kLabelOffsetY = 5;
// The clock's top per position during a turn, in design pixels.
constexpr double kClockTop[kPositions] = {382, 330, 160, 330};

void ShowSeconds(TableContext& c, std::int16_t seconds, std::uint32_t colour) {
    Item& label = c.view.ui.main.Number;
    label.foreColor = colour;
    c.view.MainForm.SetCaption(label, NumberText(seconds));
}

void ShowClockInFront(TableContext& c) {
    for (Item* clock : {&c.view.ui.main.Time_Img, &c.view.ui.main.Number}) {
        Item& item = *clock;
        c.view.MainForm.SetVisible(item, true);
        c.view.MainForm.BringToFront(item);
    }
}

// Counts down one second; false when the countdown had already reached 0.
bool CountOneSecond(TableContext& c) {
    TableState& t = c.table;
    if (t.Countdown <= 0) return false;
    --t.Countdown;
    ShowSeconds(c, t.Countdown, t.Countdown < kHurrySeconds ? kCountdownRed : kCountdownGreen);
    return true;
}

}  // namespace

void PlaceClock(TableContext& c, double left, double top) {
    c.view.MainForm.Move(c.view.ui.main.Time_Img, left, top);
    c.view.MainForm.Move(c.view.ui.main.Number, left + kLabelOffsetX * c.view.ScaleX,
                         top + kLabelOffsetY * c.view.ScaleY);
}

void StartTurnCountdown(TableContext& c, int position, std::int16_t seconds) {
    TableState& t = c.table;
    t.TurnCountdownOn = true;
    t.Countdown = t.HiddenMode && t.MustAct ? 0 : seconds;
    const double clockWidth = c.view.ui.main.Time_Img.width;
    const double tableWidth = kTableWidth * c.view.ScaleX;
    const double left[kPositions] = {(tableWidth - clockWidth) / 2, clockWidth, (tableWidth - clockWidth) / 2,
                                     tableWidth - 2 * clockWidth};
    PlaceClock(c, left[position], kClockTop[position] * c.view.ScaleY);
    ShowSeconds(c, t.Countdown, kCountdownGreen);
    ShowClockInFront(c);
}

void StartContinueCountdown(TableContext& c, std::int16_t seconds) {
    c.table.ContinueCountdownOn = true;
    c.table.Countdown = seconds;
    ShowSeconds(c, seconds, kCountdownGreen);
    ShowClockInFront(c);
}

void StopCountdownDisplay(TableContext& c) {
    c.view.MainForm.SetVisible(c.view.ui.main.Time_Img, false);
    c.view.MainForm.SetVisible(c.view.ui.main.Number, false);
}

void TurnCountdownStep(TableContext& c) {
    if (CountOneSecond(c)) {
        if (c.table.Countdown < kHurrySeconds) {
            PlayTableSound(c.ports.sound, c.soundSwitches, c.soundFiles, TableSound::CountdownTick);
        }
        return;
    }
    TableState& t = c.table;
    if (t.MustAct) {
        // Time is up: whatever the player was asked stands as it is on the table.
        if (c.view.ui.main.Operation[kDeclineBankerButton].visible) OperationClick(c, kDeclineBankerButton);
        if (c.view.ui.main.sendcoin.visible) SendCoinClick(c);
        if (c.view.ui.main.Operation[kShowHandButton].visible) OperationClick(c, kShowHandButton);
    }
    t.ActionOpen = false;
    StopCountdownDisplay(c);
    t.Countdown = t.CountdownDefault;
    t.TurnCountdownOn = false;
}

void ContinueCountdownStep(TableContext& c) {
    if (CountOneSecond(c)) return;
    TableState& t = c.table;
    Item& continueButton = c.view.ui.main.AnNiu[kContinueButton];
    StopCountdownDisplay(c);
    if (!t.TableCleared) {
        c.view.MainForm.SetPicture(continueButton, c.view.pictureIds.ButtonPicId[kContinuePicture]);
        t.ContinueLocked = true;
        ResetTable(c);
        ClearHandsAndRings(c);
        t.TableCleared = true;
    }
    c.view.MainForm.SetEnabled(continueButton, false);
    Frame ready = ReadyFrame(t.Seats[0].SeatBit);
    QueueFrame(c.out, ready);
    t.ContinueCountdownOn = false;
}

}  // namespace tandrel
