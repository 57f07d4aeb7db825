// Writing and deleting: what the file holds afterwards, line by line, and how failures leave it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/ini_fixture.h"

namespace tandrel {
namespace {

// With no existing line end to follow, a new file gets CRLF.
TEST_F(IniFileTest, NewFileGetsCrlfAndGbk) {
    ASSERT_TRUE(FileNamed("t.ini").WriteString(u"山", u"庄", u"Wexo山庄"));
    EXPECT_EQ(BytesOf("t.ini"), "[\xC9\xBD]\r\n\xD7\xAF=Wexo\xC9\xBD\xD7\xAF\r\n");
}

// A value as written and as it should read back; the two differ where blanks stand at the ends.
struct RoundTrip {
    const char* what;
    std::u16string section;
    std::u16string key;
    std::u16string value;
    std::u16string expected;
};

TEST_F(IniFileTest, WrittenValuesReadBack) {
    const RoundTrip cases[] = {
        {"ASCII", u"main", u"name", u"Wexo", u"Wexo"},
        {"GBK text", u"聊天", u"短语1", u"你好，山庄！", u"你好，山庄！"},
        {"blanks at both ends", u"main", u"padded", u"  padded value \t ", u"padded value"},
        {"empty value", u"main", u"empty", u"", u""},
        {"only blanks", u"main", u"blank", u"   ", u""},
        {"delimiters inside the value", u"main", u"marks", u"a=b;c[d]e", u"a=b;c[d]e"},
        {"'[' inside a key", u"main", u"a[1]", u"v", u"v"},
        {"third section", u"third", u"k", u"v", u"v"},
    };
    // All cases go into one file before the first is read, so a write that damages an earlier key
    // or section shows up in the second loop.
    IniFile ini = FileNamed("t.ini");
    for (const RoundTrip& c : cases) {
        ASSERT_TRUE(ini.WriteString(c.section, c.key, c.value)) << c.what;
    }
    for (const RoundTrip& c : cases) {
        EXPECT_EQ(ini.ReadString(c.section, c.key, kMissing), c.expected) << c.what;
    }
}

// Names match without regard to case, yet the file keeps its own spelling: writing FIRST and A
// changes `a=1` to `a=10` under `[first]`. The new key goes after `b=2`, ahead of the blank line,
// and `c=3` gains the line end it lacked before `d=4` follows.
TEST_F(IniFileTest, RewriteKeepsEverythingElseAsItWas) {
    PutBytes("t.ini",
             "preamble line\n"
             "; comment\n"
             "\n"
             "[first]\n"
             "a=1\n"
             "; note on a\n"
             "b=2\n"
             "\n"
             "[second]\n"
             "c=3");
    IniFile ini = FileNamed("t.ini");
    ASSERT_TRUE(ini.WriteString(u"FIRST", u"A", u"10"));
    ASSERT_TRUE(ini.WriteString(u"first", u"new", u"x"));
    ASSERT_TRUE(ini.WriteString(u"second", u"d", u"4"));
    ASSERT_TRUE(ini.WriteString(u"third", u"e", u"5"));
    EXPECT_EQ(BytesOf("t.ini"),
              "preamble line\n"
              "; comment\n"
              "\n"
              "[first]\n"
              "a=10\n"
              "; note on a\n"
              "b=2\n"
              "new=x\n"
              "\n"
              "[second]\n"
              "c=3\n"
              "d=4\n"
              "[third]\n"
              "e=5\n");
}

// A file before the write, the names to write under, and the exact bytes expected afterwards.
struct PlacementCase {
    const char* what;
    std::string file;
    std::u16string section;
    std::u16string key;
    std::string expected;
};

// A new key follows the last key of the first section with that name, or its header if it has no
// keys, so notes and closing blank lines stay below it. Added lines take over the file's line end,
// CRLF if there is none. Replacing touches only what follows '=': `  N \t=  old  ` becomes `  N
// \t=2`. Bytes that are not valid GBK must pass through unchanged, which rules out decoding and
// re-encoding the whole file.
TEST_F(IniFileTest, WritePlacesTheLine) {
    const PlacementCase cases[] = {
        {"new key in a CRLF file", "[s]\r\nk=1\r\n", u"s", u"n", "[s]\r\nk=1\r\nn=2\r\n"},
        {"LF without a final newline", "[s]\nk=1", u"s", u"n", "[s]\nk=1\nn=2\n"},
        {"CRLF without a final newline", "[s]\r\nk=1", u"s", u"n", "[s]\r\nk=1\r\nn=2\r\n"},
        {"CR last in the file", "[s]\nk=1\r", u"s", u"n", "[s]\nk=1\nn=2\n"},
        {"single line without a line end", "[s]", u"s", u"n", "[s]\r\nn=2\r\n"},
        {"empty file", "", u"s", u"n", "[s]\r\nn=2\r\n"},
        {"before the blank lines ending the section", "[s]\nk=1\n\n\n[t]\n", u"s", u"n", "[s]\nk=1\nn=2\n\n\n[t]\n"},
        {"section without keys", "[s]\n; note\n[t]\n", u"s", u"n", "[s]\nn=2\n; note\n[t]\n"},
        {"new section after a file without a final newline", "[s]\r\nk=1", u"t", u"n", "[s]\r\nk=1\r\n[t]\r\nn=2\r\n"},
        {"replacing keeps the name as written and the line end", "[s]\r\n  N \t=  old  \r\nz=1\r\n", u"s", u"n",
         "[s]\r\n  N \t=2\r\nz=1\r\n"},
        {"replacing the first of duplicate keys", "[s]\nk=1\nk=9\n", u"s", u"k", "[s]\nk=2\nk=9\n"},
        {"into the first of repeated sections", "[a]\nx=1\n[b]\n[A]\ny=9\n", u"a", u"y",
         "[a]\nx=1\ny=2\n[b]\n[A]\ny=9\n"},
        {"invalid GBK elsewhere is kept", "[s]\n\xFF\x81\n", u"s", u"n", "[s]\nn=2\n\xFF\x81\n"},
    };
    for (const PlacementCase& c : cases) {
        PutBytes("t.ini", c.file);
        IniFile ini = FileNamed("t.ini");
        ASSERT_TRUE(ini.WriteString(c.section, c.key, u"2")) << c.what;
        EXPECT_EQ(BytesOf("t.ini"), c.expected) << c.what;
        // Writing and reading must pick the same line among duplicates, or the new value would
        // stay hidden behind an older one.
        EXPECT_EQ(ini.ReadString(c.section, c.key, kMissing), u"2") << c.what;
    }
}

// WriteIniKey replaces the line like WriteString; a second line would go unseen, as reading takes
// the first.
TEST_F(IniFileTest, WritingAKeyTwiceLeavesOneLine) {
    IniFile ini = FileNamed("t.ini");
    ASSERT_TRUE(ini.WriteIniKey(u"s", u"k", u"first"));
    ASSERT_TRUE(ini.WriteIniKey(u"s", u"k", u"second"));
    EXPECT_EQ(BytesOf("t.ini"), "[s]\r\nk=second\r\n");
    EXPECT_EQ(ini.GetIniKey(u"s", u"k"), u"second");
}

// A file, what to delete from it, and the bytes that should remain.
struct DeleteCase {
    const char* what;
    std::string file;
    std::u16string section;
    std::u16string key;  // empty: delete the section
    std::string expected;
};

// Deleting a key removes all its lines in the first section of that name; if just the first went,
// the next duplicate would become readable. Repeated sections keep theirs, since reading does not
// look there. Deleting a section removes its repeats as well, because the next one would otherwise
// take its place. A section reaches up to the next header, so its closing blank lines go with it.
TEST_F(IniFileTest, DeletesKeysAndSections) {
    const DeleteCase cases[] = {
        {"key", "[s]\nk=1\nj=2\n", u"s", u"K", "[s]\nj=2\n"},
        {"every line of a key", "[s]\nk=1\nk=2\nj=3\n", u"s", u"k", "[s]\nj=3\n"},
        {"key of the first repeated section only", "[s]\nk=1\n[S]\nk=2\n", u"s", u"k", "[s]\n[S]\nk=2\n"},
        {"key between notes", "; top\r\n[s]\r\n; c\r\nk=1\r\n\r\n[t]\r\nk=2", u"s", u"k",
         "; top\r\n[s]\r\n; c\r\n\r\n[t]\r\nk=2"},
        {"section", "[a]\nx=1\n\n[b]\ny=2\n\n[c]\nz=3\n", u"B", u"", "[a]\nx=1\n\n[c]\nz=3\n"},
        {"repeated section", "[a]\nx=1\n[b]\n[A]\ny=2\n", u"a", u"", "[b]\n"},
        {"last section", "pre\n[a]\nx=1", u"a", u"", "pre\n"},
        {"only section", "[a]\r\nx=1\r\n", u"a", u"", ""},
    };
    for (const DeleteCase& c : cases) {
        PutBytes("t.ini", c.file);
        IniFile ini = FileNamed("t.ini");
        // An empty key in the table selects the section delete.
        ASSERT_TRUE(c.key.empty() ? ini.DelIniSec(c.section) : ini.DelIniKey(c.section, c.key)) << c.what;
        EXPECT_EQ(BytesOf("t.ini"), c.expected) << c.what;
    }
}

TEST_F(IniFileTest, DeletingWhatIsNotThereChangesNothing) {
    const std::string file = "[s]\nk=1\n";
    PutBytes("t.ini", file);
    // Equal bytes alone would not reveal a needless rewrite; an unchanged time does.
    const auto written = std::filesystem::last_write_time(folder / "t.ini");
    IniFile ini = FileNamed("t.ini");
    EXPECT_TRUE(ini.DelIniKey(u"s", u"j"));
    EXPECT_TRUE(ini.DelIniKey(u"t", u"k"));
    EXPECT_TRUE(ini.DelIniSec(u"t"));
    EXPECT_EQ(BytesOf("t.ini"), file);
    EXPECT_EQ(std::filesystem::last_write_time(folder / "t.ini"), written);

    // Deleting from a file that does not exist succeeds as well, and must not create it.
    IniFile none = FileNamed("none.ini");
    EXPECT_TRUE(none.DelIniKey(u"s", u"k"));
    EXPECT_TRUE(none.DelIniSec(u"s"));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"t.ini"});
}

