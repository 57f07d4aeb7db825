#include "text/gbk.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace tandrel {

namespace {

constexpr char kGbkName[] = "GBK";
// The byte order of char16_t on this machine, so converted units land directly in a std::u16string.
constexpr const char* kTextName = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

const iconv_t kNoDescriptor = reinterpret_cast<iconv_t>(-1);
constexpr std::size_t kIconvFailed = static_cast<std::size_t>(-1);

iconv_t OpenDescriptor(const char* to, const char* from) {
    const iconv_t descriptor = iconv_open(to, from);
    if (descriptor == kNoDescriptor) {
        throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
    return descriptor;
}

char* InputPointer(const void* data) { return static_cast<char*>(const_cast<void*>(data)); }

// How many bytes an undecodable sequence starting at `bytes` spans (see the header).
std::size_t BadSequenceLength(const std::uint8_t* bytes, std::size_t left) {
    if (left >= 2 && IsGbkLeadByte(bytes[0]) && bytes[1] >= 0x80) {
        return 2;
    }
    return 1;
}

}  // namespace

GbkCodec::GbkCodec() : toText_(OpenDescriptor(kTextName, kGbkName)), toGbk_(kNoDescriptor) {
    try {
        toGbk_ = OpenDescriptor(kGbkName, kTextName);
    } catch (...) {
        iconv_close(toText_);
        throw;
    }
}

GbkCodec::~GbkCodec() {
    iconv_close(toText_);
    iconv_close(toGbk_);
}

std::u16string GbkCodec::GbkToText(std::span<const std::uint8_t> bytes) {
    // Every character and every replacement consumes at least one byte and yields one unit, so the text is
    // never longer than the input.
    std::u16string text(bytes.size(), u'\0');
    char* in = InputPointer(bytes.data());
    std::size_t inLeft = bytes.size();
    char* out = reinterpret_cast<char*>(text.data());
    std::size_t outLeft = text.size() * sizeof(char16_t);
    while (inLeft > 0) {
        if (iconv(toText_, &in, &inLeft, &out, &outLeft) != kIconvFailed || outLeft < sizeof(char16_t)) {
            break;
        }
        const std::size_t skip = BadSequenceLength(reinterpret_cast<const std::uint8_t*>(in), inLeft);
        in += skip;
        inLeft -= skip;
        const char16_t replacement = kReplacementChar;
        std::memcpy(out, &replacement, sizeof replacement);
        out += sizeof replacement;
        outLeft -= sizeof replacement;
    }
    text.resize(text.size() - outLeft / sizeof(char16_t));
    return text;
}

std::vector<std::uint8_t> GbkCodec::TextToGbk(std::u16string_view text) {
    // At most two bytes per unit; a '?' takes one.
    std::vector<std::uint8_t> bytes(text.size() * 2);
    char* in = InputPointer(text.data());
    std::size_t inLeft = text.size() * sizeof(char16_t);
    char* out = reinterpret_cast<char*>(bytes.data());
    std::size_t outLeft = bytes.size();
    while (inLeft > 0) {
        if (iconv(toGbk_, &in, &inLeft, &out, &outLeft) != kIconvFailed || outLeft == 0) {
            break;
        }
        in += sizeof(char16_t);
        inLeft -= sizeof(char16_t);
        *out++ = static_cast<char>(kUnencodableByte);
        --outLeft;
    }
    bytes.resize(bytes.size() - outLeft);
    return bytes;
}

int GbkCodec::GbkBytesOf(char16_t c, std::uint8_t out[2]) {
    if (c < 0x80) {
        out[0] = static_cast<std::uint8_t>(c);
        return 1;
    }
    char* in = InputPointer(&c);
    std::size_t inLeft = sizeof c;
    char* outPointer = reinterpret_cast<char*>(out);
    std::size_t outLeft = 2;
    if (iconv(toGbk_, &in, &inLeft, &outPointer, &outLeft) == kIconvFailed) {
        return 0;
    }
    return static_cast<int>(2 - outLeft);
}

char16_t GbkCodec::CharOfPair(std::uint8_t lead, std::uint8_t trail) {
    const std::uint8_t pair[2] = {lead, trail};
    char16_t c = 0;
    char* in = InputPointer(pair);
    std::size_t inLeft = sizeof pair;
    char* out = reinterpret_cast<char*>(&c);
    std::size_t outLeft = sizeof c;
    // A pair of single-byte characters stops for lack of room after the first: not one character either.
    if (iconv(toText_, &in, &inLeft, &out, &outLeft) == kIconvFailed || inLeft != 0 || outLeft != 0) {
        return kReplacementChar;
    }
    return c;
}

}  // namespace tandrel
