#include "wire/frame_fields.h"

#include "text/gbk.h"

namespace tandrel {

namespace {

constexpr double kLimit32 = 2147483648.0;  // 2^31
// The byte at `at`, or 0 past the end of the frame.
std::uint8_t ByteAt(const Frame& frame, std::size_t at) { return at < frame.size() ? frame[at] : 0; }

}  // namespace

std::int32_t ReadLE32(const Frame& frame, std::size_t at) {
    // The lower three bytes never exceed 2^24 - 1, so the sum overflows exactly when the top byte does.
    if (frame[at + 3] >= kFirstHighByte) throw HandlingError("32-bit field overflows");
    return static_cast<std::int32_t>(frame[at]) + 256 * static_cast<std::int32_t>(frame[at + 1]) +
           65536 * static_cast<std::int32_t>(frame[at + 2]) + 16777216 * static_cast<std::int32_t>(frame[at + 3]);
}

double ReadLE64(const Frame& frame, std::size_t at) {
    double value = 0;
    for (std::size_t i = 8; i-- > 0;) value = value * 256 + frame[at + i];
    return value;
}

std::int32_t ReadLE64As32(const Frame& frame, std::size_t at) {
    double value = 0;
    for (std::size_t i = 8; i-- > 0;) {
        value = value * 256 + frame[at + i];
        if (value >= kLimit32) throw HandlingError("64-bit field overflows its 32-bit target");
    }
    return static_cast<std::int32_t>(value);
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
