// Every message of the catalogue written on a frame of zeros and read back: the frame holds exactly the bytes of
// the layout, written out here by hand, and reading it gives the message again.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "wire/banker_messages.h"
#include "wire/bet_messages.h"
#include "wire/chat_message.h"
#include "wire/frame.h"
#include "wire/hand_messages.h"
#include "wire/message_types.h"
#include "wire/round_result_message.h"
#include "wire/seat_info_message.h"
#include "wire/seating_messages.h"
#include "wire/session_messages.h"

namespace tandrel {
namespace {

// A second use of a number in one direction fails the check; the same number in both directions does not.
constexpr MessageType kTwiceToClient[] = {
    {Direction::ToClient, 16}, {Direction::ToServer, 3}, {Direction::ToClient, 16}};
// The repeated number stands at both ends with another entry between, so a check that compared
// only neighbours would miss it. Both checks run at compile time.
static_assert(!NumbersUniquePerDirection(kTwiceToClient));
constexpr MessageType kOnceEachWay[] = {{Direction::ToClient, 16}, {Direction::ToServer, 16}};
static_assert(NumbersUniquePerDirection(kOnceEachWay));

// The bytes a frame should hold, everything else zero.
class Expected {
public:
    // The position moves on with each byte, so a list fills consecutive places, and returning the
    // object lets calls be chained. A later call overwrites an earlier one at the same place.
    // Positions are not checked here: the start plus the number of bytes must stay within the
    // frame.
    Expected& At(std::size_t at, std::initializer_list<std::uint8_t> bytes) {
        for (std::uint8_t b : bytes) frame_[at++] = b;
        return *this;
    }
    // The cast keeps GBK bytes of 0x80 and above the same where char is signed. No terminator is
    // written; the zeros already in the frame end the text.
    Expected& Text(std::size_t at, std::string_view text) {
        for (char c : text) frame_[at++] = static_cast<std::uint8_t>(c);
        return *this;
    }
    const Frame& frame() const { return frame_; }

private:
    // The braces zero the frame, and that is what makes every byte a case does not list an
    // expected zero.
    Frame frame_{};
};

// Every byte where the frames differ, so that a failure names the places.
std::string Differences(const Frame& got, const Frame& want) {
    std::string text;
    for (std::size_t i = 0; i < kFrameSize; ++i) {
        // Equal frames give an empty string, which is what the callers compare with. A wrong byte
        // reads like "byte 11 is 0, not 1; ".
        if (got[i] != want[i]) {
            text += "byte " + std::to_string(i) + " is " + std::to_string(got[i]) + ", not " + std::to_string(want[i]) +
                    "; ";
        }
    }
    return text;
}

// One message and the frame it must become. The frame is spelled out by position, so a layout
// change in the catalogue cannot quietly change the expectation too.
template <typename Message>
struct Case {
    const char* what;
    Message message;
    Expected bytes;
};

// Callers name the message type because it cannot be deduced from nested braces; the reader's type
// is deduced. A message passes only if each of its fields survives the write: one too long for its
// field, or overwritten by a neighbour, would read back different and belongs in a test of its
// own.
template <typename Message, typename Reader>
void ExpectRoundTrips(Reader read, std::initializer_list<Case<Message>> cases) {
    for (const Case<Message>& c : cases) {
        SCOPED_TRACE(c.what);
        const Frame frame = ToFrame(c.message);
        // The bytes are checked before the reading, so a writer and a reader that agree on a wrong
        // place still fail here.
        EXPECT_EQ(Differences(frame, c.bytes.frame()), "");
        EXPECT_TRUE(read(frame) == c.message) << "reading the frame does not give the message back";
    }
}

// A literal passed here ends at its first zero byte, because the view is made from a plain
// character pointer. Text with a zero inside needs a vector written out.
std::vector<std::uint8_t> Gbk(std::string_view bytes) { return {bytes.begin(), bytes.end()}; }

TEST(MessageCatalogueTest, TheBankerCallAndTheChoice) {
    // The tag 0x12345678 lies at 268 lowest byte first, as 78 56 34 12. Asking is the value 0, so
    // the first case lists nothing at byte 11.
    ExpectRoundTrips<banker_call::Message>(
        banker_call::Read,
        {
            {"ask",
             {4, banker_call::kAsk, 0x12345678},
             Expected().At(3, {3}).At(6, {4}).At(268, {0x78, 0x56, 0x34, 0x12})},
            {"name", {8, banker_call::kName, 1}, Expected().At(3, {3}).At(6, {8}).At(11, {1}).At(268, {1})},
        });
    // Declining is likewise 0 at byte 11, so only the type and the seat are set.
    ExpectRoundTrips<banker_choice::Message>(
        banker_choice::Read, {
                                 {"call", {2, banker_choice::kCall}, Expected().At(3, {3}).At(6, {2}).At(11, {1})},
                                 {"decline", {4, banker_choice::kDecline}, Expected().At(3, {3}).At(6, {4})},
                             });
}

TEST(MessageCatalogueTest, TheBetting) {
    // 1500 is 5 * 256 + 220, hence 220, 5 from byte 16. 2^40 has its single bit in the sixth byte
    // of the amount, byte 21, and would be lost if the amount were cut to 32 bits.
    ExpectRoundTrips<betting_open::Message>(
        betting_open::Read, {
                                {"limits", {1500, 100, false}, Expected().At(3, {2}).At(16, {220, 5}).At(24, {100})},
                                {"own banker, above 32 bits",
                                 {1ull << 40, 100, true},
                                 Expected().At(3, {2}).At(11, {1}).At(21, {1}).At(24, {100})},
                            });
    // All 64 bits set must fill bytes 36 to 43, which shows that the amount is neither cut nor
    // clamped by the catalogue.
    ExpectRoundTrips<bet::Message>(
        bet::Read, {
                       {"1500", {2, 1500}, Expected().At(3, {5}).At(6, {2}).At(36, {220, 5})},
                       {"every bit",
                        {1, ~0ull},
                        Expected().At(3, {5}).At(6, {1}).At(36, {255, 255, 255, 255, 255, 255, 255, 255})},
                   });
    // Any byte but 0 makes the receiver the banker.
    Frame open = ToFrame(betting_open::Message{});
    // The writer puts 1 for a banker, as the case above shows, so another non-zero value has to be
    // set by hand.
    open[11] = 2;
    EXPECT_TRUE(betting_open::Read(open).ownBanker);
}

TEST(MessageCatalogueTest, TheHands) {
    // Each code takes four bytes, lowest first: 0x2A000D08 becomes 08 0D 00 2A. The fourth has its
    // top bit set, which a signed reading would turn negative.
    const card_codes::Codes cards{0x2A000D08, 0x01000101, 0x35001101, 0x80000301, 0x14000504};
    const Expected cardBytes = Expected()
                                   .At(16, {0x08, 0x0D, 0x00, 0x2A})
                                   .At(20, {0x01, 0x01, 0x00, 0x01})
                                   .At(24, {0x01, 0x11, 0x00, 0x35})
                                   .At(28, {0x01, 0x03, 0x00, 0x80})
                                   .At(32, {0x04, 0x05, 0x00, 0x14});
    // Each case extends its own copy of the card bytes, so the type and the seat of one message do
    // not leak into the next.
    ExpectRoundTrips<deal_hand::Message>(deal_hand::Read, {{"deal", {cards}, Expected(cardBytes).At(3, {1})}});
    ExpectRoundTrips<hand_shown::Message>(
        hand_shown::Read, {{"bomb", {8, 13, cards}, Expected(cardBytes).At(3, {7}).At(6, {8}).At(11, {13})}});
    // The type number is 7 as for the hand shown above, but the layout differs: five ids of one
    // byte each at 16 to 20 instead of five codes of four bytes.
    ExpectRoundTrips<show_hand::Message>(
        show_hand::Read, {{"ids",
                           {2, 10, {13, 14, 15, 11, 12}},
                           Expected().At(3, {7}).At(6, {2}).At(11, {10}).At(16, {13, 14, 15, 11, 12})}});
}

// Levels that agree with the bytes they share: entry 0's is the low byte of entry 1's amount, entry 1's a high byte
// of entry 2's amount, entry 2's a byte of entry 3's extra.
round_result::Message ConsistentResult() {
    using namespace round_result;
    // Entries lie 17 bytes apart, with outcomes at 20, 37, 54 and 71, each followed by an amount
    // and an extra of eight bytes. The levels are spaced more widely, entry 0's at 38, entry 2's
    // at 84 and entry 3's at 107, so the earlier ones fall inside later entries. A message
    // survives a round trip only when both owners of a shared byte want the same value there.
    Message m;
    // 1800 is 0x0708, so its low byte, and with it this level, is 8.
    m.entries[0] = {1, kOutcomeLost, 300, 0, 1800 & 0xFF};
    m.entries[1] = {2, kOutcomeWon, 1800, 0, 0};
    m.entries[2] = {4, kOutcomeEven, 0, 0, 12};
    // Entry 3's extra starts at byte 80. Shifting 12 by 32 bits puts it in the fifth byte, 84,
    // which is where entry 2's level of 12 goes.
    m.entries[3] = {8, kOutcomeLost, 1500, 12ull << 32, 40};
    return m;
}

TEST(MessageCatalogueTest, TheRoundResult) {
    // The helper leaves the unit alone, so the gold coins case below also fixes its default, 1 at
    // byte 15.
    round_result::Message bars = ConsistentResult();
    bars.unit = 2;
    // Bytes 38 and 84 are listed once each though two fields share them: 0x08 is the start of
    // entry 1's amount and also entry 0's level, 12 is entry 2's level and also part of entry 3's
    // extra.
    const Expected entries = Expected()
                                 .At(3, {9})
                                 .At(16, {1, 2, 4, 8})
                                 .At(20, {0, 0x2C, 0x01})
                                 .At(37, {1, 0x08, 0x07})
                                 .At(54, {2})
                                 .At(71, {0, 0xDC, 0x05})
                                 .At(84, {12})
                                 .At(107, {40});
    ExpectRoundTrips<round_result::Message>(round_result::Read,
                                            {
                                                {"gold coins", ConsistentResult(), Expected(entries).At(15, {1})},
                                                {"gold bars", bars, Expected(entries).At(15, {2})},
                                            });
}

TEST(MessageCatalogueTest, TheRoundResultsSharedBytesBelongToTheAmountsAndTheLaterLevels) {
    // Entry 2's level shares a byte with an extra, not with an amount, and entry 3's lies behind
    // all the entries, so both count as outside.
    static_assert(round_result::LevelInsideAnAmount(0) && round_result::LevelInsideAnAmount(1));
    static_assert(!round_result::LevelInsideAnAmount(2) && !round_result::LevelInsideAnAmount(3));
    round_result::Message m = ConsistentResult();
    // From here the message contradicts itself on purpose, so that each shared byte shows which of
    // its two owners wins.
    m.entries[0].level = 5;
    m.entries[1].level = 6;
    // With the extra cleared, a 12 found in it can only have come from entry 2's level.
    m.entries[3].extra = 0;
    const round_result::Message read = round_result::Read(ToFrame(m));
    EXPECT_EQ(read.entries[0].level, 1800 & 0xFF) << "entry 0's level is entry 1's amount's low byte";
    EXPECT_EQ(read.entries[1].level, 0) << "entry 1's level is a high byte of entry 2's amount";
    EXPECT_EQ(read.entries[3].extra, 12ull << 32) << "entry 2's level, written last, is a byte of entry 3's extra";
    // Had entry 0's level of 5 won, the amount would read 0x0705, which is 1797.
    EXPECT_EQ(read.entries[1].amount, 1800u);
}

TEST(MessageCatalogueTest, TheSeatInformation) {
    seat_info::Message m;
    m.seat = 2;
    // The literal is split because a hex escape takes every hex digit that follows: joined, the
    // letter a would become part of the escape before it.
    m.nickName =
        Gbk("\xC0\xEE"
            "a");
    m.avatarCode = "w7";
    m.gender = 1;
    m.location = Gbk("\xB3\xC9\xB6\xBC");
    m.score = 77;
    m.credit = 99;
    // 61234 is 0xEF32, so byte 96 holds 0x32 and byte 97 holds 0xEF.
    m.coins = 61234;
    m.levelTitle = Gbk("\xB5\xDA");
    m.logins = 12;
    m.disconnects = 3;
    m.wins = 40;
    // Four different bytes, so a wrong byte order in this field shows.
    m.losses = 0x01020304;
    // Sixteen letters fill bytes 168 to 183 with no zero after them. The reader has to stop by the
    // field's length, or it would run on into the title at 184.
    m.account = "abcdefghijklmnop";
    m.title = Gbk("\xC5\xA3");
    m.ready = true;
    m.voiceTagA = "01";
    m.voiceTagB = "00";
    // This differs from the seat at byte 6, so mixing up the two seat fields fails the case.
    m.playerSeat = 8;
    ExpectRoundTrips<seat_info::Message>(seat_info::Read, {{"a profile", m,
                                                            Expected()
                                                                .At(3, {20})
                                                                .At(6, {2})
                                                                .At(16, {0xC0, 0xEE, 'a'})
                                                                .Text(48, "w7")
                                                                .At(64, {1})
                                                                .At(72, {0xB3, 0xC9, 0xB6, 0xBC})
                                                                .At(80, {77})
                                                                .At(88, {99})
                                                                .At(96, {0x32, 0xEF})
                                                                .At(112, {0xB5, 0xDA})
                                                                .At(152, {12})
                                                                .At(156, {3})
                                                                .At(160, {40})
                                                                .At(164, {4, 3, 2, 1})
                                                                .Text(168, "abcdefghijklmnop")
                                                                .At(184, {0xC5, 0xA3})
                                                                .At(208, {1})
                                                                .Text(210, "01")
                                                                .Text(218, "00")
                                                                .At(226, {8})}});
}

// The writer keeps characters whole; a frame from elsewhere may end the nickname's field with a lead byte, whose
// trail would be the avatar code's first byte. It is read alone.
TEST(MessageCatalogueTest, ALeadByteInTheNicknamesLastByteIsReadAlone) {
    Frame frame = ToFrame(seat_info::Message{});
    // The field covers bytes 16 to 47. These 31 letters leave just its last byte for the lead.
    for (std::size_t i = 16; i < 47; ++i) frame[i] = 'a';
    frame[47] = 0xC9;
    // The letter would pass as a trail byte, so a reader that paired across the border would
    // return a nickname of 33 bytes.
    frame[48] = 'w';
    std::vector<std::uint8_t> nickName(31, 'a');
    nickName.push_back(0xC9);
    const seat_info::Message read = seat_info::Read(frame);
    EXPECT_EQ(read.nickName, nickName);
    // The avatar code keeps its first byte, since the nickname did not consume it.
    EXPECT_EQ(read.avatarCode, "w");
}

TEST(MessageCatalogueTest, TheSeating) {
    // The reason lies at byte 15 and is 0 for a seat change, so the second case shows only its
    // banner flag at byte 13.
    ExpectRoundTrips<seat_status::Message>(
        seat_status::Read,
        {
            {"out of coins",
             {0x05, seat_status::kOutOfCoins, 0x04, false},
             Expected().At(3, {16}).At(6, {5}).At(11, {4}).At(15, {3})},
            {"seat change with its banner", {0, seat_status::kSeatChange, 0, true}, Expected().At(3, {16}).At(13, {1})},
        });
    ExpectRoundTrips<player_ready::Message>(
        player_ready::Read, {{"ready", {true, "anna"}, Expected().At(3, {23}).At(15, {1}).Text(16, "anna")}});
    // The flag at byte 8 only tells that the name was sent one above. Writer and reader carry the
    // name as given, "bnna" both ways, and leave undoing the shift to whoever uses the message.
    ExpectRoundTrips<player_left::Message>(
        player_left::Read,
        {
            {"short wait", {"bot-sunxm", false, true}, Expected().At(3, {21}).At(11, {1}).Text(16, "bot-sunxm")},
            {"name one above", {"bnna", true, false}, Expected().At(3, {21}).At(8, {1}).Text(16, "bnna")},
        });
    // This message shares number 16 with the seat status. Leaving is the absence of the 1 at byte
    // 15.
    ExpectRoundTrips<ready_or_leave::Message>(ready_or_leave::Read,
                                              {
                                                  {"ready", {4, true}, Expected().At(3, {16}).At(6, {4}).At(15, {1})},
                                                  {"leave", {4, false}, Expected().At(3, {16}).At(6, {4})},
                                              });
    Frame other = ToFrame(ready_or_leave::Message{4, true});
    // Unlike the banker flag of the betting, where any non-zero byte counts, this one has to be
    // exactly 1.
    other[15] = 2;
    EXPECT_FALSE(ready_or_leave::Read(other).ready) << "only 1 is ready";
}

// A leaving name's first byte may be a 1 sent one above as 0: it is the name's even when it is 0, and the name
// goes on after it.
TEST(MessageCatalogueTest, ALeavingNamesFirstByteCountsEvenWhenItIs0) {
    Frame frame = ToFrame(player_left::Message{"xlice", true, false});
    // The zero replaces the x. A reader that stopped at the first zero would return an empty name
    // here.
    frame[16] = 0;
    EXPECT_EQ(player_left::Read(frame).account, (std::vector<std::uint8_t>{0, 'l', 'i', 'c', 'e'}));
    // It follows that an empty name does not round-trip: it comes back as a single zero byte, so
    // code that looks for an empty account has to expect that.
    EXPECT_EQ(player_left::Read(ToFrame(player_left::Message{})).account, (std::vector<std::uint8_t>{0}));
}

TEST(MessageCatalogueTest, TheSession) {
    // A name of sixteen letters ends at byte 31 and the key begins right behind it at 32, with no
    // zero between them.
    ExpectRoundTrips<login::Message>(
        login::Read, {
                         {"login", {"anna", "s3cret"}, Expected().At(3, {18}).Text(16, "anna").Text(32, "s3cret")},
                         {"a name that fills its field",
                          {"abcdefghijklmnop", "k"},
                          Expected().At(3, {18}).Text(16, "abcdefghijklmnop").Text(32, "k")},
                     });
    // The pair is a 16-bit value, low byte first at 260. The bytes of the login itself are zero
    // here because the message is written on an empty frame.
    ExpectRoundTrips<relogin::Message>(
        relogin::Read, {{"re-login",
                         {0x1234, 0x12345678},
                         Expected().At(3, {28}).At(260, {0x34, 0x12}).At(268, {0x78, 0x56, 0x34, 0x12})}});
    // An empty address leaves the text field zero, and the number at byte 11 is carried whatever
    // the answer is.
    ExpectRoundTrips<login_answer::Message>(
        login_answer::Read,
        {
            {"accepted",
             {login_answer::kAccepted, 20, "http://example.org/t"},
             Expected().At(3, {18}).At(11, {20}).At(15, {1}).Text(16, "http://example.org/t")},
            {"not started", {login_answer::kNotStarted, 10, ""}, Expected().At(3, {18}).At(11, {10}).At(15, {2})},
        });
    ExpectRoundTrips<reconnect_answer::Message>(reconnect_answer::Read,
                                                {
                                                    {"accepted", {true}, Expected().At(3, {29}).At(15, {1})},
                                                    {"refused", {false}, Expected().At(3, {29})},
                                                });
    ExpectRoundTrips<keep_alive::Message>(keep_alive::Read, {{"keep-alive", {8}, Expected().At(3, {24}).At(6, {8})}});
    // The last two bytes are a GBK pair, written and read back as raw bytes; turning them into
    // characters is not the catalogue's work.
    ExpectRoundTrips<server_notice::Message>(
        server_notice::Read,
        {{"notice", {Gbk("at 22:00\xA3\xAC")}, Expected().At(3, {22}).Text(16, "at 22:00\xA3\xAC")}});
}

// The writer keeps the notice's characters inside its field; a lead byte in the field's last byte, from a frame
// written elsewhere, takes its trail from the first byte after the field.
TEST(MessageCatalogueTest, ANoticesLastLeadByteTakesItsTrailFromPastTheField) {
    // With 199 letters from byte 16, the lead lands on 215, the field's last byte, and the trail
    // on 216.
    std::vector<std::uint8_t> text(199, 'a');
    text.push_back(0xC9);
    text.push_back(0xBD);
    // The writer drops the pair as a whole, so not even its lead byte is left behind.
    EXPECT_EQ(ToFrame(server_notice::Message{text})[215], 0) << "written, the pair does not fit";
    Frame frame = ToFrame(server_notice::Message{});
    // The bytes are placed by hand because the writer would never produce this frame.
    for (std::size_t i = 0; i < text.size(); ++i) frame[16 + i] = text[i];
    // A byte behind the trail shows that the reader borrows exactly one byte and no more.
    frame[217] = 'z';
    EXPECT_EQ(server_notice::Read(frame).text, text);
}

TEST(MessageCatalogueTest, ALongLoginNameRunsOnUnderTheKeyAndARetypedLoginKeepsBoth) {
    Frame frame{};
    // The name's eighteen letters take bytes 16 to 33. The key is written after it from 32, so k
    // replaces Q while R stays. Reading splits at the field border: sixteen letters of name, then
    // "kR" as the key.
    login::Write(frame, {"ABCDEFGHIJKLMNOPQR", "k"});
    EXPECT_EQ(frame[31], 'P');
    EXPECT_EQ(frame[32], 'k');
    EXPECT_EQ(frame[33], 'R');
    EXPECT_TRUE(login::Read(frame) == (login::Message{"ABCDEFGHIJKLMNOP", "kR"}));

    Frame longest{};
    // A key from byte 32 that reaches the frame's last byte, 271, is 240 long. Reading gives 228
    // of them, bytes 32 to 259, because the pair of a re-login lies at 260.
    login::Write(longest, {"a", std::string(login::kLongestKey, 'K')});
    EXPECT_EQ(longest[271], 'K');
    EXPECT_EQ(login::Read(longest).key, std::string(228, 'K')) << "the key is read up to the kept pair";

    // Writing the re-login onto the same frame changes the type, the pair and the tag and leaves
    // the rest, which is why this frame must not be cleared first. The login reader still gets
    // name and key although the type is now 28.
    relogin::Write(frame, {0xBEEF, 7});
    EXPECT_EQ(frame[3], 28);
    EXPECT_TRUE(login::Read(frame) == (login::Message{"ABCDEFGHIJKLMNOP", "kR"}));
}

TEST(MessageCatalogueTest, TheChatLine) {
    // Bytes 9 to 11 hold three single values in the message's order. All three are 0 for a typed
    // line to everybody, so nothing is listed for them.
    ExpectRoundTrips<chat_line::Message>(
        chat_line::Read, {
                             {"a phrase to one seat",
                              {4, 2, 3, 8, Gbk("hi \xC5\xA3")},
                              Expected().At(3, {19}).At(6, {4}).At(9, {2, 3, 8}).Text(16, "hi \xC5\xA3")},
                             {"typed to everybody",
                              {1, chat_line::kTyped, 0, 0, Gbk("ok")},
                              Expected().At(3, {19}).At(6, {1}).Text(16, "ok")},
                         });
    // The text field ends 200 bytes on: a byte after it is not the line's.
    Frame frame = ToFrame(chat_line::Message{1, 0, 0, 0, std::vector<std::uint8_t>(200, 'x')});
    // The text fills bytes 16 to 215 without a zero, so only the field's length can end it.
    frame[216] = 'y';
    EXPECT_EQ(chat_line::Read(frame).text, std::vector<std::uint8_t>(200, 'x'));
}

}  // namespace
}  // namespace tandrel
