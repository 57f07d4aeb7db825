// The client's reading of a frame's fields: each value as the catalogue's getter takes it from the frame and the
// client's conversion or decoder makes of it.
#include "wire/frame_fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "text/gbk.h"
#include "wire/frame_bytes.h"
#include "wire/session_messages.h"
#include "wire/text_fields.h"

namespace tandrel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The text a decoder leaves in a string that held something else before.
template <typename Decode>
std::u16string Text(Decode decode, const Bytes& bytes) {
    std::u16string text = u"stale";
    decode(bytes, text);
    return text;
}

Frame FrameWith(std::size_t at, const Bytes& bytes) {
    Frame frame{};
    PutBytes(frame, at, bytes);
    return frame;
}

struct NumberCase {
    const char* what;
    Bytes bytes;
    double value;
};

TEST(FrameNumbersTest, LE32CombinesLeastSignificantFirst) {
    const NumberCase cases[] = {
        {"zero", {0, 0, 0, 0}, 0},
        {"each byte its weight", {0x04, 0x03, 0x02, 0x01}, 0x01020304},
        {"largest positive", {0xFF, 0xFF, 0xFF, 0x7F}, 2147483647},
        {"a card code", {0x08, 0x0D, 0x00, 0x2A}, 0x2A000D08},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(GetLE32(FrameWith(16, c.bytes), 16), c.value) << c.what;
    }
}

TEST(FrameNumbersTest, LE32WithATopByteOf0x80OrMoreIsReadUnsigned) {
    const NumberCase cases[] = {
        {"2^31", {0, 0, 0, 0x80}, 2147483648.0},
        {"a round tag above 2^31", {0x01, 0, 0, 0x81}, 2164260865.0},
        {"all ones", {0xFF, 0xFF, 0xFF, 0xFF}, 4294967295.0},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(GetLE32(FrameWith(16, c.bytes), 16), c.value) << c.what;
    }
}

TEST(FrameNumbersTest, LE64SumsFromTheMostSignificantByteInDoublePrecision) {
    const NumberCase cases[] = {
        {"small", {0x10, 0x27, 0, 0, 0, 0, 0, 0}, 10000},
        {"above 32 bits", {0, 0, 0, 0, 1, 0, 0, 0}, 4294967296.0},
        {"2^53 is exact", {0, 0, 0, 0, 0, 0, 0x20, 0}, 9007199254740992.0},
        {"top byte set, unsigned", {0, 0, 0, 0, 0, 0, 0, 0x80}, 9223372036854775808.0},
        // 2^63 + 1025: the first seven bytes sum to 2^55 + 4, a tie that rounds down to 2^55, and the last byte
        // no longer counts; converted at once the value would round up to 2^63 + 2048.
        {"rounded at each step", {0x01, 0x04, 0, 0, 0, 0, 0, 0x80}, 9223372036854775808.0},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(AsDouble(GetLE64(FrameWith(24, c.bytes), 24)), c.value) << c.what;
    }
}

TEST(FrameNumbersTest, LE64IntoA32BitTargetIsClampedAt2To31Less1) {
    EXPECT_EQ(ClampedTo32(GetLE64(FrameWith(16, {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}), 16)), 2147483647);
    EXPECT_EQ(ClampedTo32(GetLE64(FrameWith(16, {0xE8, 0x03, 0, 0, 0, 0, 0, 0}), 16)), 1000);
    const Bytes overflowing[] = {
        {0, 0, 0, 0x80, 0, 0, 0, 0},  // exactly 2^31
        {0, 0, 0, 0, 1, 0, 0, 0},     // 2^32
        {0, 0, 0, 0, 0, 0, 0, 0x80},  // the first intermediate is small, a later one is not
    };
    for (const Bytes& bytes : overflowing) {
        EXPECT_EQ(ClampedTo32(GetLE64(FrameWith(16, bytes), 16)), 2147483647);
    }
}

class FrameTextTest : public ::testing::Test {
protected:
    std::u16string ByteText(const Frame& frame, std::size_t length) {
        return Text(DecodeByteText, GetByteText<Bytes>(frame, 16, length));
    }
    std::u16string MixedText(const Frame& frame, std::size_t at, std::size_t length) {
        return Text([this](const Bytes& b, std::u16string& t) { DecodeMixedGbk(gbk, b, t); },
                    GetMixedGbk<Bytes>(frame, at, length, LastLead::Straddles));
    }
    std::u16string PairedText(const Frame& frame, std::size_t length) {
        return Text([this](const Bytes& b, std::u16string& t) { DecodePairedGbk(gbk, b, t); },
                    GetPairedGbk<Bytes>(frame, 16, length));
    }

