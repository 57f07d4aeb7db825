#include "text/number_text.h"

#include <array>
#include <charconv>

namespace tandrel {

namespace {

// Room for any double in fixed notation: at most 309 digits before the point, or a fraction down to 5e-324
// (under 330 characters with the sign).
constexpr std::size_t kLongestDouble = 400;

}  // namespace

std::u16string NumberText(double value) {
    std::u16string text;
    AssignNumberText(text, value);
    return text;
}

void AssignNumberText(std::u16string& text, double value) {
    // Coins and totals fall to exactly 0 and must not read "-0".
    if (value == 0) {
        text.assign(u"0");
        return;
    }
    std::array<char, kLongestDouble> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed).ptr;
    text.assign(digits.data(), end);
}

}  // namespace tandrel
