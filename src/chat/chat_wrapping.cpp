/*
 * Walks the text once, adding up character widths, and cuts a line when the running width has
 * reached the limit or the text ends.
 */
#include "chat/chat_wrapping.h"

namespace tandrel {

int CharWidth(char16_t c) { return c <= 0xFF ? 1 : 2; }

std::vector<std::u16string> WrappedLines(std::u16string_view text, int limit) {
    const std::size_t n = text.substr(0, text.find(u'\0')).size();
    std::vector<std::u16string> lines;
    int width = 0;
    // Positions count from 1, as the limit test before each character's width is written.
    std::size_t start = 1;
    for (std::size_t i = 1; i <= n; ++i) {
        // "abcdef" at limit 2 gives "abc", " d" and " ef": the first cut takes character i, which
        // still counts towards the next line's width below.
        if (i == n || width >= limit) {
            if (start == 1) {
                lines.emplace_back(text.substr(0, i));
                start = i + 1;
            } else {
                const std::size_t end = i == n ? n : i - 1;
                lines.push_back(u" " + std::u16string(text.substr(start - 1, end + 1 - start)));
                start = i;
            }
            width = 0;
        }
        width += CharWidth(text[i - 1]);
    }
    return lines;
}

}  // namespace tandrel
