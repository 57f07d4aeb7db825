#include "tableserver/notice_text.h"

#include <cstdint>

namespace tandrel::tableserver {

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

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
    constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    std::u16string text;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::uint32_t code = 0;
        const int more = ContinuationsOf(static_cast<std::uint8_t>(utf8[i++]), code);
        bool good = more >= 0;
        // A byte that does not continue the sequence is left for the next character.
        for (int k = 0; good && k < more; ++k) {
            const auto byte = i < utf8.size() ? static_cast<std::uint8_t>(utf8[i]) : 0;
            good = (byte & 0xC0) == 0x80;
            if (!good) break;
            code = code << 6 | (byte & 0x3F);
            ++i;
        }
        good = good && code >= kSmallest[more] && code <= 0xFFFF && (code < 0xD800 || code > 0xDFFF);
        text.push_back(good ? static_cast<char16_t>(code) : kReplacement);
    }
    return text;
}

}  // namespace tandrel::tableserver
