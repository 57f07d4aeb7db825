#include "table/countdowns.h"

#include <string>

#include "view/table_context.h"
#include "wire/outgoing.h"
#include "wire/rings.h"
#include "table/betting.h"
#include "table/bull_picking.h"
#include "table/resets.h"
#include "view/table_controls.h"

namespace tandrel {

namespace {

constexpr double kTableWidth = 1024;
constexpr double kLabelOffsetX = 48;
constexpr double kLabelOffsetY = 5;
// The clock's top per position during a turn, in design pixels.
constexpr double kClockTop[kPositions] = {382, 330, 160, 330};
// Below this many seconds the label turns red.
constexpr std::int16_t kHurrySeconds = 6;
constexpr int kContinueButton = 2;
constexpr int kDeclineButton = 0;
constexpr int kShowHandButton = 2;
constexpr int kContinuePicture = 6;

std::u16string DecimalText(int value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

void ShowSeconds(TableContext& c, std::int16_t seconds, std::uint32_t colour) {
    Item& label = Control(c.view.MainForm, "Number");
    label.foreColor = colour;
    c.view.MainForm.SetCaption(label, DecimalText(seconds));
}

void ShowClockInFront(TableContext& c) {
    for (const char* name : {"Time_Img", "Number"}) {
        Item& item = Control(c.view.MainForm, name);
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
    c.view.MainForm.Move(Control(c.view.MainForm, "Time_Img"), left, top);
    c.view.MainForm.Move(Control(c.view.MainForm, "Number"), left + kLabelOffsetX * c.view.ScaleX, top + kLabelOffsetY * c.view.ScaleY);
}

void StartTurnCountdown(TableContext& c, int position, std::int16_t seconds) {
    TableState& t = c.table;
    t.TurnCountdownOn = true;
    t.Countdown = t.HiddenMode && t.MustAct ? 0 : seconds;
    const double clockWidth = Control(c.view.MainForm, "Time_Img").width;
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
    c.view.MainForm.SetVisible(Control(c.view.MainForm, "Time_Img"), false);
    c.view.MainForm.SetVisible(Control(c.view.MainForm, "Number"), false);
}

void TurnCountdownStep(TableContext& c) {
    if (CountOneSecond(c)) return;
    TableState& t = c.table;
    if (t.MustAct) {
        // Time is up: whatever the player was asked stands as it is on the table.
        if (Control(c.view.MainForm, "Operation", kDeclineButton).visible) OperationClick(c, kDeclineButton);
        if (Control(c.view.MainForm, "sendcoin").visible) SendCoinClick(c);
        if (Control(c.view.MainForm, "Operation", kShowHandButton).visible) OperationClick(c, kShowHandButton);
    }
    t.ActionOpen = false;
    StopCountdownDisplay(c);
    t.Countdown = t.CountdownDefault;
    t.TurnCountdownOn = false;
}

void ContinueCountdownStep(TableContext& c) {
    if (CountOneSecond(c)) return;
    TableState& t = c.table;
    Item& continueButton = Control(c.view.MainForm, "AnNiu", kContinueButton);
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
