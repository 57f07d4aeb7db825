// The command line:
//   tableserver --listen HOST:PORT [--seed N] [--log FILE] [--keys FILE] [--watch-keys FILE] [--payouts FILE]
//               [--notice TEXT] [--outage-seconds N] [--page URL]
//   tableserver --help | --version
// HOST is a dotted IPv4 address or "localhost"; PORT 0 lets the system choose one.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tandrel::tableserver {

inline constexpr int kDefaultOutageSeconds = 7;

struct Options {
    std::string host;
    std::uint16_t port = 0;
    std::optional<std::uint64_t> seed;
    std::string logPath;
    std::string keysPath;
    // The session keys whose logins watch a table instead of playing.
    std::string watchKeysPath;
    std::string payoutsPath;
    std::optional<std::string> notice;  // UTF-8
    int outageSeconds = kDefaultOutageSeconds;
    // The web page the login answer names; empty: none.
    std::string page;
    // Asked for the usage or the version instead of a table; --listen is then not needed.
    bool help = false;
    bool version = false;
};

// Fills `options` from the arguments after the program name; on a bad line returns what is wrong.
std::string ParseOptions(const std::vector<std::string_view>& arguments, Options& options);

// The session keys of a keys file (or a watch keys file): one a line, blanks around it and empty lines ignored.
std::set<std::string> ReadKeys(std::string_view text);

std::string Usage();

}  // namespace tandrel::tableserver
