// Where the shell stacks the items of a surface. Lists and text boxes stand for the child windows of the
// original design (the chat box, the message lines), and a child window always lies above every picture and
// text item whatever their stacking order, both when drawn and when the mouse is hit-tested.
#pragma once

#include <vector>

#include "view/form.h"

namespace tandrel {

bool IsChildWindow(const Item& item);

// The visible items back to front: pictures and texts by the form's order, then the child windows by it.
std::vector<const Item*> PaintOrderOf(const Form& form);

// The item a mouse at (x, y) reaches: the topmost visible, enabled child window there, else the form's own
// topmost item there.
const Item* TopmostItemAt(const Form& form, double x, double y);

}  // namespace tandrel
