/*
 * Turns the lobby's command line into a LobbyOptions, and those options into the '$'-separated
 * launch lines for the player's and the watcher's client. Parsing checks the form of endpoints and
 * of the seed; names, keys and stray '$' signs are checked only when a launch line is built, so a
 * parse that succeeds does not promise a line. Failures come back as false or an empty optional,
 * with a message in the error string where the function takes one.
 */
#include "lobby_options.h"

#include <arpa/inet.h>

#include <charconv>

namespace tandrel::lobby {
namespace {

// The client takes one byte per character of the name and the key, and the login frame has room for a key of
// 240 characters from offset 32 and a name of 16 before it.
constexpr std::size_t kMaxName = 16;
constexpr std::size_t kMaxKey = 240;
constexpr std::size_t kMaxCredential = 255;
// The largest signed 16-bit value, so port 40000 is refused although TCP would allow it.
// ParseLobbyOptions writes the same limit out in its error text.
constexpr unsigned kMaxPort = 32767;

// The range leaves out the space (0x20) as well as control characters. Bytes of 0x80 and above
// fail whether char is signed (negative, so below 0x21) or unsigned (above 0x7e). An empty text
// passes, which is why CheckNameAndKey tests for that first.
bool IsPrintableAscii(const std::string& text) {
    for (const char c : text) {
        if (c < 0x21 || c > 0x7e) return false;
    }
    return true;
}

bool IsDottedAddress(const std::string& host) {
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1;
}

// The client's login frame carries the name and the key one byte a character; `$` would end their field.
bool CheckNameAndKey(const std::string& name, const std::string& key, std::string& error) {
    // '$' is 0x24 and so counts as printable; it needs its own search.
    if (name.empty() || name.size() > kMaxName || !IsPrintableAscii(name) || name.find('$') != std::string::npos) {
        error = "the player name must be 1 to 16 printable ASCII characters without '$'";
        return false;
    }
    if (key.empty() || key.size() > kMaxKey || !IsPrintableAscii(key) || key.find('$') != std::string::npos) {
        error = "the key must be 1 to 240 printable ASCII characters without '$'";
        return false;
    }
    return true;
}

// The whole text must be digits: from_chars skips no blanks and takes no sign for an unsigned
// type. "12x" fails because the end stops at the 'x', and "4294967296" because it overflows 32
// bits.
std::optional<std::uint32_t> ParseUnsigned(const std::string& text) {
    std::uint32_t value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<Endpoint> ParseEndpoint(const std::string& text) {
    // Splitting at the last colon leaves earlier ones in the host: "::1:8001" gives host "::1" and
    // port 8001. An empty host (":8001") is refused here, an empty port ("host:") by
    // ParseUnsigned.
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    const std::optional<std::uint32_t> port = ParseUnsigned(text.substr(colon + 1));
    if (!port || *port == 0 || *port > kMaxPort) return std::nullopt;
    return Endpoint{text.substr(0, colon), static_cast<std::uint16_t>(*port)};
}

// Reads the arguments from left to right, a repeated option replacing its earlier value. On
// failure the options read so far stay set, so the caller must not use them after false. --help
// and --version do not end the loop: a bad argument after them still fails the parse.
bool ParseLobbyOptions(const std::vector<std::string>& arguments, LobbyOptions& options, std::string& error) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help" || option == "-h") {
            options.help = true;
            continue;
        }
        if (option == "--version") {
            options.version = true;
            continue;
        }
        if (option == "--watch") {
            options.watch = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = option.starts_with("--") ? option + " needs a value" : "unknown argument " + option;
            return false;
        }
        // Stepping i here keeps the value from being read as an option in the next round. The
        // value is taken as it stands, so "--name --watch" sets the name to "--watch" and does not
        // turn watching on.
        const std::string& value = arguments[++i];
        if (option == "--server" || option == "--proxy") {
            const std::optional<Endpoint> endpoint = ParseEndpoint(value);
            if (!endpoint) {
                error = option + " wants HOST:PORT with a port of 1 to 32767, not \"" + value + "\"";
                return false;
            }
            (option == "--server" ? options.server : options.proxy) = endpoint;
        } else if (option == "--name") {
            options.name = value;
        } else if (option == "--key") {
            options.key = value;
        } else if (option == "--location") {
            options.location = value;
        } else if (option == "--proxy-user") {
            options.proxyUser = value;
        } else if (option == "--proxy-password") {
            options.proxyPassword = value;
        } else if (option == "--client") {
            options.clientPath = value;
        } else if (option == "--page") {
            options.page = value;
        } else if (option == "--watch-name") {
            options.watchName = value;
        } else if (option == "--watch-key") {
            options.watchKey = value;
        } else if (option == "--tableserver") {
            options.tableServerPath = value;
        } else if (option == "--seed") {
            // An empty seed means that none was given, so a failed parse has to be reported rather
            // than left in the field.
            options.seed = ParseUnsigned(value);
            if (!options.seed) {
                error = "--seed wants a whole number, not \"" + value + "\"";
                return false;
            }
        } else {
            error = "unknown option " + option;
            return false;
        }
    }
    // Checked after the loop because --watch, --server and --watch-key may come in any order.
    if (options.watch && options.server && options.watchKey.empty()) {
        error = "--watch at another table server needs --watch-key, a watch key of that server";
        return false;
    }
    return true;
}

