// The texts of frames in their three layouts: byte text (one byte a character, ASCII), mixed GBK (a byte of 0x80
// or more opens a two-byte character) and paired GBK (two-byte characters only). Every writer stays inside its
// field, never cuts a two-byte character in half, and leaves the rest of the field zero. The getters give a
// field's bytes as the writers would keep them, so that writing what was got gives the field back; the client
// decodes texts with its own readers (frame_fields.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "wire/frame.h"

namespace tandrel {

// The long texts, a chat line's and the server's notice, have this many bytes from the payload on.
inline constexpr std::size_t kLongTextLength = 200;

void PutByteText(Frame& frame, std::size_t at, std::size_t length, std::string_view text);
void PutMixedGbk(Frame& frame, std::size_t at, std::size_t length, std::span<const std::uint8_t> gbk);
// Single-byte characters have no place in a paired field and are left out.
void PutPairedGbk(Frame& frame, std::size_t at, std::size_t length, std::span<const std::uint8_t> gbk);

// Up to the first zero or the end of the field.
std::string GetByteText(const Frame& frame, std::size_t at, std::size_t length);
// Character by character up to a zero where a character starts; a lead byte whose trail would lie past the
// field ends the text.
std::vector<std::uint8_t> GetMixedGbk(const Frame& frame, std::size_t at, std::size_t length);
// Whole pairs up to a pair whose first byte is zero.
std::vector<std::uint8_t> GetPairedGbk(const Frame& frame, std::size_t at, std::size_t length);

}  // namespace tandrel
