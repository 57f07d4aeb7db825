/*
 * Converts by hand, one character at a time, and neither direction can fail. TextOfUtf8 lets
 * ContinuationsOf size each sequence from its lead byte, then gathers six bits per following byte;
 * ToUtf8 joins surrogate pairs before choosing one to four bytes. The two are not exact inverses:
 * a pair is written as four bytes, which read back as a single U+FFFD.
 */
#include "text/utf.h"

#include <cstdint>

#include "text/gbk.h"

namespace tandrel {

namespace {

// The number of continuation bytes a lead byte announces, and its payload bits; -1 for a byte that cannot lead.
int ContinuationsOf(std::uint8_t lead, std::uint32_t& bits) {
    if (lead < 0x80) {
        bits = lead;
        return 0;
    }
    if ((lead & 0xE0) == 0xC0) {
        bits = lead & 0x1F;
        return 1;
    }
    if ((lead & 0xF0) == 0xE0) {
        bits = lead & 0x0F;
        return 2;
    }
    if ((lead & 0xF8) == 0xF0) {
        bits = lead & 0x07;
        return 3;
    }
    return -1;
}

}  // namespace

std::u16string TextOfUtf8(std::string_view utf8) {
    // Smallest code each sequence length may carry, indexed by continuation count. It rejects
    // overlong forms: C0 80 decodes to 0, below 0x80.
    constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    std::u16string text;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::uint32_t code = 0;
        const int more = ContinuationsOf(static_cast<std::uint8_t>(utf8[i++]), code);
        bool good = more >= 0;
        // A byte that does not continue the sequence is left for the next character.
        for (int k = 0; good && k < more; ++k) {
            // Past the end a 0 stands in, which fails the continuation test, so a cut-off sequence
            // ends here.
            const auto byte = i < utf8.size() ? static_cast<std::uint8_t>(utf8[i]) : 0;
            good = (byte & 0xC0) == 0x80;
            if (!good) break;
            code = code << 6 | (byte & 0x3F);
            ++i;
        }
        // Testing `good` first keeps a count of -1 from indexing the table.
        good = good && code >= kSmallest[more] && code <= 0xFFFF && (code < 0xD800 || code > 0xDFFF);
        text.push_back(good ? static_cast<char16_t>(code) : kReplacementChar);
    }
    return text;
}

std::string ToUtf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; the increment consumes the low
            // half.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace tandrel
