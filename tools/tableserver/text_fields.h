// Writing the texts of outgoing frames in the three layouts the client reads: byte text (one byte a character,
// ASCII), mixed GBK (a byte of 0x80 or more opens a two-byte character) and paired GBK (two-byte characters only).
// Every writer stays inside its field, never cuts a two-byte character in half, and leaves the rest of the field
// zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "wire/frame.h"

namespace tandrel::tableserver {

void PutByteText(Frame& frame, std::size_t at, std::size_t length, std::string_view text);
void PutMixedGbk(Frame& frame, std::size_t at, std::size_t length, std::span<const std::uint8_t> gbk);
// Single-byte characters have no place in a paired field and are left out.
void PutPairedGbk(Frame& frame, std::size_t at, std::size_t length, std::span<const std::uint8_t> gbk);

}  // namespace tandrel::tableserver
