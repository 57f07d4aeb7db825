/*
 * Adds forms to the model and finds them by name, the first one winning; they live in a deque, so
 * references handed out survive later additions.
 */
#include "view/item_model.h"

#include <algorithm>

#include "view/form.h"

namespace tandrel {

Form& ItemModel::AddForm(const std::string& name) {
    ++revision_;
    return forms_.emplace_back(name, pictures_, revision_);
}

Form* ItemModel::FindForm(const std::string& name) {
    auto found = std::find_if(forms_.begin(), forms_.end(), [&](const Form& form) { return form.Name() == name; });
    return found == forms_.end() ? nullptr : &*found;
}

const Form* ItemModel::FindForm(const std::string& name) const { return const_cast<ItemModel*>(this)->FindForm(name); }

}  // namespace tandrel
