/*
 * Lays packets and answers out as 32-bit little-endian fields and reads them back, so both ends
 * agree whatever the machine's own byte order. Signed values travel as their unsigned bit patterns
 * and are cast back on arrival.
 */
#include "platform/winmsg/packet.h"

#include "wire/little_endian.h"

namespace tandrel::winmsg {

namespace {

// Encoding and decoding share these offsets; the last field starts at 12 and ends at 16, which is
// kPacketBytes.
constexpr std::size_t kModeAt = 0;
constexpr std::size_t kNumberAt = 4;
constexpr std::size_t kFirstAt = 8;
constexpr std::size_t kSecondAt = 12;

}  // namespace

std::array<std::uint8_t, kPacketBytes> EncodePacket(const Packet& packet) {
    std::array<std::uint8_t, kPacketBytes> bytes{};
    PutLE32(bytes, kModeAt, static_cast<std::uint32_t>(packet.mode));
    PutLE32(bytes, kNumberAt, packet.message.message);
    PutLE32(bytes, kFirstAt, static_cast<std::uint32_t>(packet.message.first));
    PutLE32(bytes, kSecondAt, static_cast<std::uint32_t>(packet.message.second));
    return bytes;
}

std::optional<Packet> DecodePacket(std::span<const std::uint8_t, kPacketBytes> bytes) {
    const std::uint32_t mode = GetLE32(bytes, kModeAt);
    // Checked before the cast, as the enum's fixed underlying type would hold any 32-bit number; a
    // mode of 2 yields nothing.
    if (mode != static_cast<std::uint32_t>(Mode::Post) && mode != static_cast<std::uint32_t>(Mode::Send)) {
        return std::nullopt;
    }
    Packet packet;
    packet.mode = static_cast<Mode>(mode);
    packet.message.message = GetLE32(bytes, kNumberAt);
    packet.message.first = static_cast<std::int32_t>(GetLE32(bytes, kFirstAt));
    packet.message.second = static_cast<std::int32_t>(GetLE32(bytes, kSecondAt));
    return packet;
}

std::array<std::uint8_t, kAnswerBytes> EncodeAnswer(std::int32_t result) {
    std::array<std::uint8_t, kAnswerBytes> bytes{};
    // A result of -2 becomes 0xFFFFFFFE and goes out as FE FF FF FF.
    PutLE32(bytes, 0, static_cast<std::uint32_t>(result));
    return bytes;
}

std::int32_t DecodeAnswer(std::span<const std::uint8_t, kAnswerBytes> bytes) {
    return static_cast<std::int32_t>(GetLE32(bytes, 0));
}

}  // namespace tandrel::winmsg
