/*
 * Checks conversion between GBK bytes and UTF-16 text in both directions, through the whole-string
 * calls and the calls for a single pair or unit. Tables of short cases pin down how broken input
 * is replaced: U+FFFD when decoding, a question mark when encoding. Exhaustive loops then hold the
 * per-character calls against the string calls and convert the accepted results back.
 * Pseudo-random byte strings cover input that the tables do not list.
 */
#include "text/gbk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tandrel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// GoogleTest builds a new fixture for each test, so conversions share a codec within one test but
// not between tests.
class GbkTest : public ::testing::Test {
protected:
    GbkCodec codec;
};

// The loop stops before 0x80, because that byte decodes to the euro sign and not to the code point
// of the same number.
TEST_F(GbkTest, AsciiRoundTripsUnchanged) {
    std::u16string text;
    Bytes bytes;
    for (char16_t c = 0; c < 0x80; ++c) {
        text.push_back(c);
        bytes.push_back(static_cast<std::uint8_t>(c));
    }
    EXPECT_EQ(codec.TextToGbk(text), bytes);
    EXPECT_EQ(codec.GbkToText(bytes), text);
}

TEST_F(GbkTest, EmptyInputGivesEmptyOutput) {
    EXPECT_TRUE(codec.GbkToText({}).empty());
    EXPECT_TRUE(codec.TextToGbk(u"").empty());
}

struct DecodeCase {
    const char* what;
    Bytes bytes;
    std::u16string text;
};

// What follows a lead byte decides how much is lost. An ASCII byte that forms no character with it
// survives, so 0x81 0x30 gives U+FFFD and "0". A high byte goes with the lead, so 0xA2 0xA0 gives
// a single U+FFFD.
TEST_F(GbkTest, DecodesTableOfCases) {
    const DecodeCase cases[] = {
        {"two-byte characters", {0xC9, 0xBD, 0xD7, 0xAF}, u"山庄"},
        {"mixed with ASCII", {'W', 'e', 'x', 'o', 0xC9, 0xBD, 0xD7, 0xAF, '!'}, u"Wexo山庄!"},
        {"full-width symbol row", {0xA1, 0xA1, 0xA3, 0xA1}, u"\u3000！"},
        {"low trail range", {0x81, 0x40}, u"丂"},
        {"0x80 is the euro sign", {0x80}, u"€"},
        {"NUL is kept", {'A', 0x00, 'B'}, std::u16string(u"A\0B", 3)},
        {"0xFF alone", {'A', 0xFF, 'B'}, u"A\uFFFDB"},
        {"lead byte at the end", {'A', 0xC9}, u"A\uFFFD"},
        {"lead byte alone", {0xC9}, u"\uFFFD"},
        {"lead before an ASCII byte keeps the ASCII byte", {0x81, 0x30, 'A'}, u"\uFFFD0A"},
        {"lead before a delimiter keeps the delimiter", {0xA1, 0x40, ','}, u"\uFFFD@,"},
        {"lead before 0xFF drops both", {0x81, 0xFF, 'A'}, u"\uFFFDA"},
        {"unmapped pair drops both", {0xA2, 0xA0, 'A'}, u"\uFFFDA"},
        {"unmapped pair does not shift the next character", {0xAA, 0xA1, 0xC9, 0xBD}, u"\uFFFD山"},
        {"lead before lead pairs them", {0xC9, 0xC9, 0xBD}, u"缮\uFFFD"},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(codec.GbkToText(c.bytes), c.text) << c.what;
    }
}

struct EncodeCase {
    const char* what;
    std::u16string text;
    Bytes bytes;
};

// Replacement works per UTF-16 unit, not per character: U+1F600 is two surrogates and so becomes
// two question marks.
TEST_F(GbkTest, EncodesTableOfCases) {
    const EncodeCase cases[] = {
        {"two-byte characters", u"山庄", {0xC9, 0xBD, 0xD7, 0xAF}},
        {"mixed with ASCII", u"A山 b", {'A', 0xC9, 0xBD, ' ', 'b'}},
        {"euro sign", u"€", {0x80}},
        {"no GBK form", u"a\u00DFb", {'a', '?', 'b'}},
        {"accented letter of the pinyin row", u"\u00E9", {0xA8, 0xA6}},
        {"Korean syllable", u"\uAC00", {'?'}},
        {"byte order mark is an ordinary character", u"\uFEFFa", {'?', 'a'}},
        {"each half of a surrogate pair", u"\U0001F600x", {'?', '?', 'x'}},
        {"lone high surrogate in the middle",
         u"A\xD800"
         u"B",
         {'A', '?', 'B'}},
        {"lone high surrogate at the end", u"A\xD800", {'A', '?'}},
        {"lone low surrogate", u"\xDC00山", {'?', 0xC9, 0xBD}},
    };
    for (const EncodeCase& c : cases) {
        EXPECT_EQ(codec.TextToGbk(c.text), c.bytes) << c.what;
    }
}

