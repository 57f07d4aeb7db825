// Every message the server writes, read back twice: as the client reads it (the catalogue's reader, then the
// client's decoders), and byte by byte at the offsets of the message catalogue.
#include "tableserver/frames_out.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "cards.h"
#include "rules/level_titles.h"
#include "state/table_state.h"
#include "table/seating.h"
#include "text/gbk.h"
#include "wire/bet_messages.h"
#include "wire/chat_message.h"
#include "wire/frame_fields.h"
#include "wire/hand_messages.h"
#include "wire/seat_info_message.h"

namespace tandrel::tableserver {
namespace {

// Holds the decoders the tests share. A frame goes through the catalogue's Read and then one of
// these, so that a mistake in the writer is not hidden by a matching one in a test helper.
class FramesOutTest : public ::testing::Test {
protected:
    // For fields that mix single-byte and two-byte characters; needs the codec, unlike Bytes
    // below, which is static.
    std::u16string Mixed(std::span<const std::uint8_t> bytes) {
        std::u16string text;
        DecodeMixedGbk(gbk, bytes, text);
        return text;
    }
    static std::u16string Bytes(std::span<const std::uint8_t> bytes) {
        std::u16string text;
        DecodeByteText(bytes, text);
        return text;
    }
    // Only the named bytes may be set (and the pair at 260-261, which the mailer stamps, must not be).
    static void ExpectOnly(const Frame& f, std::initializer_list<std::pair<std::size_t, std::size_t>> ranges) {
        // Both ends of a range are included. A named byte may still be 0, so the tests check its
        // value separately; this loop catches values that land where no field is expected.
        for (std::size_t i = 0; i < kFrameSize; ++i) {
            bool named = false;
            for (const auto& [from, to] : ranges) named = named || (i >= from && i <= to);
            if (!named) {
                EXPECT_EQ(f[i], 0) << "byte " << i;
            }
        }
    }

