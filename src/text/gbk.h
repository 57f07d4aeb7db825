// Conversion between GBK bytes (code page 936), as frames and INI files carry them, and program text (UTF-16,
// one character per unit). GBK maps only into the Basic Multilingual Plane, so every GBK character is exactly
// one UTF-16 unit.
//
// Bad input never stops a conversion:
// - Decoding: every byte sequence that is not a GBK character becomes one U+FFFD. A lead byte (0x81-0xFE) whose
//   next byte does not complete a character is dropped together with that byte when the byte is 0x80 or above;
//   an ASCII byte after it is kept and decodes as itself, so a stray lead byte cannot swallow a delimiter.
//   A lead byte at the very end, and the byte 0xFF, become U+FFFD too. The byte 0x80 is the euro sign, as in
//   code page 936.
// - Encoding: every UTF-16 unit with no GBK form (including each half of a surrogate pair) becomes '?'.
#pragma once

#include <iconv.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tandrel {

inline constexpr char16_t kReplacementChar = u'\uFFFD';
inline constexpr std::uint8_t kUnencodableByte = '?';

// Bytes from here up are not ASCII; the frames' text readers take each as the start of a two-byte character.
inline constexpr std::uint8_t kFirstHighByte = 0x80;
inline constexpr char16_t kEuroSign = u'\u20AC';

// A byte read on its own through code page 936: ASCII below 0x80, the euro sign at 0x80. Every other byte of 0x80
// or more only opens a two-byte character and has no meaning alone, so it becomes U+FFFD, as the codec decodes such
// a byte when it stands by itself.
constexpr char16_t SingleByteChar(std::uint8_t byte) {
    if (byte < kFirstHighByte) return static_cast<char16_t>(byte);
    return byte == kFirstHighByte ? kEuroSign : kReplacementChar;
}

// True for the bytes that open a two-byte GBK character.
constexpr bool IsGbkLeadByte(std::uint8_t byte) { return byte >= 0x81 && byte <= 0xFE; }

// Holds the two iconv descriptors open for the life of the object: frames are converted often. One codec must
// not be used from two threads at once.
class GbkCodec {
public:
    // Throws std::runtime_error when the C library has no GBK converter.
    GbkCodec();
    ~GbkCodec();
    GbkCodec(const GbkCodec&) = delete;
    GbkCodec& operator=(const GbkCodec&) = delete;

    std::u16string GbkToText(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> TextToGbk(std::u16string_view text);

    // Writes the 1 or 2 GBK bytes of `c` into `out` and returns how many; 0 when `c` has no GBK form.
    // Does not allocate.
    int GbkBytesOf(char16_t c, std::uint8_t out[2]);
    // The character of a two-byte sequence; U+FFFD when the pair is not one GBK character. Does not allocate.
    char16_t CharOfPair(std::uint8_t lead, std::uint8_t trail);

private:
    iconv_t toText_;
    iconv_t toGbk_;
};

}  // namespace tandrel
