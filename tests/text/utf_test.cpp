/*
 * Checks UTF-8 decoding and encoding, with broken or unsupported sequences becoming U+FFFD.
 */
#include "text/utf.h"

#include <gtest/gtest.h>

namespace tandrel {
namespace {

TEST(Utf8Test, DecodesAndReplacesWhatGbkCannotHold) {
    EXPECT_EQ(TextOfUtf8("维护 at 10:00"), u"维护 at 10:00");
    EXPECT_EQ(TextOfUtf8("\xe7\xbb"), u"\uFFFD");
    // The literal is split because "b" is a hex digit and would otherwise extend the escape.
    EXPECT_EQ(TextOfUtf8("a\xff"
                         "b"),
              u"a\uFFFDb");
    EXPECT_EQ(TextOfUtf8("\xe7\xbb"
                         "b"),
              u"\uFFFDb")
        << "a broken sequence does not swallow the next character";
    EXPECT_EQ(TextOfUtf8("\xc0\xaf"), u"\uFFFD") << "overlong";
    EXPECT_EQ(TextOfUtf8("\xf0\x9f\x98\x80"), u"\uFFFD") << "beyond U+FFFF";
}

TEST(Utf8Test, ProgramTextGoesThereAndBack) {
    for (const std::u16string text : {u"", u"Room 1", u"欢迎进入 Wexo山庄", u"\u20AC100 \uFFFD"}) {
        EXPECT_EQ(TextOfUtf8(ToUtf8(text)), text);
    }
    // Encoding accepts surrogate pairs although decoding replaces such characters, so this text
    // cannot make the round trip.
    EXPECT_EQ(ToUtf8(u"\U0001F600"), "\xf0\x9f\x98\x80") << "a surrogate pair is one character";
}

}  // namespace
}  // namespace tandrel
