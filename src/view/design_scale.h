// Places and sizes of the 1024 x 768 table design put onto the surface at the layout scale: lefts and widths
// follow the horizontal factor, tops and heights the vertical one. Values stay fractional; the shell rounds them
// when it draws.
#pragma once

#include "view/form.h"

namespace tandrel {

struct DesignScale {
    double x = 1;
    double y = 1;

    void Move(Form& form, Item& item, double left, double top) const { form.Move(item, left * x, top * y); }
    void Move(Form& form, Item& item, double left, double top, double width, double height) const {
        form.Move(item, left * x, top * y, width * x, height * y);
    }
    void Resize(Form& form, Item& item, double width, double height) const {
        form.Move(item, item.left, item.top, width * x, height * y);
    }
};

}  // namespace tandrel
