// The texts of frames in their three layouts: byte text (one byte a character, ASCII), mixed GBK (a byte of 0x80
// or more opens a two-byte character) and paired GBK (two-byte characters only). Every writer stays inside its
// field, never cuts a two-byte character in half, and leaves the rest of the field zero. The getters give a
// field's bytes as the writers would keep them, so that writing what was got gives the field back, except where a
// mixed field's last byte opens a character (see LastLead); the client decodes the bytes with frame_fields.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "text/gbk.h"
#include "wire/frame.h"

namespace tandrel {

// The long texts, a chat line's and the server's notice, have this many bytes from the payload on.
inline constexpr std::size_t kLongTextLength = 200;

void PutByteText(Frame& frame, std::size_t at, std::size_t length, std::string_view text);
void PutMixedGbk(Frame& frame, std::size_t at, std::size_t length, std::span<const std::uint8_t> gbk);
// Single-byte characters have no place in a paired field and are left out.
void PutPairedGbk(Frame& frame, std::size_t at, std::size_t length, std::span<const std::uint8_t> gbk);

// What a lead byte in the last byte of a mixed GBK field is, where its trail would lie past the field. The
// layouts differ here, and the readers keep to what the client has always shown.
enum class LastLead {
    EndsText,  // the text ends before it
    Alone,     // it is the text's last byte, with no trail
    Straddles  // it takes its trail from the byte after the field (0 past the frame's end)
};

// The getters give the bytes in any container of bytes with push_back: a FieldBytes, a string, a vector.
//
// Up to the first zero or the end of the field.
template <typename Text>
Text GetByteText(const Frame& frame, std::size_t at, std::size_t length) {
    Text text;
    for (std::size_t i = at; i < at + length && frame[i] != 0; ++i) {
        text.push_back(static_cast<typename Text::value_type>(frame[i]));
    }
    return text;
}

// Character by character up to a zero where a character starts; a zero trail stays with its lead byte.
template <typename Text>
Text GetMixedGbk(const Frame& frame, std::size_t at, std::size_t length, LastLead last = LastLead::EndsText) {
    Text text;
    for (std::size_t i = at; i < at + length && frame[i] != 0;) {
        if (frame[i] < kFirstHighByte) {
            text.push_back(frame[i++]);
        } else if (i + 2 <= at + length) {
            text.push_back(frame[i]);
            text.push_back(frame[i + 1]);
            i += 2;
        } else {
            if (last != LastLead::EndsText) text.push_back(frame[i]);
            if (last == LastLead::Straddles) text.push_back(i + 1 < frame.size() ? frame[i + 1] : std::uint8_t{0});
            break;
        }
    }
    return text;
}

// Whole pairs up to a pair whose first byte is zero.
template <typename Text>
Text GetPairedGbk(const Frame& frame, std::size_t at, std::size_t length) {
    Text text;
    for (std::size_t i = at; i + 1 < at + length && frame[i] != 0; i += 2) {
        text.push_back(frame[i]);
        text.push_back(frame[i + 1]);
    }
    return text;
}

}  // namespace tandrel