std::optional<std::string> BuildLaunchLine(const LobbyOptions& options, const Endpoint& server, std::string& error) {
    if (!CheckNameAndKey(options.name, options.key, error)) return std::nullopt;
    for (const std::string* text : {&server.host, &options.location, &options.proxyUser, &options.proxyPassword}) {
        if (text->find('$') != std::string::npos) {
            error = "no value of the launch line may hold '$'";
            return std::nullopt;
        }
    }
    if (options.proxyUser.size() > kMaxCredential || options.proxyPassword.size() > kMaxCredential) {
        error = "proxy user name and password are at most 255 characters each";
        return std::nullopt;
    }
    std::string proxyType = "0";
    std::string proxyHost;
    std::string proxyPort = "0";
    if (options.proxy) {
        // Only the proxy case needs a numeric address; without a proxy a host name goes into the
        // line unchanged.
        if (!IsDottedAddress(server.host)) {
            error = "through a proxy the table server must be given as a dotted IPv4 address";
            return std::nullopt;
        }
        proxyType = "5";
        proxyHost = options.proxy->host;
        proxyPort = std::to_string(options.proxy->port);
        if (proxyHost.find('$') != std::string::npos) {
            error = "no value of the launch line may hold '$'";
            return std::nullopt;
        }
    }
    // The order is the format: a field is known only by its position, so unused ones stay in as
    // empty strings.
    const std::vector<std::string> fields = {options.name,
                                             options.key,
                                             server.host,
                                             std::to_string(server.port),
                                             options.location,
                                             proxyType,
                                             proxyHost,
                                             proxyPort,
                                             options.proxyUser,
                                             options.proxyPassword,
                                             "0",
                                             "Wexo山庄",
                                             "",
                                             "",
                                             ""};
    std::string line;
    // The last field gets its '$' too, so the line holds exactly one '$' per field. That count
    // holds only because the checks above keep '$' out of the values.
    for (const std::string& field : fields) {
        line += field;
        line += '$';
    }
    return line;
}

std::optional<std::string> BuildWatchLaunchLine(const LobbyOptions& options, const Endpoint& server,
                                                const std::string& watchKey, std::string& error) {
    if (!CheckNameAndKey(options.watchName, watchKey, error)) return std::nullopt;
    if (server.host.find('$') != std::string::npos || options.location.find('$') != std::string::npos) {
        error = "no value of the launch line may hold '$'";
        return std::nullopt;
    }
    // The client checks that a number follows the fifth field and does not use it.
    return options.watchName + '$' + watchKey + '$' + server.host + '$' + std::to_string(server.port) + '$' +
           options.location + "$1";
}

const char* LobbyUsage() {
    return "usage: lobby [--server HOST:PORT] [--name NAME] [--key KEY] [--location TEXT]\n"
           "             [--proxy HOST:PORT --proxy-user USER --proxy-password PASSWORD]\n"
           "             [--client PATH] [--tableserver PATH] [--seed N] [--page URL]\n"
           "             [--watch [--watch-name NAME] [--watch-key KEY]]\n"
           "       lobby --help | --version\n"
           "Without --server the lobby starts its own table server on 127.0.0.1, which names --page as the table's\n"
           "web page.\n"
           "--watch starts a second client that watches the player's table from the player's chair, logged in as\n"
           "NAME (default watcher); at the lobby's own server with a watch key the lobby makes up, at another\n"
           "server (--server) with KEY, which that server must take as a watch key.\n"
           "TERM, INT or HUP asks the client it started to end (it is killed after 2.5 s), then stops its own table\n"
           "server; a second such signal ends the lobby at once.\n"
           "Exit status: 0 when its window closes or after TERM, INT or HUP, 1 when another lobby window is open,\n"
           "2 for a bad command line.\n";
}

}  // namespace tandrel::lobby
