// UTF-16 program text as UTF-8, the form in which the desktop names hosts, files and web addresses, and back.
#pragma once

#include <string>
#include <string_view>

namespace tandrel {

// A lone surrogate is written as the three bytes of its code unit, so no text is lost on the way.
std::string ToUtf8(const std::u16string& text);

// Decodes UTF-8; a malformed sequence becomes U+FFFD and a character beyond U+FFFF, which GBK cannot hold, too.
std::u16string TextOfUtf8(std::string_view utf8);

}  // namespace tandrel
