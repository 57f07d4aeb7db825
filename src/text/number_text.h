// Numbers as the table shows them: the shortest decimal text that reads back as the same number, never in
// exponent form and never with trailing zeros (1500, 12.5, -300).
#pragma once

#include <string>

namespace tandrel {

std::u16string NumberText(double value);
// The same text written over `text`, reusing its storage: a label shown again allocates nothing.
void AssignNumberText(std::u16string& text, double value);

}  // namespace tandrel
