// The development lobby's command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby_options.h"

namespace tandrel::lobby {
namespace {

// Gives every option a value that can be told from the others, so that a value stored in the wrong
// field shows up.
TEST(LobbyOptions, ReadsEveryOption) {
    LobbyOptions options;
    std::string error;
    ASSERT_TRUE(ParseLobbyOptions({"--server",
                                   "10.0.0.5:8001",
                                   "--name",
                                   "bo",
                                   "--key",
                                   "kk",
                                   "--location",
                                   "Room 2",
                                   "--proxy",
                                   "127.0.0.1:1080",
                                   "--proxy-user",
                                   "u",
                                   "--proxy-password",
                                   "p",
                                   "--seed",
                                   "7",
                                   "--client",
                                   "/x/tandrel",
                                   "--tableserver",
                                   "/x/ts",
                                   "--page",
                                   "127.0.0.1:8000/r.html"},
                                  options, error))
        << error;
    // ASSERT guards the dereferences below: `server` is empty unless the option was given, and so
    // is `proxy`.
    ASSERT_TRUE(options.server);
    EXPECT_EQ(options.server->host, "10.0.0.5");
    EXPECT_EQ(options.server->port, 8001);
    EXPECT_EQ(options.name, "bo");
    EXPECT_EQ(options.key, "kk");
    EXPECT_EQ(options.location, "Room 2");
    ASSERT_TRUE(options.proxy);
    EXPECT_EQ(options.proxy->port, 1080);
    EXPECT_EQ(options.proxyUser, "u");
    EXPECT_EQ(options.proxyPassword, "p");
    // The seed is compared as a number, so the text "7" must have been converted.
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.clientPath, "/x/tandrel");
    EXPECT_EQ(options.tableServerPath, "/x/ts");
    EXPECT_EQ(options.page, "127.0.0.1:8000/r.html");
}

// The address cases cover a missing value, a missing port, a port out of range at both ends and an
// empty host. 40000 would fit in sixteen bits and is refused all the same, so the accepted range
// is narrower than TCP's. "h:1x" shows that a port must be a number to its last character, not
// just begin with one.
TEST(LobbyOptions, RefusesBadCommandLines) {
    const std::vector<std::vector<std::string>> cases = {
        {"--server"},
        {"--server", "10.0.0.5"},
        {"--server", "10.0.0.5:40000"},
        {"--server", "10.0.0.5:0"},
        {"--server", ":8001"},
        {"--seed", "x"},
        {"--colour", "red"},
        {"stray"},
        {"--proxy", "h:1x"},
    };
    for (const auto& arguments : cases) {
        LobbyOptions options;
        std::string error;
        // `front()` needs a case with at least one argument; an empty command line is valid and
        // has its own test below.
        EXPECT_FALSE(ParseLobbyOptions(arguments, options, error)) << arguments.front();
        EXPECT_FALSE(error.empty());
    }
}

// An empty `server` is how the options say that no other server was named; an empty `proxy` means
// a direct connection.
TEST(LobbyOptions, WithoutArgumentsTheLobbyStartsItsOwnServer) {
    LobbyOptions options;
    std::string error;
    ASSERT_TRUE(ParseLobbyOptions({}, options, error));
    EXPECT_FALSE(options.server);
    EXPECT_FALSE(options.proxy);
}

// Both flags are reported side by side, and neither makes the parse fail, so the caller decides
// what to do when both are set. An option that takes a value takes the next argument whatever it
// looks like: in {"--name", "--help"} the second word is used up as the name and `help` stays
// false.
TEST(LobbyOptions, HelpAndVersionAreAskedForAnywhereOnTheLine) {
    const struct {
        std::vector<std::string> arguments;
        bool help;
        bool version;
    } cases[] = {
        {{"--help"}, true, false},
        {{"-h"}, true, false},
        {{"--version"}, false, true},
        {{"--name", "bo", "--version"}, false, true},
        {{"--version", "--help"}, true, true},
        {{"--name", "--help"}, false, false},  // the name of a player called --help
    };
    for (const auto& c : cases) {
        LobbyOptions options;
        std::string error;
        ASSERT_TRUE(ParseLobbyOptions(c.arguments, options, error)) << error;
        EXPECT_EQ(options.help, c.help) << c.arguments.back();
        EXPECT_EQ(options.version, c.version) << c.arguments.back();
    }
}

// An empty key is accepted only while the lobby has its own server. With --server the key must be
// given as well, so the third row fails and the fourth, which adds --watch-key, passes. The name
// falls back to "watcher" when none is given.
TEST(LobbyOptions, WatchingTakesItsKeyFromTheLobbyOrFromTheCommandLineAtAnotherServer) {
    const struct {
        std::vector<std::string> arguments;
        bool accepted;
        std::string name;
        std::string key;
    } cases[] = {
        {{"--watch"}, true, "watcher", ""},
        {{"--watch", "--watch-name", "wendy"}, true, "wendy", ""},
        {{"--watch", "--server", "10.0.0.5:8001"}, false, "", ""},
        {{"--watch", "--server", "10.0.0.5:8001", "--watch-key", "w"}, true, "watcher", "w"},
        {{"--watch-key"}, false, "", ""},
    };
    for (const auto& c : cases) {
        LobbyOptions options;
        std::string error;
        EXPECT_EQ(ParseLobbyOptions(c.arguments, options, error), c.accepted) << c.arguments.back() << ": " << error;
        // Refused rows leave name and key blank in the table; what the parser put into `options`
        // before it failed is not compared.
        if (c.accepted) {
            EXPECT_TRUE(options.watch);
            EXPECT_EQ(options.watchName, c.name);
            EXPECT_EQ(options.watchKey, c.key);
        }
    }
}

}  // namespace
}  // namespace tandrel::lobby
