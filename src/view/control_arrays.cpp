/*
 * Finds both elements by name and sets the index only after the copy, which would otherwise
 * overwrite it.
 */
#include "view/control_arrays.h"

#include "view/table_controls.h"

namespace tandrel {

Item& LoadElement(Form& form, const std::string& name, int index) {
    const Item& first = Control(form, name, 0);
    Item& element = Control(form, name, index);
    element = first;
    element.index = index;
    element.visible = false;
    form.BringToFront(element);
    return element;
}

}  // namespace tandrel
