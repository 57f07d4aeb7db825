// Seats travel as one-bit masks (1, 2, 4, 8); the table is drawn from the own chair, so every seat has a screen
// position: 0 own chair at the bottom, 1 left, 2 top, 3 right.
#pragma once

#include <cstdint>

namespace tandrel {

// The seat index of a one-bit seat mask: how often it can be halved while above 1. Only the low nibble counts.
inline int SeatIndexOfBit(std::uint8_t seatByte) {
    int value = seatByte & 0x0F;
    int index = 0;
    while (value > 1) {
        value /= 2;
        ++index;
    }
    return index;
}

// Screen position of a seat byte as seen from the own seat: 0 bottom, 1 left, 2 top, 3 right.
inline int ScreenPosition(std::uint8_t seatByte, std::uint8_t ownSeatBit) {
    return (SeatIndexOfBit(seatByte) - SeatIndexOfBit(ownSeatBit) + 4) % 4;
}

}  // namespace tandrel
