// Setting a numbered picture on a picture item, the way the game names its pictures: by id and resource kind.
// The shell decodes the picture from the program's own resources when it draws the item.
#pragma once

#include <string_view>

#include "view/form.h"

namespace tandrel {

// Gives the item the picture `id` of resource kind `kind` (always "GIF") and answers true. Answers false and
// leaves the item as it was when the kind is another or the catalogue has no such picture.
bool SetPictureFromResource(Form& form, Item& item, int id, std::string_view kind);

}  // namespace tandrel
