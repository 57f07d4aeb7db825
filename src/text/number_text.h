// Numbers as the table shows them: the shortest decimal text that reads back as the same number, never in
// exponent form and never with trailing zeros (1500, 12.5, -300).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tandrel {

std::u16string NumberText(double value);
// The same text written over `text`, reusing its storage: a label shown again allocates nothing.
void AssignNumberText(std::u16string& text, double value);

// The same text held in place, for the paths that must not allocate while frames flow.
class NumberTextBuffer {
public:
    explicit NumberTextBuffer(double value);
    std::u16string_view View() const { return {text_.data(), size_}; }

private:
    // Room for any double in fixed notation: at most 309 digits before the point, or a fraction down to 5e-324
    // (under 330 characters with the sign).
    static constexpr std::size_t kLongestDouble = 400;
    std::array<char16_t, kLongestDouble> text_;
    std::size_t size_ = 0;
};

}  // namespace tandrel
