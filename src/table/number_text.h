// Numbers as the table shows them: the shortest decimal text that reads back as the same number, never in
// exponent form and never with trailing zeros (1500, 12.5, -300).
#pragma once

#include <string>

namespace tandrel {

std::u16string NumberText(double value);

}  // namespace tandrel
