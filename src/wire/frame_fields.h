// What the client makes of the fields the catalogue reads from a frame. Numbers arrive as the exact unsigned
// values of their bytes and become doubles, or 32-bit integers clamped at the top; texts arrive as their field's
// bytes and become program text in their layout (see text_fields.h). No value a server sends makes a reader fail.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tandrel {

class GbkCodec;

// Combined from the most significant byte down in double precision: above 2^53 the sum may round otherwise
// than the value converted at once, and the amounts, bets and coins the client has shown were summed this way.
double AsDouble(std::uint64_t value);
// The same, for a signed 32-bit target: a value of 2^31 or more is clamped to 2^31 - 1.
std::int32_t ClampedTo32(std::uint64_t value);

// The decoders write into `text`, replacing what it held; reusing one string keeps a handler from allocating once
// the string has grown to its field's size.
//
// Byte text: one character per byte. A byte below 0x80 is ASCII, 0x80 the euro sign; any other byte of 0x80 or
// more has no meaning on its own in GBK and becomes U+FFFD.
void DecodeByteText(std::span<const std::uint8_t> bytes, std::u16string& text);
// Mixed GBK: a byte of 0x80 or more opens a two-byte character with the next byte; a pair that is no GBK
// character becomes U+FFFD. A lead byte with no byte after it reads as a byte of byte text.
void DecodeMixedGbk(GbkCodec& gbk, std::span<const std::uint8_t> bytes, std::u16string& text);
// Paired GBK: every whole pair is one character; a pair that is no GBK character (a lead byte below 0x80, say)
// becomes U+FFFD.
void DecodePairedGbk(GbkCodec& gbk, std::span<const std::uint8_t> bytes, std::u16string& text);

}  // namespace tandrel
