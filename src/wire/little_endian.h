// Little-endian numbers in a byte buffer, least significant byte first: the one place they are put and got, for the
// frame's fields (a Frame passes as its bytes) and for any other bytes that go between programs, such as the window
// messages of platform/winmsg. The gets give the exact unsigned values; what a number means is the reader's business.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tandrel {

inline void PutLE32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void PutLE64(std::span<std::uint8_t> bytes, std::size_t at, std::uint64_t value) {
    for (std::size_t i = 0; i < 8; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline std::uint32_t GetLE32(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) value = value << 8 | bytes[at + i];
    return value;
}

inline std::uint64_t GetLE64(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint64_t value = 0;
    for (std::size_t i = 8; i-- > 0;) value = value << 8 | bytes[at + i];
    return value;
}

}  // namespace tandrel
