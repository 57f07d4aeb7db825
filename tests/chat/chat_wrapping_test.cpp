// Chat lines cut into history lines at 44 widths, where a two-byte character counts twice.
#include "chat/chat_wrapping.h"

#include <gtest/gtest.h>

namespace tandrel {
namespace {

// Fixed texts go through WrappedLines and CharWidth, and the results are compared whole, so a
// shift of one character at a cut shows up.
std::u16string Repeat(char16_t c, std::size_t n) { return std::u16string(n, c); }

TEST(ChatWrappingTest, CutsAtTheLimitTestedBeforeEachCharacterIsCounted) {
    struct Case {
        const char* what;
        std::u16string text;
        std::vector<std::u16string> lines;
    };
    const std::u16string letters46 = Repeat(u'a', 45) + u"b";
    const std::u16string wide30 = Repeat(u'字', 22) + u"甲" + Repeat(u'乙', 7);
    // A line ends once its width is above 44 before the next character: 45 narrow ones fit, and 23
    // wide ones reach 46. A continuation starts with a blank and takes 43 narrow characters behind
    // it. Empty text gives no line at all.
    const Case cases[] = {
        {"empty", u"", {}},
        {"one", u"a", {u"a"}},
        {"44 narrow", Repeat(u'a', 44), {Repeat(u'a', 44)}},
        {"45 narrow", Repeat(u'a', 45), {Repeat(u'a', 45)}},
        {"46 narrow", letters46, {Repeat(u'a', 45), u" b"}},
        {"30 wide", wide30, {Repeat(u'字', 22) + u"甲", u" " + Repeat(u'乙', 7)}},
        {"cut at a NUL", std::u16string(u"ab\0cd", 5), {u"ab"}},
        {"three lines",
         Repeat(u'a', 45) + Repeat(u'b', 44) + u"c",
         {Repeat(u'a', 45), u" " + Repeat(u'b', 43), u" bc"}},
    };
    for (const Case& c : cases) EXPECT_EQ(WrappedLines(c.text, 44), c.lines) << c.what;
}

TEST(ChatWrappingTest, CharWidthIsOneForTheSingleByteRange) {
    EXPECT_EQ(CharWidth(u'a'), 1);
    // The border is the code unit: up to 0x00FF counts one, from 0x0100 two.
    EXPECT_EQ(CharWidth(u'\u00FF'), 1);
    EXPECT_EQ(CharWidth(u'\u0100'), 2);
    EXPECT_EQ(CharWidth(u'字'), 2);
}

}  // namespace
}  // namespace tandrel
