// The bet slider, the amount box and the bet button.
#pragma once

#include <cstdint>

namespace tandrel {

struct BetState;
struct TableSounds;
struct TableState;
struct TableView;
struct Transport;

// Shows `amount` in the bet box. The amount keeps the size of the box's inside, whatever its digits: it fills the
// box's frame.
void ShowBetAmount(TableView& view, double amount);
// Mouse positions in pixels of the item.
void SliderBarMouseDown(TableView& view, TableState& table, double x);
void KnobMouseDown(BetState& bet, double x);
void KnobMouseMove(TableView& view, TableState& table, BetState& bet, double x);
void KnobMouseUp(BetState& bet);
void SendCoinClick(TableView& view, TableState& table, Transport& transport, TableSounds& sounds);

}  // namespace tandrel
