/*
 * Pins down how round records become text: how one field is escaped, how two rounds come out as a
 * whole CSV file, compared byte for byte, and how cards, hand values and the own result are
 * worded. Rounds and seats are filled in by hand, so no file is read or written.
 */
#include "records/history_csv.h"

#include <gtest/gtest.h>

#include "records/history_texts.h"

namespace tandrel {
namespace {

struct FieldCase {
    const char* in;
    bool text;
    const char* out;
};

// Text starting with =, +, -, @, tab or carriage return gets an apostrophe in front, so that a
// spreadsheet does not run it; a number such as -300 keeps its bare minus. Quotes are added only
// around a comma, quote or line break.
TEST(HistoryCsv, FieldsAreQuotedOnlyWhereTheyMustBeAndFormulasAreDisarmed) {
    const FieldCase cases[] = {
        {"plain", true, "plain"},
        {"", true, ""},
        {"a,b", true, "\"a,b\""},
        {"say \"hi\"", true, "\"say \"\"hi\"\"\""},
        {"\"", true, "\"\"\"\""},
        {"two\nlines", true, "\"two\nlines\""},
        {"cr\rhere", true, "\"cr\rhere\""},
        {"自己", true, "自己"},
        {"=HYPERLINK(\"x\")", true, "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+1", true, "'+1"},
        {"-SUM(A1)", true, "'-SUM(A1)"},
        {"@cmd", true, "'@cmd"},
        {"\tx", true, "'\tx"},
        {"\rx", true, "\"'\rx\""},
        {"-300", false, "-300"},
        {"mid=dle", true, "mid=dle"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(CsvField(c.in, c.text), c.out);
    }
}

TEST(HistoryCsv, EachRoundIsOneLineUnderTheHeaderWhateverItsNamesHold) {
    HistoryRound round;
    round.LocalTime = "2027-01-04 12:00:00";
    round.Server = u"127.0.0.1";
    round.Port = 8001;
    round.Location = u"Room \"1\"";
    const char16_t* names[kHistorySeats] = {u"自己", u"左,边", u"line\nbreak", u"=1+1"};
    for (int p = 0; p < kHistorySeats; ++p) round.Seats[static_cast<std::size_t>(p)].NickName = names[p];
    round.Seats[2].Banker = true;
    // The second byte is the rank and the low bits the suit: 0x0C04 is rank 12 with suit bit 4,
    // ♥Q.
    round.Seats[0].Cards = {0x0101, 0x0201, 0x0C04, 0x0D08, 0x1101};
    round.Seats[0].HandValue = 10;
    round.Seats[0].Bet = 20;
    round.Seats[0].Outcome = HistoryOutcome::Lost;
    round.Seats[0].Net = -60;
    round.CoinsAfter = 940.5;
    // A copy, so that only the unseen hand differs and only the cards and hand value columns turn
    // empty.
    HistoryRound second = round;
    second.Seats[0].Cards = {};
    second.Seats[0].HandValue = kHandValueUnseen;

    const std::string csv = HistoryCsv({&round, &second});
    const std::string header =
        "\xEF\xBB\xBF时间,服务器,端口,位置,庄家,手牌,牌型,下注,输赢,得失,金币,玩家一,玩家二,玩家三,玩家四\r\n";
    // Seat 2 is the banker, so its name appears twice. Its bare line feed stays inside the quotes;
    // only CRLF ends a record.
    const std::string first =
        "2027-01-04 12:00:00,127.0.0.1,8001,\"Room \"\"1\"\"\",\"line\nbreak\","
        "♦A ♦2 ♥Q ♠K 大王,牛牛,20,输,-60,940.5,自己,\"左,边\",\"line\nbreak\",'=1+1\r\n";
    const std::string other =
        "2027-01-04 12:00:00,127.0.0.1,8001,\"Room \"\"1\"\"\",\"line\nbreak\",,,20,输,-60,940.5,"
        "自己,\"左,边\",\"line\nbreak\",'=1+1\r\n";
    EXPECT_EQ(csv, header + first + other);
}

TEST(HistoryTexts, HandValuesAndCardsReadAsThePlayerNamesThem) {
    EXPECT_EQ(HandValueName(0), u"无牛");
    EXPECT_EQ(HandValueName(7), u"牛七");
    EXPECT_EQ(HandValueName(13), u"炸弹");
    EXPECT_EQ(HandValueName(kHandValueUnseen), u"");
    EXPECT_EQ(HandValueName(14), u"");
    // Rank 0 has no name and reads as a question mark after its suit.
    EXPECT_EQ(CardsText({0x1001, 0x0A02, 0x0B04, 0x0D08, 0x0001}), u"小王 ♣10 ♥J ♠K ♦?");
}

TEST(HistoryTexts, TheOwnResultCarriesItsSignAndTheBankersMark) {
    const struct {
        HistoryOutcome outcome;
        double net;
        bool banker;
        std::u16string text;
    } cases[] = {
        {HistoryOutcome::Won, 200, false, u"赢 +200"},
        {HistoryOutcome::Lost, -60, true, u"输 -60（庄）"},
        {HistoryOutcome::Even, 0, false, u"和 0"},
        {HistoryOutcome::Won, 0.5, false, u"赢 +0.5"},
    };
    for (const auto& c : cases) {
        HistorySeat own;
        own.Outcome = c.outcome;
        own.Net = c.net;
        own.Banker = c.banker;
        EXPECT_EQ(OwnResultText(own), c.text) << c.net;
    }
}

}  // namespace
}  // namespace tandrel
