// What changes with the layout scale before any control is placed: the table picture, the two bars and the
// message lines' font.
#pragma once

namespace tandrel {

struct TableView;

// Runs once, right after start-up has chosen the scale factors and placed the table surface. The choice
// buttons' picture set follows the factors through the picture-id tables, filled next.
void ScaleDependentSetUp(TableView& view);

}  // namespace tandrel
