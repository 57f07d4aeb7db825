// The bet slider, the amount box and the bet button.
#pragma once

#include <cstdint>

namespace tandrel {

struct TableContext;

// Shows `amount` in the bet box. The amount keeps the size of the box's inside, whatever its digits: it fills the
// box's frame.
void ShowBetAmount(TableContext& client, double amount);
// Mouse positions in pixels of the item.
void SliderBarMouseDown(TableContext& client, double x);
void KnobMouseDown(TableContext& client, double x);
void KnobMouseMove(TableContext& client, double x);
void KnobMouseUp(TableContext& client);
void SendCoinClick(TableContext& client);

}  // namespace tandrel
