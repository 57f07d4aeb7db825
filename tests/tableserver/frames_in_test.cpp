// The server reads the frames the client builds: these come from the client's own builders.
#include "tableserver/frames_in.h"

#include <gtest/gtest.h>

#include "tableserver/text_fields.h"
#include "wire/outgoing.h"

namespace tandrel::tableserver {
namespace {

// Writes the name from byte 16 and the key from byte 32 with no length check. A name must stay
// within 16 characters or the key overwrites its end. A long key may run on over the pair at 260,
// which the field limit test below makes use of.
Frame ClientLogin(const std::string& name, const std::string& key) {
    Frame login{};
    login[3] = 18;
    for (std::size_t i = 0; i < name.size(); ++i) login[16 + i] = static_cast<std::uint8_t>(name[i]);
    for (std::size_t i = 0; i < key.size(); ++i) login[32 + i] = static_cast<std::uint8_t>(key[i]);
    return login;
}

TEST(FramesInTest, LoginAndReloginCarryNameKeyPairAndRoundTag) {
    Frame login = ClientLogin("anna", "s3cret");
    LoginRequest read = ReadLogin(login);
    EXPECT_EQ(read.account, "anna");
    EXPECT_EQ(read.key, "s3cret");
    // A first login leaves these bytes at 0, which is how it differs from a relogin.
    EXPECT_EQ(read.keptPair, 0);
    EXPECT_EQ(read.roundTag, 0u);

    // Changes the login in place and must leave name and key readable. The pair is given low byte
    // first, so {0x34, 0x12} reads back as 0x1234.
    MakeRelogin(login, {0x34, 0x12}, 0x12345678u);
    read = ReadLogin(login);
    EXPECT_EQ(read.account, "anna");
    EXPECT_EQ(read.key, "s3cret");
    EXPECT_EQ(read.keptPair, 0x1234);
    EXPECT_EQ(read.roundTag, 0x12345678u);

    // A sixteen-byte name runs to the key without a zero between them.
    EXPECT_EQ(ReadLogin(ClientLogin("abcdefghijklmnop", "k")).account, "abcdefghijklmnop");
    // A key that fills its field stops before the pair.
    EXPECT_EQ(ReadLogin(ClientLogin("a", std::string(240, 'k'))).key, std::string(228, 'k'));
}

// Covers both length limits and both ends of the character range: the tilde is the last printable
// ASCII character and passes, while the space, the tab and bytes above 127 fail.
TEST(FramesInTest, AccountNamesArePrintableAsciiOfOneToSixteenCharacters) {
    EXPECT_TRUE(IsAccountName("anna"));
    EXPECT_TRUE(IsAccountName("a.b-c_9~"));
    EXPECT_TRUE(IsAccountName(std::string(16, 'x')));
    EXPECT_FALSE(IsAccountName(""));
    EXPECT_FALSE(IsAccountName(std::string(17, 'x')));
    EXPECT_FALSE(IsAccountName("an na"));
    EXPECT_FALSE(IsAccountName("\xc0\xee"));
    EXPECT_FALSE(IsAccountName("tab\t"));
}

TEST(FramesInTest, TheActionsOfARound) {
    EXPECT_TRUE(ReadsBankerCall(BankerChoiceFrame(2, 1)));
    EXPECT_FALSE(ReadsBankerCall(BankerChoiceFrame(2, 0)));
    EXPECT_EQ(ReadBetAmount(BetFrame(2, 1500)), 1500u);
    // The client's builder takes the amount as a double; the largest signed 32-bit value must come
    // through without losing its last digit.
    EXPECT_EQ(ReadBetAmount(BetFrame(2, 2147483647.0)), 2147483647u);

    const std::array<std::uint8_t, 5> ids{11, 12, 13, 14, 15};
    const std::array<bool, 5> raised{false, false, true, true, true};
    // The raised cards come first, then the rest, each group in its old order: 13, 14, 15 were
    // raised, so 11 and 12 move to the end.
    EXPECT_EQ(ReadShownIds(ShowHandFrame(2, 10, ids, raised)), (std::array<std::uint8_t, 5>{13, 14, 15, 11, 12}));

    EXPECT_TRUE(ReadsReady(ReadyFrame(2)));
    // Leaving must not be taken for being ready.
    EXPECT_FALSE(ReadsReady(LeaveFrame(2)));
}

// The low byte goes first, at 260. Writer and reader are checked against fixed bytes as well as
// each other, since two matching mistakes would cancel out in a round trip.
TEST(FramesInTest, TheKeptPairGoesOutAsItComesBack) {
    Frame frame{};
    PutKeptPair(frame, 0xBEEF);
    EXPECT_EQ(frame[260], 0xEF);
    EXPECT_EQ(frame[261], 0xBE);
    EXPECT_EQ(ReadKeptPair(frame), 0xBEEF);
}

TEST(TextFieldsTest, WritersStayInTheirFieldAndKeepCharactersWhole) {
    Frame frame{};
    // A filler other than 0 shows both kinds of mistake: a byte written past the field, and a byte
    // inside it that was not cleared.
    frame.fill(0xEE);
    const std::vector<std::uint8_t> mixed{'a', 0xC5, 0xA3, 'b', 0xC5, 0xA3};
    // Five bytes of room: 'a', one pair and 'b' take four. The second pair would need bytes five
    // and six, so it is dropped whole and the fifth byte becomes 0.
    PutMixedGbk(frame, 16, 5, mixed);
    EXPECT_EQ((std::vector<std::uint8_t>(frame.begin() + 16, frame.begin() + 22)),
              (std::vector<std::uint8_t>{'a', 0xC5, 0xA3, 'b', 0, 0xEE}));

    // The paired writer skips the single-byte characters, so both pairs fit into four bytes and
    // the odd fifth one is cleared.
    PutPairedGbk(frame, 16, 5, mixed);
    EXPECT_EQ((std::vector<std::uint8_t>(frame.begin() + 16, frame.begin() + 22)),
              (std::vector<std::uint8_t>{0xC5, 0xA3, 0xC5, 0xA3, 0, 0xEE}));

    frame.fill(0xEE);
    // Cut after three characters with no closing zero; the bytes on both sides of the field keep
    // the filler.
    PutByteText(frame, 16, 3, "abcdef");
    EXPECT_EQ((std::vector<std::uint8_t>(frame.begin() + 15, frame.begin() + 20)),
              (std::vector<std::uint8_t>{0xEE, 'a', 'b', 'c', 0xEE}));

    // A lead byte at the very end of the text has no trail and is left out.
    PutMixedGbk(frame, 16, 8, std::vector<std::uint8_t>{'x', 0xC5});
    EXPECT_EQ(frame[16], 'x');
    // This byte held 'b' from the write before, so 0 shows that the rest of the field is cleared
    // and the lone lead byte is not written.
    EXPECT_EQ(frame[17], 0);
}

}  // namespace
}  // namespace tandrel::tableserver
