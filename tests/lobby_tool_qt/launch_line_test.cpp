// The launch line the development lobby builds must read back, field for field, through the client's own reader;
// values that could not travel in it are refused before the client is started.
#include "launch/launch_line.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "lobby_options.h"
#include "text/gbk.h"

namespace tandrel::lobby {
namespace {

// QString reads the std::string as UTF-8, so a Chinese location reaches ParseLaunchLine as the
// UTF-16 text it takes.
std::u16string U16(const std::string& text) { return QString::fromStdString(text).toStdU16String(); }

// A failed parse is recorded together with the line, but does not stop the test: gtest's ASSERT
// macros return without a value, so they cannot stand in a function that returns one. The caller
// then compares whatever the reader left in `params`.
LaunchParameters ReadBack(const std::string& line) {
    GbkCodec gbk;
    LaunchParameters params;
    EXPECT_EQ(ParseLaunchLine(U16(line), gbk, params), LaunchLineResult::Ok) << line;
    return params;
}

TEST(LobbyLaunchLine, DirectLineReadsBackThroughTheClientsReader) {
    LobbyOptions options;
    options.name = "ann";
    options.key = "k3y";
    // Chinese characters, a blank and a digit in one value: the location has to come back whole
    // from a reader that is given a GBK codec.
    options.location = "新手场 1号桌";
    std::string error;
    const auto line = BuildLaunchLine(options, Endpoint{"127.0.0.1", 23456}, error);
    // Has to be an ASSERT, because the line is dereferenced next; on failure the builder's own
    // reason is printed.
    ASSERT_TRUE(line) << error;
    const LaunchParameters params = ReadBack(*line);
    EXPECT_EQ(params.PlayerName, u"ann");
    EXPECT_EQ(params.SessionKey, u"k3y");
    EXPECT_EQ(params.ServerHost, u"127.0.0.1");
    EXPECT_EQ(params.ServerPort, 23456);
    EXPECT_EQ(params.TableLocation, u"新手场 1号桌");
    // With no proxy in the options the type reads back as 0; the proxy test below expects 5.
    EXPECT_EQ(params.ProxyType, 0);
    EXPECT_FALSE(params.Spectator);
    EXPECT_EQ(params.LobbyTitle, u"Wexo山庄");
    EXPECT_FALSE(params.UseCustomCaption);
}

// Name, key and location stay at their defaults, so those defaults must themselves be fit for a
// line.
TEST(LobbyLaunchLine, ProxyLineCarriesTypeFiveAndTheCredentials) {
    LobbyOptions options;
    options.proxy = Endpoint{"127.0.0.1", 1080};
    options.proxyUser = "sam";
    options.proxyPassword = "s3cret";
    std::string error;
    const auto line = BuildLaunchLine(options, Endpoint{"127.0.0.1", 23456}, error);
    ASSERT_TRUE(line) << error;
    const LaunchParameters params = ReadBack(*line);
    EXPECT_EQ(params.ProxyType, 5);
    EXPECT_EQ(params.ProxyHost, u"127.0.0.1");
    EXPECT_EQ(params.ProxyPort, 1080);
    EXPECT_EQ(params.ProxyUser, u"sam");
    // The length is a field of its own beside the text and has to agree with it: 3 for "sam" here,
    // 6 for "s3cret" below.
    EXPECT_EQ(params.ProxyUserLength, 3);
    EXPECT_EQ(params.ProxyPassword, u"s3cret");
    EXPECT_EQ(params.ProxyPasswordLength, 6);
}

// Each case departs from the defaults below in one field, the last one in two, so that a refusal
// can be put down to that value.
TEST(LobbyLaunchLine, RefusesValuesThatCannotTravel) {
    struct Case {
        const char* what;
        std::string name = "ann";
        std::string key = "k";
        std::string location = "Room";
        std::string host = "127.0.0.1";
        bool proxy = false;
    };
    // The 17 and 241 characters lie past the longest name and key that are accepted. In the last
    // case the host name is at fault and not the proxy, since the proxy test above builds its line
    // with the numeric address 127.0.0.1.
    const Case cases[] = {
        {.what = "dollar in the name", .name = "a$b"},
        {.what = "name of 17 characters", .name = std::string(17, 'n')},
        {.what = "non-ASCII name", .name = "张三"},
        {.what = "empty key", .key = ""},
        {.what = "key of 241 characters", .key = std::string(241, 'k')},
        {.what = "dollar in the location", .location = "Room $1"},
        {.what = "host name through a proxy", .host = "localhost", .proxy = true},
    };
    for (const Case& c : cases) {
        LobbyOptions options;
        options.name = c.name;
        options.key = c.key;
        options.location = c.location;
        // Without this the proxy stays unset, and the case asks for a direct line.
        if (c.proxy) options.proxy = Endpoint{"127.0.0.1", 1080};
        std::string error;
        EXPECT_FALSE(BuildLaunchLine(options, Endpoint{c.host, 23456}, error)) << c.what;
        // A refusal has to come with a reason; the text itself is left open.
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

// The watcher's name comes from `watchName` and its key from an argument of the call, not from
// `name` and `key`; host, port and location must match what a player's line for that table
// carries.
TEST(LobbyLaunchLine, TheWatchersLineIsASpectatorsForTheSameTable) {
    LobbyOptions options;
    options.watchName = "wendy";
    options.location = "新手场 1号桌";
    std::string error;
    const auto line = BuildWatchLaunchLine(options, Endpoint{"127.0.0.1", 23456}, "w4tch", error);
    ASSERT_TRUE(line) << error;
    const LaunchParameters params = ReadBack(*line);
    EXPECT_TRUE(params.Spectator);
    EXPECT_EQ(params.PlayerName, u"wendy");
    EXPECT_EQ(params.SessionKey, u"w4tch");
    EXPECT_EQ(params.ServerHost, u"127.0.0.1");
    EXPECT_EQ(params.ServerPort, 23456);
    EXPECT_EQ(params.TableLocation, u"新手场 1号桌");
}

// One value is spoilt in each row: the name is empty, holds a dollar or has 17 characters, the key
// is empty or holds a dollar, or the location holds a dollar.
TEST(LobbyLaunchLine, AWatcherLineRefusesWhatCannotTravelInIt) {
    const struct {
        std::string name;
        std::string key;
        std::string location;
    } cases[] = {{"", "k", "Room"}, {"w$", "k", "Room"}, {"w", "", "Room"}, {"w", "k$", "Room"},
                 {"w", "k", "Ro$om"}, {std::string(17, 'w'), "k", "Room"}};
    for (const auto& c : cases) {
        LobbyOptions options;
        options.watchName = c.name;
        options.location = c.location;
        std::string error;
        EXPECT_FALSE(BuildWatchLaunchLine(options, Endpoint{"127.0.0.1", 23456}, c.key, error)) << c.name << c.key;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace tandrel::lobby
