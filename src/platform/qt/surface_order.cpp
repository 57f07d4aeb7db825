/*
 * Splits a form's items into child windows and the rest: painting puts the child windows last, and
 * hit-testing tries them first.
 */
#include "platform/qt/surface_order.h"

#include <algorithm>

namespace tandrel {

bool IsChildWindow(const Item& item) { return item.kind == ItemKind::List || item.kind == ItemKind::TextBox; }

std::vector<const Item*> PaintOrderOf(const Form& form) {
    std::vector<const Item*> order = form.DrawOrder();
    // The stable partition keeps the form's order within each group.
    std::stable_partition(order.begin(), order.end(), [](const Item* item) { return !IsChildWindow(*item); });
    return order;
}

const Item* TopmostItemAt(const Form& form, double x, double y) {
    const Item* best = nullptr;
    for (const Item& item : form.Items()) {
        if (!IsChildWindow(item) || !item.visible || !item.enabled) continue;
        if (x < item.left || y < item.top || x >= item.left + item.width || y >= item.top + item.height) continue;
        // On equal z the later item wins.
        if (best == nullptr || item.z >= best->z) best = &item;
    }
    return best != nullptr ? best : form.HitTest(x, y);
}

}  // namespace tandrel
