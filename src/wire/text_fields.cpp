/*
 * Writes the three text layouts into frames. Each writer zeroes its whole field and then copies
 * what fits, so a shorter text leaves nothing of an older one behind. The source must therefore
 * not lie in the field being written, and the caller keeps at + length within the frame.
 */
#include "wire/text_fields.h"

#include <algorithm>

#include "text/gbk.h"

namespace tandrel {

namespace {

void ClearField(Frame& frame, std::size_t at, std::size_t length) {
    std::fill(frame.begin() + static_cast<std::ptrdiff_t>(at), frame.begin() + static_cast<std::ptrdiff_t>(at + length),
              0);
}

std::size_t CharWidth(std::uint8_t first) { return first >= kFirstHighByte ? 2 : 1; }

}  // namespace

void PutByteText(Frame& frame, std::size_t at, std::size_t length, std::string_view text) {
    ClearField(frame, at, length);
    for (std::size_t i = 0; i < text.size() && i < length; ++i) frame[at + i] = static_cast<std::uint8_t>(text[i]);
}

void PutMixedGbk(Frame& frame, std::size_t at, std::size_t length, std::span<const std::uint8_t> gbk) {
    ClearField(frame, at, length);
    std::size_t written = 0;
    for (std::size_t i = 0; i < gbk.size() && gbk[i] != 0;) {
        const std::size_t width = CharWidth(gbk[i]);
        // Stops at a character that lacks its trail or does not fit: with length 8 and 7 bytes
        // written, a two-byte character makes 9, so the last byte stays 0.
        if (i + width > gbk.size() || written + width > length) break;
        for (std::size_t k = 0; k < width; ++k) frame[at + written++] = gbk[i + k];
        i += width;
    }
}

void PutPairedGbk(Frame& frame, std::size_t at, std::size_t length, std::span<const std::uint8_t> gbk) {
    ClearField(frame, at, length);
    std::size_t written = 0;
    for (std::size_t i = 0; i < gbk.size() && gbk[i] != 0;) {
        // A single byte is stepped over and does not end the text: 0x41 0xC9 0xBD puts 0xC9 0xBD
        // at the field's start.
        if (gbk[i] < kFirstHighByte) {
            ++i;
            continue;
        }
        if (i + 2 > gbk.size() || written + 2 > length) break;
        frame[at + written++] = gbk[i];
        frame[at + written++] = gbk[i + 1];
        i += 2;
    }
}

}  // namespace tandrel
