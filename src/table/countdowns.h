// The turn and continue countdowns shown in the clock on the table; the pump steps them once per clock second.
#pragma once

#include <cstdint>

namespace tandrel {

struct PickState;
struct ReconnectState;
struct TableSounds;
struct TableState;
struct TableView;
class Timer;
struct Transport;

// Seconds label colours, 0x00BBGGRR.
inline constexpr std::uint32_t kCountdownGreen = 0x00FF00;
inline constexpr std::uint32_t kCountdownRed = 0x0000FF;

// Puts the clock at (left, top), in pixels of the table, and its seconds label at the clock's left + 48 x ScaleX,
// top + 5 x ScaleY.
void PlaceClock(TableView& view, double left, double top);

// Starts the turn countdown with the clock at the position's place: centred at y 382 for the own chair and at
// y 160 for the top one, one clock width in from the left edge (left chair) or two from the right edge (right
// chair) at y 330. Callers that want the clock elsewhere move it afterwards with PlaceClock. With the table
// hidden, a countdown the player must answer starts at 0, so the next step answers for them.
void StartTurnCountdown(TableView& view, TableState& table, int position, std::int16_t seconds);
// Starts the continue countdown with the clock where it stands; callers place it first.
void StartContinueCountdown(TableView& view, TableState& table, std::int16_t seconds);
void StopCountdownDisplay(TableView& view);
void TurnCountdownStep(TableView& view, TableState& table, PickState& pick, Transport& transport, TableSounds& sounds);
void ContinueCountdownStep(TableView& view, TableState& table, ReconnectState& reconnect, Transport& transport,
                           Timer& TimerDcard);

}  // namespace tandrel
