#include "view/picture_resources.h"

#include "view/form.h"

namespace tandrel {

bool SetPictureFromResource(Form& form, Item& item, int id, std::string_view kind) {
    if (kind != "GIF") return false;
    // The form keeps its catalogue to itself; an item without stretch takes a size only from a known picture.
    Item probe;
    probe.width = -1;
    form.SetPicture(probe, id);
    if (probe.width < 0) return false;
    form.SetPicture(item, id);
    return true;
}

}  // namespace tandrel
