// What the player's controls remember between one mouse event and the next: the choice buttons and the hint,
// the bet slider's drag, the command buttons' hover.
#pragma once

#include <array>
#include <cstdint>

namespace tandrel {

// What the player's choice buttons and cards remember between clicks.
struct PickState {
    bool OperationActive[4] = {false, false, false, false};
    // Card indexes 0..4 of the best bull found, -1 each while none is.
    std::array<std::int16_t, 3> HintCards{-1, -1, -1};
};

struct BetState {
    bool Dragging = false;
    std::int16_t GrabOffset = 0;
};

struct ActionButtonState {
    bool ButtonHover[9] = {};
};

}  // namespace tandrel
