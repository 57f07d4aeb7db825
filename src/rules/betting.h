// The bet slider, the amount box and the bet button.
#pragma once

#include <cstdint>

namespace tandrel {

class Client;

struct BetState {
    bool Dragging = false;
    std::int16_t GrabOffset = 0;
};

// Mouse positions in pixels of the item.
void SliderBarMouseDown(Client& client, double x);
void KnobMouseDown(Client& client, double x);
void KnobMouseMove(Client& client, double x);
void KnobMouseUp(Client& client);
void SendCoinClick(Client& client);

}  // namespace tandrel
