#include "records/ini_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <system_error>
#include <vector>

#include "text/gbk.h"

namespace tandrel {

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The readers' buffers hold 1024 bytes with the closing NUL.
constexpr std::size_t kMaxValueBytes = 1023;
// Temporary names are random; a clash with a file already there only means trying another.
constexpr int kTemporaryNameAttempts = 16;

enum class LineKind { Other, Section, Key };

// One line of the file: its bytes as found, which a rewrite puts back unchanged, and what they say.
struct Line {
    Bytes bytes;
    std::string end;  // "\r\n", "\n", or at the end of the file "\r" or ""
    LineKind kind = LineKind::Other;
    std::u16string name;   // of the section or the key, trimmed
    std::u16string value;  // of a key, trimmed
};

using Lines = std::vector<Line>;

// A section's header and the index just past its last line (the next header or the end of the file).
struct SectionSpan {
    std::size_t header;
    std::size_t end;
};

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

std::u16string_view TrimBlanks(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

char16_t FoldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool SameName(std::u16string_view a, std::u16string_view b) {
    return std::ranges::equal(a, b, {}, FoldAscii, FoldAscii);
}

// No text handed to a write may end a line or start a new one.
std::u16string SafeText(std::u16string_view text) {
    std::u16string safe(text);
    const auto isControl = [](char16_t c) { return c < 0x20 || c == 0x7F; };
    std::ranges::replace_if(safe, isControl, u' ');
    return safe;
}

std::u16string NameOf(std::u16string_view name) {
    const std::u16string safe = SafeText(name);
    return std::u16string(TrimBlanks(safe));
}

bool IsWritableSection(std::u16string_view section) { return section.find(u']') == std::u16string_view::npos; }

bool IsWritableKey(std::u16string_view key) {
    return key.find(u'=') == std::u16string_view::npos && !key.starts_with(u'[') && !key.starts_with(u';');
}

void Classify(Line& line, std::u16string_view text) {
    text = TrimBlanks(text);
    if (text.starts_with(u'[')) {
        const std::size_t close = text.find(u']');
        if (close != std::u16string_view::npos) {
            line.kind = LineKind::Section;
            line.name = TrimBlanks(text.substr(1, close - 1));
        }
        return;
    }
    const std::size_t equals = text.find(u'=');
    if (text.starts_with(u';') || equals == std::u16string_view::npos) {
        return;
    }
    line.kind = LineKind::Key;
    line.name = TrimBlanks(text.substr(0, equals));
    line.value = TrimBlanks(text.substr(equals + 1));
}

// Lines end at LF; a CR before it, or last in the file, belongs to the line end. Bytes 0x0A and 0x0D never occur
// inside a GBK character, so lines can be cut before they are decoded.
Lines ParseLines(const Bytes& bytes, GbkCodec& gbk) {
    Lines lines;
    auto start = bytes.begin();
    while (start != bytes.end()) {
        const auto newline = std::find(start, bytes.end(), '\n');
        auto stop = newline;
        Line line;
        if (stop != start && *(stop - 1) == '\r') {
            --stop;
            line.end = "\r";
        }
        if (newline != bytes.end()) {
            line.end += '\n';
        }
        line.bytes.assign(start, stop);
        Classify(line, gbk.GbkToText(line.bytes));
        lines.push_back(std::move(line));
        start = newline == bytes.end() ? newline : newline + 1;
    }
    return lines;
}

// The file's lines: none when there is no file, nothing at all when it is there but cannot be read.
std::optional<Lines> LoadLines(const std::string& path, GbkCodec& gbk) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        return Lines{};
    }
    if (error || status.type() != fs::file_type::regular) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ParseLines(bytes, gbk);
}

Bytes JoinLines(const Lines& lines) {
    Bytes bytes;
    for (const Line& line : lines) {
        bytes.insert(bytes.end(), line.bytes.begin(), line.bytes.end());
        bytes.insert(bytes.end(), line.end.begin(), line.end.end());
    }
    return bytes;
}

// The line end new lines get: the file's own, CRLF when it has none yet.
std::string LineEndOf(const Lines& lines) {
    for (const Line& line : lines) {
        if (line.end.ends_with('\n')) {
            return line.end;
        }
    }
    return "\r\n";
}

void InsertLine(Lines& lines, std::size_t at, Bytes bytes, const std::string& end) {
    if (at > 0 && !lines[at - 1].end.ends_with('\n')) {
        lines[at - 1].end = end;
    }
    Line line;
    line.bytes = std::move(bytes);
    line.end = end;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

std::optional<SectionSpan> FindSection(const Lines& lines, std::u16string_view name) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind == LineKind::Section && SameName(lines[i].name, name)) {
            std::size_t end = i + 1;
            while (end < lines.size() && lines[end].kind != LineKind::Section) {
                ++end;
            }
            return SectionSpan{i, end};
        }
    }
    return std::nullopt;
}

bool IsKeyLine(const Line& line, std::u16string_view key) {
    return line.kind == LineKind::Key && SameName(line.name, key);
}

std::optional<std::size_t> FindKey(const Lines& lines, SectionSpan span, std::u16string_view key) {
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        if (IsKeyLine(lines[i], key)) {
            return i;
        }
    }
    return std::nullopt;
}

// Where a new key of the section goes: after its last key, so blank lines and notes before the next section
// stay there.
std::size_t NewKeyIndex(const Lines& lines, SectionSpan span) {
    std::size_t after = span.header;
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        if (lines[i].kind == LineKind::Key) {
            after = i;
        }
    }
    return after + 1;
}

