/*
 * Turns raw field values and text bytes into doubles, clamped integers and UTF-16 text; the GBK
 * decoders look pairs up through the caller's codec, while byte text needs none.
 */
#include "wire/frame_fields.h"

#include <limits>

#include "text/gbk.h"

namespace tandrel {

namespace {

constexpr double kLimit32 = 2147483648.0;  // 2^31
constexpr int kBytes64 = 8;
constexpr int kBitsPerByte = 8;
constexpr std::uint64_t kByteMask = 0xFF;

}  // namespace

double AsDouble(std::uint64_t value) {
    double sum = 0;
    // Each step moves the sum up one byte before adding the next: 0x0102 ends as 1 * 256 + 2 =
    // 258.
    for (int i = kBytes64; i-- > 0;) sum = sum * 256 + static_cast<double>((value >> (kBitsPerByte * i)) & kByteMask);
    return sum;
}

std::int32_t ClampedTo32(std::uint64_t value) {
    const double sum = AsDouble(value);
    // The limit is tested before the cast, because converting a double outside the target's range
    // is undefined.
    return sum >= kLimit32 ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(sum);
}

void DecodeByteText(std::span<const std::uint8_t> bytes, std::u16string& text) {
    text.clear();
    for (std::uint8_t byte : bytes) text.push_back(SingleByteChar(byte));
}

void DecodeMixedGbk(GbkCodec& gbk, std::span<const std::uint8_t> bytes, std::u16string& text) {
    text.clear();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] < kFirstHighByte) {
            text.push_back(static_cast<char16_t>(bytes[i]));
        } else if (i + 1 < bytes.size()) {
            text.push_back(gbk.CharOfPair(bytes[i], bytes[i + 1]));
            // The second byte goes with its lead and is never tested alone, since a GBK trail byte
            // may itself be below 0x80.
            ++i;
        } else {
            text.push_back(SingleByteChar(bytes[i]));
        }
    }
}

void DecodePairedGbk(GbkCodec& gbk, std::span<const std::uint8_t> bytes, std::u16string& text) {
    text.clear();
    // An odd last byte is dropped: five bytes give two characters.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) text.push_back(gbk.CharOfPair(bytes[i], bytes[i + 1]));
}

}  // namespace tandrel
