/*
 * Checks three text formats at the server's edges: the command line, the keys file and a line of
 * the frame log. The parser reports through its return value, an empty string for success and a
 * message otherwise, and fills the Options passed in. The cases therefore start from a fresh
 * Options, so no value carries over from an earlier parse.
 */
#include "tableserver/options.h"

#include <gtest/gtest.h>

#include "tableserver/frame_log.h"

namespace tandrel::tableserver {
namespace {

// Taking a vector lets the cases pass braced lists. The views own no text, so the strings behind
// them must outlive the call.
std::string Parse(std::vector<std::string_view> arguments, Options& options) {
    return ParseOptions(arguments, options);
}

TEST(OptionsTest, ReadsEveryOptionInBothSpellings) {
    Options o;
    ASSERT_EQ(Parse({"--listen", "127.0.0.1:8001", "--seed=42", "--log", "/tmp/f.log", "--keys", "k.txt",
                     "--watch-keys=w.txt", "--payouts=p.txt", "--notice", "维护", "--outage-seconds", "3", "--page",
                     "127.0.0.1:8000/rules.html"},
                    o),
              "");
    EXPECT_EQ(o.host, "127.0.0.1");
    EXPECT_EQ(o.port, 8001);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.logPath, "/tmp/f.log");
    EXPECT_EQ(o.keysPath, "k.txt");
    EXPECT_EQ(o.watchKeysPath, "w.txt");
    EXPECT_EQ(o.payoutsPath, "p.txt");
    EXPECT_EQ(o.notice, "维护");
    EXPECT_EQ(o.outageSeconds, 3);
    EXPECT_EQ(o.page, "127.0.0.1:8000/rules.html");

    // Port 0 is accepted here, and the seed and notice stay unset rather than becoming zero or
    // empty.
    Options defaults;
    ASSERT_EQ(Parse({"--listen=localhost:0"}, defaults), "");
    EXPECT_EQ(defaults.host, "localhost");
    EXPECT_EQ(defaults.port, 0);
    EXPECT_FALSE(defaults.seed.has_value());
    EXPECT_FALSE(defaults.notice.has_value());
    EXPECT_EQ(defaults.outageSeconds, 7);
    EXPECT_EQ(defaults.page, "");
}

TEST(OptionsTest, HelpAndVersionNeedNoListenAddress) {
    const struct {
        std::vector<std::string_view> arguments;
        bool help;
        bool version;
    } cases[] = {
        {{"--help"}, true, false},
        {{"--version"}, false, true},
        {{"--listen", "127.0.0.1:1", "--help"}, true, false},
        {{"--notice", "--help", "--listen", "127.0.0.1:1"}, false, false},  // a notice that reads --help
    };
    for (const auto& c : cases) {
        Options o;
        EXPECT_EQ(Parse(c.arguments, o), "") << c.arguments.front();
        EXPECT_EQ(o.help, c.help) << c.arguments.front();
        EXPECT_EQ(o.version, c.version) << c.arguments.front();
    }
}

TEST(OptionsTest, RefusesWhatItCannotUse) {
    // The prefix has 19 characters, so 19 + 82 = 101, one more than fits. The string must outlive
    // the table below, which only views it.
    const std::string tooLong = "http://example.com/" + std::string(82, 'a');
    // Rows about another option carry a good listen address first, so that the refusal can only
    // come from the option under test.
    const std::vector<std::vector<std::string_view>> bad = {
        {},
        {"--seed", "1"},
        {"--listen"},
        {"--listen", "8001"},
        {"--listen", ":8001"},
        {"--listen", "127.0.0.1:65536"},
        {"--listen", "127.0.0.1:80x"},
        {"--listen", "127.0.0.1:1", "--seed", "-1"},
        {"--listen", "127.0.0.1:1", "--outage-seconds", "-2"},
        {"--listen", "127.0.0.1:1", "--outage-seconds", "99999"},
        {"--listen", "127.0.0.1:1", "--log="},
        {"--listen", "127.0.0.1:1", "--colour", "red"},
        // The page must fit the login answer's field of 100 bytes, one printable character each.
        {"--listen", "127.0.0.1:1", "--page", tooLong},
        {"--listen", "127.0.0.1:1", "--page", "http://example.com/a b"},
        {"--listen", "127.0.0.1:1", "--page", "http://例子.cn/"},
        {"--listen", "127.0.0.1:1", "--page="},
        {"127.0.0.1:1"},
    };
    for (const auto& arguments : bad) {
        Options o;
        EXPECT_NE(Parse(arguments, o), "") << (arguments.empty() ? "(nothing)" : arguments.back());
    }
}

TEST(OptionsTest, AKeysFileHoldsOneKeyALine) {
    // Blanks and the carriage return around a key are dropped, and the last key needs no newline
    // after it.
    EXPECT_EQ(ReadKeys("alpha\r\n  beta \n\n\tgamma"), (std::set<std::string>{"alpha", "beta", "gamma"}));
    EXPECT_TRUE(ReadKeys("\n \n").empty());
}

TEST(FrameLogTest, OneLineAFrame) {
    Frame frame{};
    frame[3] = 20;
    frame[6] = 4;
    // Byte 271 is the frame's last: 272 bytes give 544 hex digits, and the newline adds one.
    frame[271] = 0xAB;
    const std::string line = FrameLine(1234, Direction::Out, Party::Player, 4, frame);
    const std::string head = "1234 out seat 4 type 20 ";
    ASSERT_EQ(line.size(), head.size() + 544 + 1);
    EXPECT_EQ(line.substr(0, head.size()), head);
    // Seven bytes make 14 digits; type 20 is decimal in the head but 14 in hex here.
    EXPECT_EQ(line.substr(head.size(), 14), "00000014000004");
    EXPECT_EQ(line.substr(line.size() - 3), "ab\n");
    // Byte 6 still holds 4, yet the line says seat 0: the number comes from the argument, not from
    // the frame.
    EXPECT_EQ(FrameLine(0, Direction::In, Party::Player, 0, frame).substr(0, 17), "0 in seat 0 type ");
    EXPECT_EQ(FrameLine(7, Direction::In, Party::Watcher, 2, frame).substr(0, 18), "7 in watch 2 type ");
}

}  // namespace
}  // namespace tandrel::tableserver