    GbkCodec gbk;
};

// The answer code sits in byte 15: 1 accepted, 0 refused, 2 not started. The number passed in
// second place goes to byte 11.
TEST_F(FramesOutTest, LoginAndReconnectAnswers) {
    const Frame accepted = LoginAnswerFrame(login_answer::kAccepted, 20, "http://example.org/t");
    EXPECT_EQ(accepted[3], 18);
    EXPECT_EQ(accepted[15], 1);
    EXPECT_EQ(accepted[11], 20);
    EXPECT_EQ(Bytes(login_answer::Read(accepted).webPage), u"http://example.org/t");
    // The web page has the 100 bytes from 16 to 115.
    ExpectOnly(accepted, {{3, 3}, {11, 11}, {15, 15}, {16, 115}});
    EXPECT_EQ(LoginAnswerFrame(login_answer::kRefused, 20, {})[15], 0);
    EXPECT_EQ(LoginAnswerFrame(login_answer::kNotStarted, 20, {})[15], 2);

    const Frame yes = ReconnectAnswerFrame(true);
    EXPECT_EQ(yes[3], 29);
    EXPECT_EQ(yes[15], 1);
    ExpectOnly(yes, {{3, 3}, {15, 15}});
    EXPECT_EQ(ReconnectAnswerFrame(false)[15], 0);
}

// Fills the profile, writes it and lets the client's own FillProfile read it back. The counts all
// differ, so two swapped fields would not pass unnoticed.
TEST_F(FramesOutTest, SeatInfoCarriesTheWholeProfileAsTheClientParsesIt) {
    Profile p;
    p.account = "bot-liyao";
    p.nickName = u"李逍遥";
    p.avatarCode = "w7";
    p.gender = 0;
    p.location = u"成都";
    p.title = u"牛牛高手";
    p.coins = 61234;
    p.score = 77;
    p.credit = 99;
    p.logins = 12;
    p.disconnects = 3;
    p.wins = 40;
    p.losses = 41;
    p.voiceTagA = "01";
    p.voiceTagB = "00";
    // The three last arguments end up far apart: 2 in byte 6, 8 in byte 226 and the flag in byte
    // 208.
    const Frame f = SeatInfoFrame(gbk, p, 2, 8, true);

    PlayerInfo parsed;
    FillProfile(gbk, parsed, seat_info::Read(f));
    EXPECT_EQ(parsed.NickName, u"李逍遥");
    EXPECT_EQ(parsed.AvatarCode, u"w7");
    EXPECT_EQ(parsed.Gender, 0);
    EXPECT_EQ(parsed.Location, u"成都");
    EXPECT_EQ(parsed.Coins, 61234);
    EXPECT_EQ(parsed.Score, 77);
    EXPECT_EQ(parsed.Credit, 99);
    EXPECT_EQ(parsed.LevelTitle, LevelTitle(LevelOfCoins(61234)));
    // The line above compares with the rules' own functions; this fixed text also catches a change
    // in those functions themselves.
    EXPECT_EQ(parsed.LevelTitle, u"第十三级");
    EXPECT_EQ(parsed.Logins, 12);
    EXPECT_EQ(parsed.Disconnects, 3);
    EXPECT_EQ(parsed.Wins, 40);
    EXPECT_EQ(parsed.Losses, 41);
    EXPECT_EQ(parsed.Title, u"牛牛高手");
    EXPECT_EQ(parsed.VoiceTagA, u"01");
    EXPECT_EQ(parsed.VoiceTagB, u"00");
    EXPECT_EQ(AvatarIndex(parsed.AvatarCode, 0), 16);

    EXPECT_EQ(f[3], 20);
    EXPECT_EQ(f[6], 2);
    EXPECT_EQ(f[226], 8);
    EXPECT_EQ(f[208], 1);
    EXPECT_EQ(f[64], 0);
    EXPECT_EQ(Bytes(seat_info::Read(f).account), u"bot-liyao");
    EXPECT_EQ(GetLE64(f, 96), 61234u);
    // 61234 is 239 * 256 + 50, so the low byte 50 comes first and 239 follows.
    EXPECT_EQ(f[96], 61234 % 256);
    EXPECT_EQ(f[97], 61234 / 256);
    EXPECT_EQ(GetLE32(f, 152), 12u);
    EXPECT_EQ(std::string(f.begin() + 48, f.begin() + 50), "w7");
    EXPECT_EQ(std::string(f.begin() + 210, f.begin() + 212), "01");
    EXPECT_EQ(SeatInfoFrame(gbk, p, 2, 8, false)[208], 0);
}

// Every text here is too long for its field, fills it exactly or does not suit it. The 17 two-byte
// characters of the nickname need 34 bytes, so 16 of them fill the 32 and the rest is dropped.
TEST_F(FramesOutTest, SeatInfoTextsStayInTheirFieldsAndNeverSplitACharacter) {
    Profile p;
    p.account = "abcdefghijklmnop";
    p.nickName = std::u16string(17, u'牛') + u"x";  // 35 bytes for a 32-byte field
    p.location = u"乌鲁木齐市";                     // five characters for four places
    p.title = u"A牛";                               // an ASCII character has no place in a paired field
    const Frame f = SeatInfoFrame(gbk, p, 1, 1, false);
    PlayerInfo parsed;
    FillProfile(gbk, parsed, seat_info::Read(f));
    EXPECT_EQ(parsed.NickName, std::u16string(16, u'牛'));
    EXPECT_EQ(parsed.Location, u"乌鲁木齐");
    EXPECT_EQ(parsed.Title, u"牛");
    // Sixteen characters fill the account field to its end, so the reader has to stop at the
    // field's width without meeting a zero.
    EXPECT_EQ(Bytes(seat_info::Read(f).account), u"abcdefghijklmnop");
    EXPECT_EQ(f[184 + 2], 0);
}

TEST_F(FramesOutTest, ReadyLeftAndOutOfCoins) {
    const Frame ready = PlayerReadyFrame("anna");
    EXPECT_EQ(ready[3], 23);
    EXPECT_EQ(ready[15], 1);
    EXPECT_EQ(Bytes(player_ready::Read(ready).account), u"anna");
    ExpectOnly(ready, {{3, 3}, {15, 15}, {16, 31}});

    const Frame left = PlayerLeftFrame("bot-sunxm");
    EXPECT_EQ(left[3], 21);
    EXPECT_EQ(left[8], 0) << "the name is sent as it is, not one above";
    EXPECT_EQ(left[11], 1) << "ten seconds to continue";
    EXPECT_EQ(Bytes(player_left::Read(left).account), u"bot-sunxm");
    ExpectOnly(left, {{3, 3}, {11, 11}, {16, 31}});

    // 0x05 is 1 + 4: the seat bits of two players can go out in one frame.
    const Frame broke = OutOfCoinsFrame(0x05);
    EXPECT_EQ(broke[3], 16);
    EXPECT_EQ(broke[15], 3);
    EXPECT_EQ(broke[6], 0x05);
    ExpectOnly(broke, {{3, 3}, {6, 6}, {15, 15}});
}

// Both frames keep their text in the 200 bytes from 16 to 215, and both texts mix ASCII with
// Chinese characters.
TEST_F(FramesOutTest, NoticeAndChatTextsAreMixedGbk) {
    const auto notice = gbk.TextToGbk(u"服务器维护 at 22:00，稍后再来");
    const Frame n = ServerNoticeFrame(notice);
    EXPECT_EQ(n[3], 22);
    EXPECT_EQ(Mixed(server_notice::Read(n).text), u"服务器维护 at 22:00，稍后再来");
    ExpectOnly(n, {{3, 3}, {16, 215}});

    const auto line = gbk.TextToGbk(u"孙小美说道： 大家好，很高兴认识各位！");
    const Frame c = ChatLineFrame(4, 1, 1, 0, line);
    EXPECT_EQ(c[3], 19);
    EXPECT_EQ(c[6], 4);
    EXPECT_EQ(c[9], 1);
    EXPECT_EQ(c[10], 1);
    EXPECT_EQ(c[11], 0);
    EXPECT_EQ(Mixed(chat_line::Read(c).text), u"孙小美说道： 大家好，很高兴认识各位！");
    // Byte 11 is left out of the ranges because its argument was 0; the next three bytes after it
    // are checked for 0 in the same way.
    ExpectOnly(c, {{3, 3}, {6, 6}, {9, 10}, {16, 215}});

    // 150 two-byte characters: 100 fit the 200 bytes of the field.
    const Frame longest = ServerNoticeFrame(gbk.TextToGbk(std::u16string(150, u'好')));
    EXPECT_EQ(Mixed(server_notice::Read(longest).text), std::u16string(100, u'好'));
    // Byte 216 is the first one after the field, so text running over its end would show here.
    EXPECT_EQ(longest[216], 0);
}

// Goes through a round in the order of play: banker call, bets, deal, shown hand. The numbers are
// picked so that single bytes can be checked by hand.
TEST_F(FramesOutTest, RoundMessages) {
    const Frame ask = BankerCallFrame(4, banker_call::kAsk, 0x12345678);
    EXPECT_EQ(ask[3], 3);
    EXPECT_EQ(ask[6], 4);
    EXPECT_EQ(ask[11], 0);
    EXPECT_EQ(banker_call::Read(ask).roundTag, 0x12345678u);
    // The low byte of 0x12345678 comes first.
    EXPECT_EQ(ask[268], 0x78);
    ExpectOnly(ask, {{3, 3}, {6, 6}, {268, 271}});
    EXPECT_EQ(BankerCallFrame(8, banker_call::kName, 1)[11], 1);

    const Frame open = BettingOpenFrame(1500, 100, false);
    EXPECT_EQ(open[3], 2);
    EXPECT_EQ(ClampedTo32(betting_open::Read(open).maxBet), 1500);
    EXPECT_EQ(ClampedTo32(betting_open::Read(open).minBet), 100);
    // 1500 is 5 * 256 + 220, low byte first. The upper limit takes the eight bytes from 16 and the
    // lower limit the eight from 24.
    EXPECT_EQ(open[16], 220);
    EXPECT_EQ(open[17], 5);
    EXPECT_EQ(open[11], 0);
    ExpectOnly(open, {{3, 3}, {16, 31}});
    EXPECT_NE(BettingOpenFrame(100, 100, true)[11], 0);

    const Frame placed = BetPlacedFrame(2, 1500);
    EXPECT_EQ(placed[3], 5);
    EXPECT_EQ(placed[6], 2);
    // A placed bet travels as the bits of a double in bytes 36 to 43, unlike the limits above,
    // which are integers. Reading it as an integer would give a huge number.
    EXPECT_EQ(AsDouble(bet::Read(placed).amount), 1500);
    ExpectOnly(placed, {{3, 3}, {6, 6}, {36, 43}});

    // Ids run from 50 to 54 in the order given; the 7 and the joker take the default suit,
    // diamonds.
    const HandCodes cards = Hand({K, C}, {10, H}, {7}, {6, C}, {R}, 50);
    const Frame deal = DealHandFrame(cards);
    EXPECT_EQ(deal[3], 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(static_cast<std::int32_t>(deal_hand::Read(deal).cards[i]), cards[i]);
    // The first card is the king of clubs: suit 2 in byte 16, rank 13 in byte 17, id 50 in byte
    // 19.
    EXPECT_EQ(deal[16], 2);
    EXPECT_EQ(deal[17], 13);
    EXPECT_EQ(deal[19], 50);
    ExpectOnly(deal, {{3, 3}, {16, 35}});

    const JudgedHand judged = JudgeHand(cards);
    const Frame shown = HandShownFrame(8, judged);
    EXPECT_EQ(shown[3], 7);
    EXPECT_EQ(shown[6], 8);
    EXPECT_EQ(shown[11], judged.type);
    // The frame carries the cards in the order the judge arranged them, not as they were dealt, so
    // it is compared with `judged.shown`.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(static_cast<std::int32_t>(hand_shown::Read(shown).cards[i]), judged.shown[i]);
    ExpectOnly(shown, {{3, 3}, {6, 6}, {11, 11}, {16, 35}});

    const Frame alive = KeepAliveAnswerFrame(4);
    EXPECT_EQ(alive[3], 24);
    EXPECT_EQ(alive[6], 4);
    ExpectOnly(alive, {{3, 3}, {6, 6}});
}

// Pins a layout in which fields overlap. The seat bits fill bytes 16 to 19, then come four entries
// of 17 bytes: the outcome, eight bytes of amount and eight of extra amount. The level bytes lie
// 23 apart instead, at 38, 61, 84 and 107, so the first three fall inside other entries.
TEST_F(FramesOutTest, RoundResultEntriesAndTheLevelBytesTheClientReads) {
    const std::array<ResultEntry, kSeats> entries{{
        {1, kOutcomeLost, 300, 3, 3},
        {2, kOutcomeWon, 1800, 9, 9},
        {4, kOutcomeEven, 0, 12, 11},
        {8, kOutcomeLost, 1500, 40, 40},
    }};
    const Frame f = RoundResultFrame(entries);
    EXPECT_EQ(f[3], 9);
    EXPECT_EQ(f[15], 1) << "金币";
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(f[16 + i], entries[i].seatBit);
        // Entry i starts at 20 + 17 * i, so the outcomes are at 20, 37, 54 and 71, and each amount
        // begins one byte later.
        EXPECT_EQ(f[20 + 17 * i], entries[i].outcome);
    }
    EXPECT_EQ(GetLE64(f, 21), 300u);
    EXPECT_EQ(GetLE64(f, 38), 1800u);
    EXPECT_EQ(GetLE64(f, 55), 0u);
    EXPECT_EQ(GetLE64(f, 72), 1500u);
    // The extra amounts of the first three entries stay 0. The last one starts at 80 and takes in
    // byte 84, which holds a level, so it is not compared with 0 here.
    EXPECT_EQ(GetLE64(f, 29), 0u);
    EXPECT_EQ(GetLE64(f, 46), 0u);
    EXPECT_EQ(GetLE64(f, 63), 0u);
    // Entry 2's level is a high byte of entry 3's extra amount; entry 3's lies past the entries.
    EXPECT_EQ(f[84], 12);
    EXPECT_EQ(f[107], 40);
    // Entry 0's level byte is the low byte of entry 1's amount: 1800 % 256 = 8, a level the client would show.
    EXPECT_EQ(f[38], 8);
    // Entry 1's level would belong here, but bytes 55 to 62 are entry 2's amount. That amount
    // wins, so the 9 is not sent.
    EXPECT_EQ(f[61], 0);
    // LevelReadAt must give what the client will find at the level's place, the 8 from the amount,
    // and not the 3 in the entry.
    EXPECT_EQ(LevelReadAt(entries, 0), 8);
}

}  // namespace
}  // namespace tandrel::tableserver
