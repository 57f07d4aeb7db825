// The player's choices of a round: the banker call, raising and lowering the own cards, the hint and showing
// the hand.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tandrel {

class Client;

// What the player's choice buttons and cards remember between clicks.
struct PickState {
    bool OperationActive[4] = {false, false, false, false};
    // Card indexes 0..4 of the best bull found, -1 each while none is.
    std::array<std::int16_t, 3> HintCards{-1, -1, -1};
};

void OwnCardMouseDown(Client& client, int pictureIndex, int button);
void OperationClick(Client& client, int index);
void ShowHand(Client& client);
void Hint(Client& client);
void ShowPrompt(Client& client, std::u16string_view text);

}  // namespace tandrel
