/*
 * Sizes a label by counting half and whole ems in its caption.
 */
#include "view/label_fit.h"

#include <cmath>

#include "view/form.h"

namespace tandrel {

namespace {

constexpr char16_t kFirstWideChar = 0x80;

}  // namespace

void FitLabelToCaption(Form& form, Item& label) {
    const double em = std::ceil(label.font.points * kPixelsPerPoint);
    double ems = 0;
    for (char16_t ch : label.caption) ems += ch < kFirstWideChar ? 0.5 : 1;
    // At 9 points an em is 12 pixels, so "AB" gives 12 by 12.
    form.Move(label, label.left, label.top, std::ceil(ems * em), em);
}

}  // namespace tandrel
