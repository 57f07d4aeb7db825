// Text handed to a write cannot add or change other sections or keys.
#include <gtest/gtest.h>

#include <string>

#include "records/ini_fixture.h"

namespace tandrel {
namespace {

// Each control character becomes one blank, so CR LF leaves two. The bracketed text then stays in
// the middle of the value's line, where it cannot be read as a header.
TEST_F(IniFileTest, LineBreaksInAValueCannotAddASection) {
    IniFile ini = FileNamed("t.ini");
    ASSERT_TRUE(ini.WriteString(u"s", u"k", u"x\r\n[Other]\r\nkey=1"));
    EXPECT_EQ(BytesOf("t.ini"), "[s]\r\nk=x  [Other]  key=1\r\n");
    EXPECT_EQ(ini.ReadString(u"s", u"k", kMissing), u"x  [Other]  key=1");
    EXPECT_EQ(ini.ReadString(u"Other", u"key", kMissing), kMissing);
}

TEST_F(IniFileTest, ControlCharactersAreWrittenAsBlanks) {
    IniFile ini = FileNamed("t.ini");
    // The explicit length of 15 is needed because the text holds a NUL, which would otherwise end
    // it after the first letter.
    const std::u16string value(u"a\u0000b\u0001c\td\u001Fe\u007Ff\rg\nh", 15);
    ASSERT_TRUE(ini.WriteString(u"s", u"k", value));
    EXPECT_EQ(ini.ReadString(u"s", u"k", kMissing), u"a b c d e f g h");
}

// Reading and deleting must turn control characters in names into blanks just as writing does, or
// a key written under such a name could not be found again.
TEST_F(IniFileTest, LineBreaksInNamesStayInsideTheirLine) {
    IniFile ini = FileNamed("t.ini");
    ASSERT_TRUE(ini.WriteString(u"s\r\n[t", u"k\n[u]\nj", u"v"));
    EXPECT_EQ(BytesOf("t.ini"), "[s  [t]\r\nk [u] j=v\r\n");
    // Names are looked up the way they were written.
    EXPECT_EQ(ini.ReadString(u"s\r\n[t", u"k\n[u]\nj", kMissing), u"v");
    EXPECT_EQ(ini.ReadString(u"t", u"k", kMissing), kMissing);
    EXPECT_EQ(ini.ReadString(u"u", u"j", kMissing), kMissing);
    EXPECT_TRUE(ini.DelIniKey(u"s\r\n[t", u"k\n[u]\nj"));
    EXPECT_TRUE(ini.DelIniSec(u"s\r\n[t"));
    EXPECT_EQ(BytesOf("t.ini"), "");
}

// A pair of names that a write must turn down.
struct RefusedCase {
    const char* what;
    std::u16string section;
    std::u16string key;
};

// Written out, `a=b=v` would read back as key a, `[t]=v` as a header and `;k=v` as a comment. The
// check has to see the names as they would end up in the file, so leading blanks and line breaks
// do not hide a bracket.
TEST_F(IniFileTest, NamesThatWouldReadAsSomethingElseAreRefused) {
    const RefusedCase cases[] = {
        {"'=' in a key", u"s", u"a=b"},
        {"key starting with '['", u"s", u"[t]"},
        {"key starting with '[' after blanks", u"s", u" \t[t"},
        {"key starting with '[' after a line break", u"s", u"\r\n[t"},
        {"key starting with ';'", u"s", u";k"},
        {"']' in a section name", u"a]b", u"k"},
        {"']' after a line break in a section name", u"s\n]", u"k"},
    };
    const std::string file = "[s]\r\nk=1\r\n";
    PutBytes("t.ini", file);
    IniFile ini = FileNamed("t.ini");
    // A refused write must also not leave a new, empty file behind.
    IniFile none = FileNamed("none.ini");
    for (const RefusedCase& c : cases) {
        EXPECT_FALSE(ini.WriteString(c.section, c.key, u"v")) << c.what;
        EXPECT_EQ(BytesOf("t.ini"), file) << c.what;
        EXPECT_FALSE(none.WriteString(c.section, c.key, u"v")) << c.what;
        EXPECT_FALSE(Exists("none.ini")) << c.what;
    }
}

TEST_F(IniFileTest, GbkCharactersEndingInBracketBytesAreNotRefused) {
    // U+4E5A is 0x81 0x5D in GBK: its second byte is ']'.
    IniFile ini = FileNamed("t.ini");
    // The check on names works on characters, so the same character passes as section, key and
    // value.
    ASSERT_TRUE(ini.WriteString(u"\u4E5A", u"\u4E5A", u"\u4E5A"));
    EXPECT_EQ(BytesOf("t.ini"), "[\x81\x5D]\r\n\x81\x5D=\x81\x5D\r\n");
    EXPECT_EQ(ini.ReadString(u"\u4E5A", u"\u4E5A", kMissing), u"\u4E5A");
}

}  // namespace
}  // namespace tandrel