    GbkCodec gbk;
};

struct TextCase {
    const char* what;
    Bytes bytes;  // placed at 16
    std::size_t length;
    std::u16string text;
};

TEST_F(FrameTextTest, ByteTextIsOneCharacterPerByte) {
    const TextCase cases[] = {
        {"stops at the first zero", {'a', 'b', 0, 'c'}, 16, u"ab"},
        {"exactly the field without a zero", Bytes(16, 'x'), 16, std::u16string(16, u'x')},
        {"never past the field", {'a', 'b', 'c', 'd'}, 3, u"abc"},
        {"empty field", {0, 'a'}, 16, u""},
        {"0x80 is the euro sign", {'1', 0x80}, 16, u"1€"},
        {"a lone lead byte has no single-byte meaning", {0xC9, 0xBD}, 16, u"\uFFFD\uFFFD"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(ByteText(FrameWith(16, c.bytes), c.length), c.text) << c.what;
    }
}

// Read as the server's notice is: a lead byte in the field's last byte takes its trail from past the field.
TEST_F(FrameTextTest, MixedGbkTextTakesSingleBytesAndPairs) {
    const TextCase cases[] = {
        {"ASCII and GBK", {'W', 'e', 'x', 'o', 0xC9, 0xBD, 0xD7, 0xAF, '!'}, 200, u"Wexo山庄!"},
        {"zero where a character starts", {0xC9, 0xBD, 0, 'x'}, 200, u"山"},
        {"zero as a trail is part of the pair", {0xC9, 0, 'x'}, 200, u"\uFFFDx"},
        {"0x80 opens a pair too", {0x80, 'A', 'b'}, 200, u"\uFFFDb"},
        {"ends at the field end", {'a', 'b', 'c'}, 2, u"ab"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(MixedText(FrameWith(16, c.bytes), 16, c.length), c.text) << c.what;
    }
}

TEST_F(FrameTextTest, MixedGbkLeadInTheLastByteTakesItsTrailFromJustPastTheField) {
    Frame frame{};
    Bytes notice(199, 'a');
    notice.push_back(0xC9);  // byte 215
    notice.push_back(0xBD);  // byte 216, outside the notice field
    notice.push_back('z');
    PutBytes(frame, 16, notice);
    std::u16string text;
    DecodeMixedGbk(gbk, server_notice::Read(frame).text, text);
    EXPECT_EQ(text, std::u16string(199, u'a') + u"山");
}

TEST_F(FrameTextTest, MixedGbkLeadInTheLastByteOfTheFrameStaysInside) {
    Frame frame{};
    frame[271] = 0xC9;
    EXPECT_EQ(MixedText(frame, 271, 1), u"\uFFFD");
    frame[270] = 'a';
    EXPECT_EQ(MixedText(frame, 270, 2), u"a\uFFFD");
}

// The nickname's last byte may be a lead byte standing alone: it reads as a byte of byte text.
TEST_F(FrameTextTest, AMixedGbkLeadByteWithNothingAfterItIsOneByteCharacter) {
    const auto decode = [this](const Bytes& b, std::u16string& t) { DecodeMixedGbk(gbk, b, t); };
    EXPECT_EQ(Text(decode, {'a', 0xC9}), u"a\uFFFD");
    EXPECT_EQ(Text(decode, {'a', 0x80}), u"a€");
    EXPECT_EQ(Text(decode, {0xC9, 0xBD, 0xC9}), u"山\uFFFD");
}

TEST_F(FrameTextTest, PairedGbkTextIsOneCharacterPerPair) {
    const TextCase cases[] = {
        {"two characters", {0xC9, 0xBD, 0xD7, 0xAF}, 8, u"山庄"},
        {"stops at a zero first byte", {0xC9, 0xBD, 0, 0xAF, 0xD7, 0xAF}, 8, u"山"},
        {"a zero second byte does not stop", {0xC9, 0, 0xC9, 0xBD}, 8, u"\uFFFD山"},
        {"ends at the field end", {0xC9, 0xBD, 0xD7, 0xAF}, 2, u"山"},
        {"a lone last byte of an odd field is left", {0xC9, 0xBD, 0xD7, 0xAF}, 3, u"山"},
        {"ASCII in a lead position is no character", {'A', 'B', 0xC9, 0xBD}, 8, u"\uFFFD山"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(PairedText(FrameWith(16, c.bytes), c.length), c.text) << c.what;
    }
}

}  // namespace
}  // namespace tandrel
