// UTF-16 program text as UTF-8, the form in which the desktop names hosts, files and web addresses.
#pragma once

#include <string>

namespace tandrel {

// A lone surrogate is written as the three bytes of its code unit, so no text is lost on the way.
std::string ToUtf8(const std::u16string& text);

}  // namespace tandrel
