// The player's choices of a round: the banker call, raising and lowering the own cards, the hint and showing
// the hand.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tandrel {

struct PickState;
struct TableSounds;
struct TableState;
struct TableView;
struct Transport;

void OwnCardMouseDown(TableView& view, TableState& table, PickState& pick, Transport& transport, TableSounds& sounds,
                      int pictureIndex, int button);
void OperationClick(TableView& view, TableState& table, PickState& pick, Transport& transport, TableSounds& sounds,
                    int index);
void ShowHand(TableView& view, TableState& table, PickState& pick, Transport& transport, TableSounds& sounds);
void Hint(TableView& view, TableState& table, PickState& pick, TableSounds& sounds);
void ShowPrompt(TableView& view, std::u16string_view text);

}  // namespace tandrel
