// Laying out a shown hand with its bull grouped apart from the other cards.
#pragma once

#include <array>
#include <cstdint>

namespace tandrel {

struct TableState;
struct TableView;

// Lays the five cards of `position` out again from the position's card anchor: the cards whose flag equals the
// first card's flag stand together, the rest one step apart after them, each card a fifth of a card right of the
// one before. Only the cards' places change. Positions other than 0..3 do nothing.
void ArrangeHandGroups(TableView& view, TableState& table, const std::array<std::int16_t, 5>& grouped, int position);

}  // namespace tandrel
