// Reading files written by hand or by the Windows profile functions.
#include <gtest/gtest.h>

#include <string>

#include "records/ini_fixture.h"

namespace tandrel {
namespace {

using namespace std::string_literals;

// One lookup in a file given byte for byte; `what` names the case when it fails.
struct ReadCase {
    const char* what;
    std::string file;
    std::u16string section;
    std::u16string key;
    std::u16string expected;
};

// Blanks around a value go first, then one matching pair of quotes, so blanks inside quotes
// survive. Names are compared as characters, not bytes: 0x5D in the second place of a GBK
// character does not close a header, and 0x81 0x41 does not match U+4E64, which is 0x81 0x61,
// although the second bytes are 'A' and 'a'. Lookup stops at the first section of a name, even if
// a later one has the key.
TEST_F(IniFileTest, ReadsHandWrittenFiles) {
    // A default that differs from the empty string is needed to tell a missing key from `k=`,
    // which reads as empty.
    const std::u16string missing(kMissing);
    const ReadCase cases[] = {
        {"CRLF", "[main]\r\nk=v\r\nother=w\r\n", u"main", u"other", u"w"},
        {"LF", "[main]\nk=v\nother=w\n", u"main", u"other", u"w"},
        {"no final newline", "[main]\nk=v", u"main", u"k", u"v"},
        {"CR last in the file", "[main]\r\nk=v\r", u"main", u"k", u"v"},
        {"blanks around names and '='", " \t[ main ]\t\n \tkey \t= \tinner  blanks kept\t \n", u"main", u"key",
         u"inner  blanks kept"},
        {"names asked with blanks", "[main]\nkey=v\n", u" main\t", u"\tkey ", u"v"},
        {"names without ASCII case", "[MaIn]\nKeY=v\n", u"mAiN", u"kEY", u"v"},
        {"first of duplicate keys", "[main]\nk=1\nK=2\n", u"main", u"k", u"1"},
        {"first section of a name", "[a]\nx=1\n[b]\n[A]\nx=3\n", u"a", u"x", u"1"},
        {"keys of a repeated section are not seen", "[a]\nx=1\n[b]\n[A]\nz=4\n", u"a", u"z", missing},
        {"GBK text", "[\xC9\xBD]\n\xD7\xAF=Wexo\xC9\xBD\xD7\xAF!\n", u"山", u"庄", u"Wexo山庄!"},
        {"']' as the second byte of a character", "[\x81\x5D]\nk=v\n", u"\u4E5A", u"k", u"v"},
        {"second bytes are not letters", "[m]\n\x81\x41=v\n", u"m", u"\u4E64", missing},
        {"empty value is a value", "[m]\nk=\n", u"m", u"k", u""},
        {"'=' in the value", "[m]\nk=a=b\n", u"m", u"k", u"a=b"},
        {"double quotes", "[m]\nk=\"q\"\n", u"m", u"k", u"q"},
        {"single quotes", "[m]\nk= 'q' \n", u"m", u"k", u"q"},
        {"blanks inside quotes", "[m]\nk=\"  q  \"\n", u"m", u"k", u"  q  "},
        {"quotes that do not match", "[m]\nk=\"q'\n", u"m", u"k", u"\"q'"},
        {"a lone quote", "[m]\nk=\"\n", u"m", u"k", u"\""},
        {"comment", "[m]\n;k=1\n", u"m", u"k", missing},
        {"key before the first section", "k=1\n[m]\n", u"m", u"k", missing},
        {"line without '='", "[m]\nk\n", u"m", u"k", missing},
        {"header without ']'", "[m\nk=1\n", u"m", u"k", missing},
        {"text after ']'", "[m] ; note\nk=1\n", u"m", u"k", u"1"},
        {"blank lines inside a section", "[m]\n\n\nk=1\n", u"m", u"k", u"1"},
        {"key of another section", "[a]\nk=1\n[b]\n", u"b", u"k", missing},
        {"missing section", "[a]\nk=1\n", u"c", u"k", missing},
        {"empty file", "", u"a", u"k", missing},
    };
    for (const ReadCase& c : cases) {
        PutBytes("t.ini", c.file);
        EXPECT_EQ(FileNamed("t.ini").ReadString(c.section, c.key, kMissing), c.expected) << c.what;
    }
}

// GetIniKey cleans further than ReadString, which keeps the blanks inside quotes. It also returns
// an empty string for a missing key, so a caller cannot tell that from an empty value.
TEST_F(IniFileTest, GameReadingDropsBlanksInsideQuotesAndNuls) {
    // The s suffix keeps the length of the literal; as a plain C string it would end at the NUL.
    PutBytes("t.ini", "[m]\nquoted=\"  q  \"\nnul=a\0b\n"s);
    const IniFile ini = FileNamed("t.ini");
    EXPECT_EQ(ini.GetIniKey(u"m", u"quoted"), u"q");
    EXPECT_EQ(ini.GetIniKey(u"m", u"nul"), u"ab");
    EXPECT_EQ(ini.GetIniKey(u"m", u"missing"), u"");
}

// Reading reports no error: a missing file, a missing folder and a folder in the file's place all
// look like a missing key. It must not create the folder either.
TEST_F(IniFileTest, MissingOrUnreadableFilesGiveTheDefault) {
    std::filesystem::create_directory(folder / "a-folder");
    for (const std::string& path : {PathOf("none.ini"), PathOf("no-folder/t.ini"), PathOf("a-folder")}) {
        const IniFile ini(path, gbk);
        EXPECT_EQ(ini.ReadString(u"m", u"k", kMissing), kMissing) << path;
        EXPECT_EQ(ini.GetIniKey(u"m", u"k"), u"") << path;
    }
    EXPECT_FALSE(Exists("no-folder"));
}

// A value to write and the part of it that reading should return.
struct CutCase {
    const char* what;
    std::u16string value;
    std::u16string expected;
};

// The limit counts GBK bytes and never splits a character. After 1022 letters 山 would need bytes
// 1023 and 1024, so it is dropped whole; after 1021 it just fits. Of 600 two-byte characters 511
// remain, 1022 bytes.
TEST_F(IniFileTest, ValuesAreCutAt1023GbkBytes) {
    const std::u16string a1023(1023, u'a');
    const CutCase cases[] = {
        {"ASCII", std::u16string(1500, u'a'), a1023},
        {"exactly 1023 bytes", a1023, a1023},
        {"two-byte character across the boundary", std::u16string(1022, u'a') + u"山b", std::u16string(1022, u'a')},
        {"two-byte character ending at the boundary", std::u16string(1021, u'a') + u"山b",
         std::u16string(1021, u'a') + u"山"},
        {"two-byte characters only", std::u16string(600, u'山'), std::u16string(511, u'山')},
    };
    IniFile ini = FileNamed("t.ini");
    for (const CutCase& c : cases) {
        ASSERT_TRUE(ini.WriteString(u"m", u"k", c.value)) << c.what;
        EXPECT_EQ(ini.ReadString(u"m", u"k", kMissing), c.expected) << c.what;
        // The file keeps the whole value; only reading cuts it.
        const std::vector<std::uint8_t> stored = gbk.TextToGbk(c.value);
        EXPECT_NE(BytesOf("t.ini").find(std::string(stored.begin(), stored.end())), std::string::npos) << c.what;
    }
}

// 1020 letters and three blanks make exactly 1023 bytes, so the cut removes bbb and leaves the
// blanks at the end. ReadString returns them, while GetIniKey trims after the cut.
TEST_F(IniFileTest, BlanksBeforeTheCutGoInGameReading) {
    IniFile ini = FileNamed("t.ini");
    ASSERT_TRUE(ini.WriteString(u"m", u"k", std::u16string(1020, u'a') + u"   bbb"));
    EXPECT_EQ(ini.ReadString(u"m", u"k", kMissing), std::u16string(1020, u'a') + u"   ");
    EXPECT_EQ(ini.GetIniKey(u"m", u"k"), std::u16string(1020, u'a'));
}

TEST_F(IniFileTest, EveryCallReadsTheFileAnew) {
    IniFile ini = FileNamed("t.ini");
    ASSERT_TRUE(ini.WriteString(u"m", u"k", u"1"));
    EXPECT_EQ(ini.ReadString(u"m", u"k", kMissing), u"1");
    // Changed behind the object's back: a copy kept in memory would still answer 1.
    PutBytes("t.ini", "[m]\r\nk=2\r\n");
    EXPECT_EQ(ini.ReadString(u"m", u"k", kMissing), u"2");

    PutBytes("other.ini", "[m]\r\nk=3\r\n");
    ini.SetINIFileName(PathOf("other.ini"));
    EXPECT_EQ(ini.INIFileName(), PathOf("other.ini"));
    EXPECT_EQ(ini.ReadString(u"m", u"k", kMissing), u"3");
}

}  // namespace
}  // namespace tandrel
