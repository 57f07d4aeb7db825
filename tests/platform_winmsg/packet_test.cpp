// The bytes of window messages and of the answers to sends.
#include "platform/winmsg/packet.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>

namespace tandrel::winmsg {
namespace {

TEST(WinmsgCodec, PacketIsModeNumberAndParametersLittleEndian) {
    const Packet packet{Mode::Send, {274, 61728, -2}};
    // Four fields of four bytes, lowest byte first: mode 1, 274 = 0x0112 as 12 01, 61728 = 0xF120
    // as 20 f1, and -2 in two's complement as fe ff ff ff.
    const std::array<std::uint8_t, kPacketBytes> expected{1,    0,    0, 0, 0x12, 0x01, 0,    0,
                                                          0x20, 0xf1, 0, 0, 0xfe, 0xff, 0xff, 0xff};
    EXPECT_EQ(EncodePacket(packet), expected);

    const std::optional<Packet> decoded = DecodePacket(expected);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->mode, Mode::Send);
    EXPECT_EQ(decoded->message.message, 274u);
    EXPECT_EQ(decoded->message.first, 61728);
    EXPECT_EQ(decoded->message.second, -2);
}

TEST(WinmsgCodec, ModesOtherThanPostAndSendAreRejected) {
    // 0x01000001 has 1, the value of Send, in its lowest byte, so a decoder that looked at that
    // byte alone would accept it. All four bytes have to count.
    for (const std::uint32_t mode : {2u, 256u, 0x01000001u, 0xffffffffu}) {
        std::array<std::uint8_t, kPacketBytes> bytes = EncodePacket(Packet{Mode::Post, {771, 1, 2}});
        // Overwrites only the mode of a valid packet; 256 becomes 00 01 00 00.
        for (std::size_t i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(mode >> (8 * i));
        EXPECT_FALSE(DecodePacket(bytes)) << "mode " << mode;
    }
}

TEST(WinmsgCodec, AnswerIsSignedLittleEndian) {
    // -5 is 0xfffffffb, and the 12345 below is 0x3039. INT32_MIN has only the sign bit set, which
    // shows that the top byte survives both ways.
    EXPECT_EQ(EncodeAnswer(-5), (std::array<std::uint8_t, kAnswerBytes>{0xfb, 0xff, 0xff, 0xff}));
    EXPECT_EQ(DecodeAnswer(std::array<std::uint8_t, kAnswerBytes>{0x39, 0x30, 0, 0}), 12345);
    EXPECT_EQ(DecodeAnswer(EncodeAnswer(INT32_MIN)), INT32_MIN);
}

}  // namespace
}  // namespace tandrel::winmsg
