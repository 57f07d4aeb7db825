// The little-endian helpers on plain byte buffers and on frames, which pass as their bytes.
#include "wire/little_endian.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "wire/frame.h"

namespace tandrel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The value at byte 3 of a buffer of 0xAA, so that a put that strays from its own bytes shows around them.
constexpr std::size_t kAt = 3;
// None of the values below contains 0xAA, so a byte that a put leaves unwritten shows up as well
// as one it strays onto.
constexpr std::uint8_t kAround = 0xAA;

// Width 4 gives 9 bytes: guards at 0 to 2, the value at 3 to 6, guards again at 7 and 8.
Bytes Buffer(std::size_t width) { return Bytes(kAt + width + 2, kAround); }

// The value has to be as long as the width: a longer one would run over the guards behind it, a
// shorter one would leave 0xAA inside the value.
Bytes Placed(std::size_t width, const Bytes& value) {
    Bytes bytes = Buffer(width);
    std::copy(value.begin(), value.end(), bytes.begin() + kAt);
    return bytes;
}

struct Case32 {
    const char* what;
    std::uint32_t value;
    Bytes bytes;
};

TEST(LittleEndianTest, LE32IsLeastSignificantByteFirstBothWays) {
    const Case32 cases[] = {
        {"zero", 0, {0, 0, 0, 0}},
        {"each byte its weight", 0x01020304, {0x04, 0x03, 0x02, 0x01}},
        {"top bit set", 0x80000000u, {0, 0, 0, 0x80}},
        {"all ones", 0xFFFFFFFFu, {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case32& c : cases) {
        Bytes bytes = Buffer(4);
        PutLE32(bytes, kAt, c.value);
        // Comparing the whole buffer checks the guards together with the value.
        EXPECT_EQ(bytes, Placed(4, c.bytes)) << c.what;
        // The get reads bytes placed by hand, not the ones the put has just written, so the same
        // mistake in both directions cannot cancel out.
        EXPECT_EQ(GetLE32(Placed(4, c.bytes), kAt), c.value) << c.what;
    }
}

struct Case64 {
    const char* what;
    std::uint64_t value;
    Bytes bytes;
};

TEST(LittleEndianTest, LE64IsLeastSignificantByteFirstBothWays) {
    const Case64 cases[] = {
        {"zero", 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"each byte its weight", 0x0102030405060708u, {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
        {"above 32 bits", 0x100000000u, {0, 0, 0, 0, 1, 0, 0, 0}},
        {"all ones", ~std::uint64_t{0}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case64& c : cases) {
        Bytes bytes = Buffer(8);
        PutLE64(bytes, kAt, c.value);
        EXPECT_EQ(bytes, Placed(8, c.bytes)) << c.what;
        EXPECT_EQ(GetLE64(Placed(8, c.bytes), kAt), c.value) << c.what;
    }
}

TEST(LittleEndianTest, AFramePassesAsItsBytes) {
    Frame frame{};
    PutLE32(frame, offset::kRoundTag, 0x81000001u);
    PutLE64(frame, offset::kPayload, 0x0000000100000002u);
    // The round tag takes the last four bytes of the frame, lowest byte first.
    EXPECT_EQ((std::array<std::uint8_t, 4>{frame[268], frame[269], frame[270], frame[271]}),
              (std::array<std::uint8_t, 4>{0x01, 0, 0, 0x81}));
    // The low half, 2, starts at byte 16 and the high half, 1, four bytes later at 20.
    EXPECT_EQ(frame[16], 0x02);
    EXPECT_EQ(frame[20], 0x01);
    // Reading through a const reference makes the getters prove that they accept a frame they may
    // not change.
    const Frame& written = frame;
    EXPECT_EQ(GetLE32(written, offset::kRoundTag), 0x81000001u);
    EXPECT_EQ(GetLE64(written, offset::kPayload), 0x0000000100000002u);
}

}  // namespace
}  // namespace tandrel