// Writes the content beside the file, flushes it to disk and renames it over the original: the file is always
// either old or new.
bool ReplaceFile(const std::string& path, const Bytes& content) {
    const fs::path target(path);
    std::random_device random;
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        // Appended piece by piece: GCC 12 at -O3 takes "." + text for an overlapping copy (-Wrestrict).
        std::string name = ".";
        name += target.filename().string();
        name += '.';
        name += std::to_string(random());
        name += ".tmp";
        fs::path temporary = target;
        temporary.replace_filename(name);
        std::FILE* file = std::fopen(temporary.c_str(), "wbx");
        if (file == nullptr) {
            if (errno == EEXIST) {
                continue;
            }
            return false;
        }
        bool written = content.empty() || std::fwrite(content.data(), 1, content.size(), file) == content.size();
        // On disk before the rename: otherwise a crash soon after could leave the new name on an empty file.
        written = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
        const bool closed = std::fclose(file) == 0;
        std::error_code error;
        if (written && closed) {
            const fs::file_status old = fs::status(target, error);
            if (!error) {
                fs::permissions(temporary, old.permissions(), error);
            }
            fs::rename(temporary, target, error);
            if (!error) {
                return true;
            }
        }
        fs::remove(temporary, error);
        return false;
    }
    return false;
}

}  // namespace

IniFile::IniFile(std::string path, GbkCodec& gbk) : path_(std::move(path)), gbk_(gbk) {}

std::u16string IniFile::ReadString(std::u16string_view section, std::u16string_view key,
                                   std::u16string_view fallback) const {
    const std::optional<Lines> lines = LoadLines(path_, gbk_);
    const std::optional<SectionSpan> span = lines ? FindSection(*lines, NameOf(section)) : std::nullopt;
    const std::optional<std::size_t> at = span ? FindKey(*lines, *span, NameOf(key)) : std::nullopt;
    if (!at) {
        return std::u16string(fallback);
    }
    std::u16string_view value = (*lines)[*at].value;
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    std::size_t bytes = 0;
    std::size_t kept = 0;
    std::uint8_t pair[2];
    for (; kept < value.size(); ++kept) {
        // A character without a GBK form stands for one byte, as it is written.
        const std::size_t width = static_cast<std::size_t>(std::max(gbk_.GbkBytesOf(value[kept], pair), 1));
        if (bytes + width > kMaxValueBytes) {
            break;
        }
        bytes += width;
    }
    return std::u16string(value.substr(0, kept));
}

bool IniFile::WriteString(std::u16string_view section, std::u16string_view key, std::u16string_view value) {
    const std::u16string sectionName = NameOf(section);
    const std::u16string keyName = NameOf(key);
    if (!IsWritableSection(sectionName) || !IsWritableKey(keyName)) {
        return false;
    }
    std::optional<Lines> lines = LoadLines(path_, gbk_);
    if (!lines) {
        return false;
    }
    const Bytes valueBytes = gbk_.TextToGbk(SafeText(value));
    Bytes keyLine = gbk_.TextToGbk(keyName);
    keyLine.push_back('=');
    keyLine.insert(keyLine.end(), valueBytes.begin(), valueBytes.end());
    const std::string end = LineEndOf(*lines);

    const std::optional<SectionSpan> span = FindSection(*lines, sectionName);
    if (!span) {
        Bytes header = gbk_.TextToGbk(sectionName);
        header.insert(header.begin(), '[');
        header.push_back(']');
        InsertLine(*lines, lines->size(), std::move(header), end);
        InsertLine(*lines, lines->size(), std::move(keyLine), end);
    } else if (const std::optional<std::size_t> at = FindKey(*lines, *span, keyName)) {
        // Only the value changes; the byte '=' never occurs inside a GBK character.
        Bytes& bytes = (*lines)[*at].bytes;
        bytes.erase(std::find(bytes.begin(), bytes.end(), '=') + 1, bytes.end());
        bytes.insert(bytes.end(), valueBytes.begin(), valueBytes.end());
    } else {
        InsertLine(*lines, NewKeyIndex(*lines, *span), std::move(keyLine), end);
    }
    return ReplaceFile(path_, JoinLines(*lines));
}

std::u16string IniFile::GetIniKey(std::u16string_view section, std::u16string_view key) const {
    const std::u16string value = ReadString(section, key, u"");
    std::u16string trimmed(TrimBlanks(value));
    std::erase(trimmed, u'\0');
    return trimmed;
}

bool IniFile::DelIniKey(std::u16string_view section, std::u16string_view key) {
    std::optional<Lines> lines = LoadLines(path_, gbk_);
    if (!lines) {
        return false;
    }
    const std::optional<SectionSpan> span = FindSection(*lines, NameOf(section));
    if (!span) {
        return true;
    }
    const std::u16string keyName = NameOf(key);
    const auto first = lines->begin() + static_cast<std::ptrdiff_t>(span->header + 1);
    const auto last = lines->begin() + static_cast<std::ptrdiff_t>(span->end);
    const auto kept = std::remove_if(first, last, [&](const Line& line) { return IsKeyLine(line, keyName); });
    if (kept == last) {
        return true;
    }
    lines->erase(kept, last);
    return ReplaceFile(path_, JoinLines(*lines));
}

bool IniFile::DelIniSec(std::u16string_view section) {
    std::optional<Lines> lines = LoadLines(path_, gbk_);
    if (!lines) {
        return false;
    }
    const std::u16string sectionName = NameOf(section);
    bool removed = false;
    while (const std::optional<SectionSpan> span = FindSection(*lines, sectionName)) {
        lines->erase(lines->begin() + static_cast<std::ptrdiff_t>(span->header),
                     lines->begin() + static_cast<std::ptrdiff_t>(span->end));
        removed = true;
    }
    return !removed || ReplaceFile(path_, JoinLines(*lines));
}

}  // namespace tandrel
