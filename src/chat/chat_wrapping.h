// How a chat line is cut into the history list's lines: by width, where a character of the two-byte code page
// counts twice.
#pragma once

#include <string>
#include <vector>

namespace tandrel {

// 1 for a character of the single-byte code page (codes up to 0xFF), 2 for any other.
int CharWidth(char16_t c);

// The lines of `text` (up to its first NUL) at `limit` widths: the first line runs up to and including the
// character at which the limit is reached, every later line starts with one blank and stops before it, and the
// last line always ends with the text's last character. An empty text gives no line.
std::vector<std::u16string> WrappedLines(std::u16string_view text, int limit);

}  // namespace tandrel
