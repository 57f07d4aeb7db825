#include "wire/frame_fields.h"

#include <limits>

#include "text/gbk.h"

namespace tandrel {

namespace {

constexpr double kLimit32 = 2147483648.0;  // 2^31
// The byte at `at`, or 0 past the end of the frame.
std::uint8_t ByteAt(const Frame& frame, std::size_t at) { return at < frame.size() ? frame[at] : 0; }

}  // namespace

std::uint32_t ReadLE32(const Frame& frame, std::size_t at) { return GetLE32(frame, at); }

double ReadLE64(const Frame& frame, std::size_t at) {
    double value = 0;
    for (std::size_t i = 8; i-- > 0;) value = value * 256 + frame[at + i];
    return value;
}

std::int32_t ReadLE64As32(const Frame& frame, std::size_t at) {
    const double value = ReadLE64(frame, at);
    return value >= kLimit32 ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(value);
}

void ReadByteText(GbkCodec&, const Frame& frame, std::size_t at, std::size_t length, std::u16string& text) {
    text.clear();
    for (std::size_t i = at; i < at + length && frame[i] != 0; ++i) text.push_back(SingleByteChar(frame[i]));
}

void ReadMixedGbkText(GbkCodec& gbk, const Frame& frame, std::size_t at, std::size_t length, std::u16string& text) {
    text.clear();
    std::size_t i = at;
    while (i < at + length && frame[i] != 0) {
        if (frame[i] >= kFirstHighByte) {
            // The trail may be the first byte after the field.
            text.push_back(gbk.CharOfPair(frame[i], ByteAt(frame, i + 1)));
            i += 2;
        } else {
            text.push_back(static_cast<char16_t>(frame[i]));
            ++i;
        }
    }
}

void ReadPairedGbkText(GbkCodec& gbk, const Frame& frame, std::size_t at, std::size_t length, std::u16string& text) {
    text.clear();
    // Only whole pairs count; a lead byte below 0x80 gives U+FFFD, as the codec answers any pair that is not one
    // character.
    for (std::size_t i = at; i + 1 < at + length && frame[i] != 0; i += 2) {
        text.push_back(gbk.CharOfPair(frame[i], frame[i + 1]));
    }
}

}  // namespace tandrel
