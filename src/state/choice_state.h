// What the player's controls remember between one mouse event and the next: the choice buttons and the hint,
// the bet slider's drag, the buttons' hover pictures and the keys of a sequence.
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

// Which of its pictures the bet button shows: there is no release, so a pressed button stays pressed until the
// mouse moves over it or over the table.
enum class BetButtonLook { Normal, Hover, Pressed };

struct ActionButtonState {
    // True while the command button's hover picture shows; cleared by a move over the table or the bottom bar.
    bool ButtonHover[9] = {};
    BetButtonLook BetButtonPic = BetButtonLook::Normal;
    bool PhraseHover[2] = {};
    // The Alt then C sequence that opens the chat history: the last key was Alt.
    bool AltSeen = false;
};

}  // namespace tandrel
