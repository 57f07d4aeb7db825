// Elements of a control array made at run time as copies of element 0, the one the design carries.
#pragma once

#include <string>

#include "view/form.h"
#include "view/table_controls.h"

namespace tandrel {

// Makes element `index` of the array a copy of element 0 (size, picture, font, colour, place), hidden and in
// front of every item so far, as a freshly made control would be, and returns it.
template <std::size_t N>
Item& LoadElement(Form& form, const ControlArray<N>& array, int index) {
    Item& element = array[index];
    element = array[0];
    element.index = index;
    element.visible = false;
    form.BringToFront(element);
    return element;
}

}  // namespace tandrel
