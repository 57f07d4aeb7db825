// Elements of a control array made at run time as copies of element 0, the one the design carries.
#pragma once

#include <string>

#include "view/form.h"

namespace tandrel {

// Makes element `index` of the array a copy of element 0 (size, picture, font, colour, place), hidden and in
// front of every item so far, as a freshly made control would be, and returns it.
Item& LoadElement(Form& form, const std::string& name, int index);

}  // namespace tandrel
