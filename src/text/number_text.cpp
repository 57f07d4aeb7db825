/*
 * Turns a double into plain decimal text without an exponent, built in a NumberTextBuffer that
 * both functions copy from.
 */
#include "text/number_text.h"

#include <array>
#include <charconv>

namespace tandrel {

std::u16string NumberText(double value) {
    std::u16string text;
    AssignNumberText(text, value);
    return text;
}

void AssignNumberText(std::u16string& text, double value) {
    const NumberTextBuffer buffer(value);
    text.assign(buffer.View());
}

NumberTextBuffer::NumberTextBuffer(double value) {
    // Coins and totals fall to exactly 0 and must not read "-0".
    if (value == 0) {
        // Negative zero compares equal to 0 and so lands here too.
        text_[0] = u'0';
        size_ = 1;
        return;
    }
    std::array<char, kLongestDouble> digits;
    // Fixed format without a precision gives the shortest exact digits: 1500 becomes "1500", 0.5
    // becomes "0.5".
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed).ptr;
    for (const char* d = digits.data(); d != end; ++d) text_[size_++] = static_cast<char16_t>(*d);
}

}  // namespace tandrel
