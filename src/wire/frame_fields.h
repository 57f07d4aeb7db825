// Reading the fields of incoming frames. Numbers are little-endian; texts are GBK in three layouts. A number
// that overflows its 32-bit combination is a handling error, thrown as HandlingError and answered by the
// dispatcher.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "wire/frame.h"

namespace tandrel {

class GbkCodec;

struct HandlingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// b0 + 256 b1 + 65536 b2 + 16777216 b3 in 32-bit signed arithmetic: a top byte of 0x80 or more overflows.
std::int32_t ReadLE32(const Frame& frame, std::size_t at);
// Combined from the most significant byte down in double precision.
double ReadLE64(const Frame& frame, std::size_t at);
// The same, for a 32-bit target: every intermediate value must stay below 2^31.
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
