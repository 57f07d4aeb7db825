// The profile-file class (classIniFile): reads and writes the client's INI files, the phrase file and the round
// record file, in the layout of the Windows profile functions, so that a file written by either side reads the
// same on the other.
//
// Layout: "[section]" lines, each followed by "key=value" lines; the text on disk is GBK. Section and key names
// match without regard to ASCII letter case. Names and values are read without the blanks (spaces and tabs)
// around them, and a value enclosed in a pair of matching quotes ('...' or "...") is read without them. Only the
// first section of a name counts, and within it the first line of a key. Lines before the first section, blank
// lines, comments (';') and lines without '=' stay as they are when the file is rewritten. LF and CRLF line ends
// both read; a rewritten file keeps the line ends of the file it changed, and a new file gets CRLF.
//
// Every call reads the file anew: the files are small and another program may change them. A change writes the
// whole new file to a temporary file beside it and renames that over the original, so a crash never leaves half
// a file. A missing or unreadable file reads as the caller's default.
//
// Safe form: nothing handed to a write can add or change another section or key.
// - Control characters (below U+0020, and U+007F) in section names, keys and values are written as blanks. Names
//   are looked up after the same replacement, so a name reads back the way it was written.
// - A key that contains '=' or starts with '[' or ';', and a section name that contains ']', are refused: the
//   write returns false and the file is left alone.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "text/gbk.h"

namespace tandrel {

class IniFile {
public:
    IniFile(std::string path, GbkCodec& gbk);

    // The full path of the file; the class keeps nothing else.
    const std::string& INIFileName() const { return path_; }
    void SetINIFileName(std::string path) { path_ = std::move(path); }

    // The value of the key, cut to its first 1023 GBK bytes (never inside a two-byte character), or `fallback`
    // when the file, the section or the key does not exist. Blanks inside enclosing quotes are kept.
    std::u16string ReadString(std::u16string_view section, std::u16string_view key, std::u16string_view fallback) const;
    // Replaces the value of an existing key in its line, or adds the key after the last key of its section, or
    // adds the section with the key at the end of the file. False when the names are refused (see above) or the
    // file cannot be read or replaced.
    bool WriteString(std::u16string_view section, std::u16string_view key, std::u16string_view value);

    // The value as the game uses it: empty when missing, without blanks at either end or NUL characters.
    std::u16string GetIniKey(std::u16string_view section, std::u16string_view key) const;
    // The game's name for WriteString.
    bool WriteIniKey(std::u16string_view section, std::u16string_view key, std::u16string_view value) {
        return WriteString(section, key, value);
    }
    // Removes every line of the key from the section. True when the key is gone, also when it never existed
    // (nothing is written then).
    bool DelIniKey(std::u16string_view section, std::u16string_view key);
    // Removes each section of the name: its header and every line up to the next section. True when the section
    // is gone, also when it never existed (nothing is written then).
    bool DelIniSec(std::u16string_view section);

private:
    std::string path_;
    GbkCodec& gbk_;
};

}  // namespace tandrel
