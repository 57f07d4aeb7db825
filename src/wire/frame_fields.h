// Reading the fields of incoming frames. Numbers are little-endian; texts are GBK in three layouts. No value a
// server sends makes a reader fail: a number that does not fit its target is read unsigned or clamped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "wire/frame.h"

namespace tandrel {

class GbkCodec;

// b0 + 256 b1 + 65536 b2 + 16777216 b3, unsigned: a top byte of 0x80 or more is simply a large value.
std::uint32_t ReadLE32(const Frame& frame, std::size_t at);
// Combined from the most significant byte down in double precision.
double ReadLE64(const Frame& frame, std::size_t at);
// The same, for a signed 32-bit target: a value of 2^31 or more is clamped to 2^31 - 1.
std::int32_t ReadLE64As32(const Frame& frame, std::size_t at);

// The text readers write into `text`, replacing what it held; reusing one string keeps a handler from
// allocating once the string has grown to its field's size.
//
// One character per byte up to the first zero or the end of the field. A byte below 0x80 is ASCII, 0x80 the euro
// sign; any other byte of 0x80 or more has no meaning on its own in GBK and becomes U+FFFD.
void ReadByteText(GbkCodec& gbk, const Frame& frame, std::size_t at, std::size_t length, std::u16string& text);
// A byte of 0x80 or more starts a two-byte character with the next byte (which may lie just past the field;
// past the frame it counts as 0). Stops at a zero byte where a character starts.
void ReadMixedGbkText(GbkCodec& gbk, const Frame& frame, std::size_t at, std::size_t length, std::u16string& text);
// Every whole pair of bytes is one two-byte character; stops at a pair whose first byte is zero. A pair that is
// not one GBK character (a lead byte below 0x80, say) becomes U+FFFD.
void ReadPairedGbkText(GbkCodec& gbk, const Frame& frame, std::size_t at, std::size_t length, std::u16string& text);

}  // namespace tandrel
