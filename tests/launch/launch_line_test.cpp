/*
 * Checks how the text of a launch line becomes LaunchParameters, from single numbers up to whole
 * lines. The number tests call the conversions directly, with tables of text and expected value;
 * the ParseTest cases pass `$`-terminated lines through Parse, which writes into the fixture's one
 * `params`, and then look at the result code and the stored fields. The lines that must be refused
 * come from InvalidCases in the launch fixture.
 */
#include "launch/launch_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "launch_fixture.h"

namespace tandrel {
namespace {

// `value` is empty for two reasons that `number` tells apart: the text is no number at all, or it
// is one that does not fit sixteen bits, such as 32768.
struct NumberCase {
    std::u16string_view text;
    bool number;
    std::optional<std::int16_t> value;
};

TEST(LaunchNumberTest, ConvertsToSixteenBitsRoundingHalvesToEven) {
    // The range applies to the rounded value. 32767.4 becomes 32767 and fits; 32767.5 lies halfway
    // and goes to the even 32768, which does not; -32768.5 goes to the even -32768, which does.
    const NumberCase cases[] = {
        {u"8001", true, 8001},
        {u"  8001  ", true, 8001},
        {u"+12", true, 12},
        {u"-32768", true, -32768},
        {u"32767", true, 32767},
        {u"00032767", true, 32767},
        {u"2.5", true, 2},
        {u"3.5", true, 4},
        {u"2.51", true, 3},
        {u"-2.5", true, -2},
        {u"-3.5", true, -4},
        {u"0.4999", true, 0},
        {u".5", true, 0},
        {u"7.", true, 7},
        {u"32767.4", true, 32767},
        {u"-32768.5", true, -32768},
        {u"32767.5", true, std::nullopt},
        {u"32768", true, std::nullopt},
        {u"-32769", true, std::nullopt},
        {u"123456789012", true, std::nullopt},
        {u"", false, std::nullopt},
        {u"   ", false, std::nullopt},
        {u"80a1", false, std::nullopt},
        {u"1e3", false, std::nullopt},
        {u"&H10", false, std::nullopt},
        {u"1,000", false, std::nullopt},
        {u"1 2", false, std::nullopt},
        {u"+", false, std::nullopt},
        {u".", false, std::nullopt},
        {u"--1", false, std::nullopt},
        {u"1.2.3", false, std::nullopt},
        {u"\t5", false, std::nullopt},
        {u"８", false, std::nullopt},
    };
    for (const auto& c : cases) {
        // Cuts each character to one byte, which is enough for a failure message; the checks
        // themselves use the full text.
        const std::string shown(c.text.begin(), c.text.end());
        EXPECT_EQ(IsLaunchNumber(c.text), c.number) << shown;
        EXPECT_EQ(LaunchNumberToInt16(c.text), c.value) << shown;
    }
}

TEST(LaunchNumberTest, LeadingValueReadsLikeVal) {
    // Unlike a launch number, the text may go on after its number: "1abc" counts as 1 and "1.0.1"
    // as 1.0. The whole value must be one, so "1.5" and "10" fail, and so does "1 0", where the
    // blank is skipped and 10 is read.
    const std::pair<std::u16string_view, bool> cases[] = {
        {u"1", true},   {u"0", false},   {u"", false},     {u"1abc", true},  {u" 1", true},
        {u"01", true},  {u"1.0", true},  {u"1.5", false},  {u"+1", true},    {u"-1", false},
        {u"10", false}, {u"1 0", false}, {u"abc1", false}, {u"1.0.1", true}, {u"2", false},
    };
    for (const auto& [text, one] : cases) {
        EXPECT_EQ(LeadingValueIsOne(text), one) << std::string(text.begin(), text.end());
    }
}

class ParseTest : public ::testing::Test {
protected:
    GbkCodec gbk;
    LaunchParameters params;

