// Frames made byte by byte for tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "wire/frame.h"

namespace tandrel {

// A frame of the given type with everything else zero.
inline Frame FrameOfType(std::uint8_t type) {
    Frame frame{};
    frame[offset::kType] = type;
    return frame;
}

inline void PutBytes(Frame& frame, std::size_t at, const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) frame[at + i] = bytes[i];
}

inline void PutAscii(Frame& frame, std::size_t at, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) frame[at + i] = static_cast<std::uint8_t>(text[i]);
}

}  // namespace tandrel