// The order matters: the broken input goes first through the same codec, so a pending lead byte or
// high surrogate carried over would corrupt the whole character after it.
TEST_F(GbkTest, BadInputDoesNotSpoilTheNextConversion) {
    const Bytes truncated = {0xC9};
    EXPECT_EQ(codec.GbkToText(truncated), u"\uFFFD");
    const Bytes whole = {0xC9, 0xBD};
    EXPECT_EQ(codec.GbkToText(whole), u"山");
    EXPECT_EQ(codec.TextToGbk(u"\xD800"), Bytes{'?'});
    EXPECT_EQ(codec.TextToGbk(u"山"), whole);
}

// The per-character calls and the whole-string calls must agree on every two-byte sequence, and every
// character must come back as the bytes it came from.
TEST_F(GbkTest, EveryPairAgreesAcrossAllCallsAndRoundTrips) {
    int characters = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const Bytes pair = {static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail)};
            const char16_t c = codec.CharOfPair(pair[0], pair[1]);
            const std::u16string text = codec.GbkToText(pair);
            // Only the first unit is compared, since an ASCII trail byte stays behind the mark:
            // 0xA1 0x40 decodes to U+FFFD and "@".
            if (c == kReplacementChar) {
                ASSERT_EQ(text.front(), kReplacementChar) << std::hex << lead << ' ' << trail;
                continue;
            }
            ++characters;
            ASSERT_EQ(text, std::u16string(1, c)) << std::hex << lead << ' ' << trail;
            std::uint8_t out[2] = {};
            ASSERT_EQ(codec.GbkBytesOf(c, out), 2) << std::hex << lead << ' ' << trail;
            ASSERT_EQ(Bytes(out, out + 2), pair);
            ASSERT_EQ(codec.TextToGbk(text), pair);
        }
    }
    // GBK holds 21,886 code points; the exact count depends on the C library's table.
    EXPECT_GT(characters, 21000);
}

TEST_F(GbkTest, EveryUnitEncodesToBytesThatDecodeBackOrToQuestionMark) {
    // The counter is an int because a char16_t would wrap from 0xFFFF to 0 and the loop would
    // never end.
    for (int unit = 0; unit <= 0xFFFF; ++unit) {
        const char16_t c = static_cast<char16_t>(unit);
        std::uint8_t out[2] = {};
        const int length = codec.GbkBytesOf(c, out);
        const Bytes bytes = codec.TextToGbk(std::u16string(1, c));
        // Length 0 means the unit has no GBK form; the string call writes a question mark in its
        // place.
        if (length == 0) {
            ASSERT_EQ(bytes, Bytes{'?'}) << std::hex << unit;
            continue;
        }
        ASSERT_EQ(bytes, Bytes(out, out + length)) << std::hex << unit;
        ASSERT_EQ(codec.GbkToText(bytes), std::u16string(1, c)) << std::hex << unit;
    }
}

TEST_F(GbkTest, CharOfPairRejectsWhatIsNotOneCharacter) {
    EXPECT_EQ(codec.CharOfPair(0xC9, 0xBD), u'山');
    EXPECT_EQ(codec.CharOfPair(0x81, 0x40), u'丂');
    EXPECT_EQ(codec.CharOfPair('A', 'B'), kReplacementChar);
    // 0x80 is a character by itself but not a lead byte, so it cannot open a pair.
    EXPECT_EQ(codec.CharOfPair(0x80, 'A'), kReplacementChar);
    EXPECT_EQ(codec.CharOfPair(0xA1, 'A'), kReplacementChar);
    EXPECT_EQ(codec.CharOfPair(0xFF, 0xA1), kReplacementChar);
}

// Arbitrary bytes from the network: no crash, never longer than the input, and the characters that did
// decode encode back to the same bytes wherever no replacement was needed.
TEST_F(GbkTest, ArbitraryBytesDecodeSafely) {
    // The fixed seed repeats the same bytes on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(936);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 2000; ++round) {
        // Lengths run from 0 to 39, fifty rounds of each, so empty input is included.
        Bytes bytes(static_cast<std::size_t>(round % 40));
        for (std::uint8_t& b : bytes) {
            b = static_cast<std::uint8_t>(byte(random));
        }
        const std::u16string text = codec.GbkToText(bytes);
        ASSERT_LE(text.size(), bytes.size());
        // A replacement mark no longer tells which bytes it stood for, so text containing one
        // cannot be compared with the input.
        if (text.find(kReplacementChar) == std::u16string::npos) {
            ASSERT_EQ(codec.TextToGbk(text), bytes);
        }
    }
}

}  // namespace
}  // namespace tandrel