    LaunchLineResult Parse(std::u16string_view line) { return ParseLaunchLine(line, gbk, params); }
};

TEST(LaunchNumberTest, APortMayBeWrittenUpTo65535AndKeepsItsSixteenBits) {
    struct Case {
        std::u16string_view text;
        std::optional<std::int16_t> port;
    };
    // Values above 32767 are stored as the signed number with the same sixteen bits: 40000 - 65536
    // = -25536. Rounding comes first, so 65534.5 becomes 65534 and then -2, while 65535.5 becomes
    // 65536 and is refused. Negative text is accepted down to -32768.
    const Case cases[] = {
        {u"8001", 8001},
        {u"32767", 32767},
        {u"32768", -32768},
        {u"40000", -25536},
        {u"65535", -1},
        {u"65534.5", -2},
        {u"-25536", -25536},
        {u"-32768", -32768},
        {u"65535.5", std::nullopt},
        {u"65536", std::nullopt},
        {u"-32769", std::nullopt},
        {u"x", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LaunchNumberToPort(c.text), c.port) << std::string(c.text.begin(), c.text.end());
    }
}

TEST_F(ParseTest, APortAbove32767IsTheSamePortAsItsNegativeForm) {
    ASSERT_EQ(Parse(Terminated({u"n", u"k", u"10.0.0.5", u"40000", u"R", u"5", u"10.0.0.6", u"65535", u"", u"", u"0",
                                u"Lobby", u"", u"", u""})),
              LaunchLineResult::Ok);
    EXPECT_EQ(params.ServerPort, -25536);
    // Casting back to unsigned gives the port as it was written: -25536 + 65536 = 40000.
    EXPECT_EQ(static_cast<std::uint16_t>(params.ServerPort), 40000);
    EXPECT_EQ(static_cast<std::uint16_t>(params.ProxyPort), 65535);
    // The proxy type keeps the sixteen-bit signed range.
    EXPECT_EQ(Parse(Terminated({u"n", u"k", u"h", u"1", u"R", u"40000"})), LaunchLineResult::Invalid);
}

TEST_F(ParseTest, StoresEveryFieldOfAFullLine) {
    // The blanks round the line must be dropped before it is split: leading ones would end up in
    // the name, and trailing ones would stand after the last `$`, where a spectator's number goes.
    // A sixteenth field does no harm.
    ASSERT_EQ(Parse(u"  " +
                    Terminated({u"name", u"key", u"10.0.0.5", u"8001", u"Room 1", u"5", u"192.168.1.9", u"1080.6",
                                u"user", u"secret", u"1", u"Lobby", u"Cap", u"x", u"y", u"sixteenth"}) +
                    u"  "),
              LaunchLineResult::Ok);
    EXPECT_EQ(params.PlayerName, u"name");
    EXPECT_EQ(params.SessionKey, u"key");
    EXPECT_EQ(params.ServerHost, u"10.0.0.5");
    EXPECT_EQ(params.ServerPort, 8001);
    EXPECT_EQ(params.TableLocation, u"Room 1");
    EXPECT_EQ(params.ProxyType, 5);
    EXPECT_EQ(params.ProxyHost, u"192.168.1.9");
    // The text is 1080.6: ports are rounded, not cut off.
    EXPECT_EQ(params.ProxyPort, 1081);
    EXPECT_EQ(params.ProxyUser, u"user");
    EXPECT_EQ(params.ProxyUserLength, 4);
    EXPECT_EQ(params.ProxyPassword, u"secret");
    EXPECT_EQ(params.ProxyPasswordLength, 6);
    EXPECT_TRUE(params.UseCustomCaption);
    EXPECT_EQ(params.LobbyTitle, u"Lobby");
    EXPECT_EQ(params.WindowCaption, u"Cap");
    EXPECT_FALSE(params.Spectator);
}

TEST_F(ParseTest, SpectatorLineHasFiveFieldsAndANumber) {
    // The text after the fifth `$` is what makes this a spectator line. It has to be a number, and
    // five fields is the exact count: InvalidCases holds a tail of "12x" and a line of six fields
    // with a number behind, both refused.
    ASSERT_EQ(Parse(Terminated({u"a", u"k", u"10.0.0.5", u"8001", u"Room 1"}) + u"12345"), LaunchLineResult::Ok);
    EXPECT_TRUE(params.Spectator);
    EXPECT_EQ(params.PlayerName, u"a");
    EXPECT_EQ(params.ServerPort, 8001);
    EXPECT_EQ(params.TableLocation, u"Room 1");
    EXPECT_EQ(params.ProxyType, 0);
    EXPECT_TRUE(params.LobbyTitle.empty());
    EXPECT_FALSE(params.UseCustomCaption);
}

TEST_F(ParseTest, MissingFieldsStayUnsetAndTextAfterTheLastDollarIsIgnored) {
    // Without a fifth `$` a spectator's tail is never looked at, and field 4 is read all the same.
    ASSERT_EQ(Parse(u"a$k$host$8001$tail"), LaunchLineResult::Ok);
    // Any text after the last `$` marks a spectator, even here, where only four fields are closed
    // and "tail" is no number. The next line differs just in having no tail, and is a player's.
    EXPECT_TRUE(params.Spectator);
    EXPECT_EQ(params.ServerPort, 8001);
    EXPECT_TRUE(params.TableLocation.empty());

    ASSERT_EQ(Parse(u"a$k$host$8001$"), LaunchLineResult::Ok);
    EXPECT_FALSE(params.Spectator);
    EXPECT_EQ(params.ProxyType, 0);
}

TEST_F(ParseTest, ParsingStartsFromEmptyParameters) {
    // Values that the short line below does not set, so they can only vanish if parsing clears the
    // parameters first.
    params.LobbyTitle = u"left over";
    params.UseCustomCaption = true;
    ASSERT_EQ(Parse(u"a$k$host$8001$"), LaunchLineResult::Ok);
    EXPECT_TRUE(params.LobbyTitle.empty());
    EXPECT_FALSE(params.UseCustomCaption);
}

TEST_F(ParseTest, BlankLineIsEmpty) {
    EXPECT_EQ(Parse(u""), LaunchLineResult::Empty);
    EXPECT_EQ(Parse(u"    "), LaunchLineResult::Empty);
}

TEST_F(ParseTest, LengthLimitsAreInclusive) {
    const std::u16string credential(255, u'c');
    const std::u16string name(256, u'n');
    const std::u16string key(240, u'k');
    // Each of the four texts has the greatest length allowed; InvalidCases holds the same fields
    // one character longer, which are refused.
    ASSERT_EQ(Parse(Terminated({name, key, u"h", u"1", u"l", u"5", u"p", u"2", credential, credential, u"0", u"Lobby",
                                u"Cap", u"", u""})),
              LaunchLineResult::Ok);
    EXPECT_EQ(params.ProxyUserLength, 255);
    EXPECT_EQ(params.ProxyPasswordLength, 255);
    EXPECT_EQ(params.PlayerName.size(), 256u);
    EXPECT_EQ(params.SessionKey.size(), 240u);
}

TEST_F(ParseTest, FailuresLeaveWhatWasReadBefore) {
    std::uint8_t bytes[2];
    // Makes sure of what two of the invalid lines rest on: one character takes two bytes in GBK
    // and the other has no GBK form. Were that not so, those lines would fail for another reason
    // or not at all.
    ASSERT_EQ(gbk.GbkBytesOf(u'张', bytes), 2);
    ASSERT_EQ(gbk.GbkBytesOf(u'\u0E01', bytes), 0);
    for (const auto& c : InvalidCases()) {
        EXPECT_EQ(Parse(c.line), LaunchLineResult::Invalid) << c.what;
        // Shows how far parsing got. Bad ports, proxy fields and spectator tails stop it before
        // field 12 is stored, while a bad name or key is refused only after that. A title from an
        // earlier case cannot linger, because each parse starts from empty parameters.
        EXPECT_EQ(params.LobbyTitle == u"Lobby", c.lobbyTitleRead) << c.what;
    }
}

}  // namespace
}  // namespace tandrel
