// The player's choices of a round: the banker call, raising and lowering the own cards, the hint and showing
// the hand.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tandrel {

struct TableContext;

void OwnCardMouseDown(TableContext& client, int pictureIndex, int button);
void OperationClick(TableContext& client, int index);
void ShowHand(TableContext& client);
void Hint(TableContext& client);
void ShowPrompt(TableContext& client, std::u16string_view text);

}  // namespace tandrel