TEST_F(IniFileTest, WritesFailCleanlyWhereNoFileCanBe) {
    IniFile inMissingFolder(PathOf("no-folder/t.ini"), gbk);
    EXPECT_FALSE(inMissingFolder.WriteString(u"s", u"k", u"v"));
    // Writing fails without its folder, but deleting succeeds, as the key is already absent.
    EXPECT_TRUE(inMissingFolder.DelIniKey(u"s", u"k"));
    EXPECT_FALSE(Exists("no-folder"));

    std::filesystem::create_directory(folder / "a-folder");
    IniFile onAFolder(PathOf("a-folder"), gbk);
    EXPECT_FALSE(onAFolder.WriteString(u"s", u"k", u"v"));
    // A folder in the file's place is an error for deletes too, not the same as a missing file.
    EXPECT_FALSE(onAFolder.DelIniKey(u"s", u"k"));
    EXPECT_FALSE(onAFolder.DelIniSec(u"s"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a-folder"));
    // No temporary file may stay behind after the failures.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"a-folder"});
}

TEST_F(IniFileTest, ChangesReplaceTheFileInsteadOfEditingIt) {
    PutBytes("t.ini", "[s]\r\nk=old\r\n");
    // A second name for the old file still shows the old content once the new one has replaced it.
    std::filesystem::create_hard_link(folder / "t.ini", folder / "old.ini");
    // Both names share one file until the write, so an edit in place would show through old.ini as
    // well.
    IniFile ini = FileNamed("t.ini");
    ASSERT_TRUE(ini.WriteString(u"s", u"k", u"new"));
    EXPECT_EQ(BytesOf("old.ini"), "[s]\r\nk=old\r\n");
    EXPECT_EQ(BytesOf("t.ini"), "[s]\r\nk=new\r\n");
    ASSERT_TRUE(ini.DelIniKey(u"s", u"k"));
    ASSERT_TRUE(ini.DelIniSec(u"s"));
    EXPECT_EQ(BytesOf("old.ini"), "[s]\r\nk=old\r\n");
    EXPECT_EQ(BytesOf("t.ini"), "");
    // Three changes have been made by now, and none may leave a helper file in the folder.
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"old.ini", "t.ini"}));
}

// Since a change puts a new file in the old one's place, the permissions do not carry over by
// themselves and have to be copied. The mode here is 0640.
TEST_F(IniFileTest, ReplacingKeepsTheFilePermissions) {
    PutBytes("t.ini", "[s]\r\nk=1\r\n");
    const auto mode =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read;
    std::filesystem::permissions(folder / "t.ini", mode);
    ASSERT_TRUE(FileNamed("t.ini").WriteString(u"s", u"k", u"2"));
    EXPECT_EQ(std::filesystem::status(folder / "t.ini").permissions(), mode);
}

}  // namespace
}  // namespace tandrel
