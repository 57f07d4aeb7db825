// The bet slider, the amount box and the bet button.
#pragma once

#include <cstdint>

namespace tandrel {

struct TableContext;

// Mouse positions in pixels of the item.
void SliderBarMouseDown(TableContext& client, double x);
void KnobMouseDown(TableContext& client, double x);
void KnobMouseMove(TableContext& client, double x);
void KnobMouseUp(TableContext& client);
void SendCoinClick(TableContext& client);

}  // namespace tandrel
