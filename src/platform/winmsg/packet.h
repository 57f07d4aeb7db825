// The bytes of a window message on its socket: 16 bytes, little-endian, of mode (post or send), message number and
// the two parameters; and the 4-byte result with which the receiver answers a send. Windows programs pass these
// through the message queue; here they go over a Unix-domain socket, so their layout is fixed once, in this file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/ports/lobby_link.h"

namespace tandrel::winmsg {

// A post is only delivered; a send waits for the receiver's result.
enum class Mode : std::uint32_t { Post = 0, Send = 1 };

struct Packet {
    Mode mode = Mode::Post;
    WindowMessage message;
};

inline constexpr std::size_t kPacketBytes = 16;
inline constexpr std::size_t kAnswerBytes = 4;

std::array<std::uint8_t, kPacketBytes> EncodePacket(const Packet& packet);
// Nothing when the mode is neither post nor send: the peer does not speak this protocol.
std::optional<Packet> DecodePacket(std::span<const std::uint8_t, kPacketBytes> bytes);
std::array<std::uint8_t, kAnswerBytes> EncodeAnswer(std::int32_t result);
std::int32_t DecodeAnswer(std::span<const std::uint8_t, kAnswerBytes> bytes);

}  // namespace tandrel::winmsg
