/*
 * Checks the functions that write text into fixed-width frame fields and read it back, for mixed
 * one- and two-byte text, text of two-byte pairs and plain bytes. Frames are filled with 0xEE,
 * which no case uses as text, so a write or a read that leaves its field shows up in the
 * comparison. The getter tests build their frames with FieldFrame and read the six bytes from 16,
 * and the mixed getter is also checked against its writer.
 */
#include "wire/text_fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "wire/frame_bytes.h"

namespace tandrel {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(TextFieldsTest, WritersStayInTheirFieldAndKeepCharactersWhole) {
    Frame frame{};
    frame.fill(0xEE);
    // Six bytes for a field of five: 1 + 2 + 1 fill four, and the last pair would need two where
    // one is left. It is dropped whole and that byte becomes zero. The sixth byte compared lies
    // past the field and must stay 0xEE.
    const std::vector<std::uint8_t> mixed{'a', 0xC5, 0xA3, 'b', 0xC5, 0xA3};
    PutMixedGbk(frame, 16, 5, mixed);
    EXPECT_EQ((std::vector<std::uint8_t>(frame.begin() + 16, frame.begin() + 22)),
              (std::vector<std::uint8_t>{'a', 0xC5, 0xA3, 'b', 0, 0xEE}));

    // Here the single bytes 'a' and 'b' are skipped and both pairs fit.
    PutPairedGbk(frame, 16, 5, mixed);
    EXPECT_EQ((std::vector<std::uint8_t>(frame.begin() + 16, frame.begin() + 22)),
              (std::vector<std::uint8_t>{0xC5, 0xA3, 0xC5, 0xA3, 0, 0xEE}));

    frame.fill(0xEE);
    // Text that fills its field gets no closing zero; the bytes on both sides, 15 and 19, must
    // keep 0xEE.
    PutByteText(frame, 16, 3, "abcdef");
    EXPECT_EQ((std::vector<std::uint8_t>(frame.begin() + 15, frame.begin() + 20)),
              (std::vector<std::uint8_t>{0xEE, 'a', 'b', 'c', 0xEE}));

    // A lead byte at the very end of the text has no trail and is left out.
    PutMixedGbk(frame, 16, 8, std::vector<std::uint8_t>{'x', 0xC5});
    EXPECT_EQ(frame[16], 'x');
    // The call before left 'b' here, so the zero shows that the writer clears the rest of its
    // field.
    EXPECT_EQ(frame[17], 0);
}

struct GetCase {
    const char* what;
    Bytes field;  // the bytes of a 6-byte field at 16, the frame's other bytes 0xEE
    Bytes text;
};

Frame FieldFrame(const Bytes& field) {
    Frame frame{};
    frame.fill(0xEE);
    // Clears 16 to 21, so a shorter `field` is followed by zeros up to the field's end.
    std::fill(frame.begin() + 16, frame.begin() + 22, std::uint8_t{0});
    PutBytes(frame, 16, field);
    return frame;
}

TEST(TextFieldsTest, TheMixedGetterWalksCharactersAsTheWriterKeepsThem) {
    const GetCase cases[] = {
        {"ends at a zero", {'a', 0xC5, 0xA3, 0, 'b'}, {'a', 0xC5, 0xA3}},
        {"a zero trail does not end the text", {0xC5, 0, 'b'}, {0xC5, 0, 'b'}},
        {"a lead byte without room for its trail ends it", {'a', 'b', 'c', 'd', 'e', 0xC5}, {'a', 'b', 'c', 'd', 'e'}},
        {"a full field", {'a', 'b', 'c', 0xC5, 0xA3, 'f'}, {'a', 'b', 'c', 0xC5, 0xA3, 'f'}},
    };
    for (const GetCase& c : cases) {
        const Frame frame = FieldFrame(c.field);
        EXPECT_EQ(GetMixedGbk<Bytes>(frame, 16, 6), c.text) << c.what;
        Frame rewritten = frame;
        PutMixedGbk(rewritten, 16, 6, GetMixedGbk<Bytes>(frame, 16, 6));
        // Built from the text and not from the original field, since bytes after the end are not
        // kept: 'b' behind the zero in the first case comes back as zero.
        Frame kept = FieldFrame(c.text);
        EXPECT_EQ(rewritten, kept) << c.what << ": writing what was got gives the field back";
    }
}

struct LastLeadCase {
    const char* what;
    Bytes field;  // as for GetCase
    LastLead last;
    Bytes text;
};

// With Straddles the text can be one byte longer than the field: the lead at 21 takes the 0xEE at
// 22.
TEST(TextFieldsTest, ALeadByteInTheMixedFieldsLastByteEndsTheTextStandsAloneOrTakesTheNextByte) {
    const Bytes full{'a', 'b', 'c', 'd', 'e', 0xC5};
    const LastLeadCase cases[] = {
        {"ends the text", full, LastLead::EndsText, {'a', 'b', 'c', 'd', 'e'}},
        {"stands alone", full, LastLead::Alone, full},
        {"takes the byte after the field", full, LastLead::Straddles, {'a', 'b', 'c', 'd', 'e', 0xC5, 0xEE}},
        {"a pair that fits is the same for all",
         {'a', 'b', 'c', 'd', 0xC5, 0xA3},
         LastLead::Straddles,
         {'a', 'b', 'c', 'd', 0xC5, 0xA3}},
        {"a zero ends it first", {'a', 0, 'c', 'd', 'e', 0xC5}, LastLead::Alone, {'a'}},
    };
    for (const LastLeadCase& c : cases) {
        EXPECT_EQ(GetMixedGbk<Bytes>(FieldFrame(c.field), 16, 6, c.last), c.text) << c.what;
    }
}

TEST(TextFieldsTest, ThePairedAndByteGettersStopAtTheirZeroOrTheFieldsEnd) {
    EXPECT_EQ(GetPairedGbk<Bytes>(FieldFrame({0xC5, 0xA3, 0, 0xA3, 0xB0, 0xA1}), 16, 6), (Bytes{0xC5, 0xA3}));
    // Five bytes hold two pairs; 0xB3 at 20 has its partner outside the field and is left out.
    EXPECT_EQ(GetPairedGbk<Bytes>(FieldFrame({0xC5, 0xA3, 0xB0, 0xA1, 0xB3, 0xC9}), 16, 5),
              (Bytes{0xC5, 0xA3, 0xB0, 0xA1}))
        << "only whole pairs";
    EXPECT_EQ(GetByteText<std::string>(FieldFrame({'a', 'b', 0, 'c'}), 16, 6), "ab");
    EXPECT_EQ(GetByteText<std::string>(FieldFrame({'a', 'b', 'c', 'd', 'e', 'f'}), 16, 6), "abcdef");
}

TEST(TextFieldsTest, AFieldHoldsNoMoreThanItsCapacity) {
    // The result type's capacity of 4 cuts the text before the field's width of 6 does.
    EXPECT_EQ((GetByteText<FieldBytes<4>>(FieldFrame({'a', 'b', 'c', 'd', 'e', 'f'}), 16, 6)), "abcd");
    EXPECT_EQ(FieldBytes<3>("abcdef"), "abc");
    EXPECT_EQ(FieldBytes<3>(Bytes{1, 2, 3, 4}), (FieldBytes<3>{1, 2, 3}));
    EXPECT_TRUE(FieldBytes<3>().empty());
}

}  // namespace
}  // namespace tandrel
