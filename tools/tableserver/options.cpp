/*
 * Turns the program's arguments into an Options and the text of a keys file into a set of keys.
 * ParseOptions splits each argument into name and value, lets IsKnown refuse strange names, and
 * only then has ReadOption convert and store the value. An empty string means success throughout,
 * and the first error ends the parse, with the options before it already stored.
 */
#include "tableserver/options.h"

#include <algorithm>
#include <charconv>

#include "wire/session_messages.h"

namespace tandrel::tableserver {

namespace {

constexpr int kMaxOutageSeconds = 3600;

template <typename Number>
bool ReadNumber(std::string_view text, Number& number) {
    // from_chars skips no blanks and stops at the first character it cannot use, so the end is
    // compared too: "80x" yields 80 but is refused. A value too big for Number, such as 65536 for
    // a 16-bit port, comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

std::string ReadListen(std::string_view value, Options& options) {
    // The last colon splits the value, so "localhost:7000" gives host "localhost" and port 7000.
    // The host is only checked for being non-empty; a missing port fails in ReadNumber.
    const std::size_t colon = value.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return "--listen wants HOST:PORT";
    std::uint16_t port = 0;
    if (!ReadNumber(value.substr(colon + 1), port)) return "--listen: the port must be a number from 0 to 65535";
    options.host = value.substr(0, colon);
    options.port = port;
    return {};
}

// The page travels in the login answer as one byte a character in a field of its own.
std::string ReadPage(std::string_view value, Options& options) {
    // Bytes of 0x80 and above fail whether char is signed (they are negative) or unsigned (they
    // are above '~').
    const bool printable = std::all_of(value.begin(), value.end(), [](char c) { return c > ' ' && c <= '~'; });
    if (!printable || value.size() > login_answer::kWebPageLength) {
        return "--page wants an address of at most " + std::to_string(login_answer::kWebPageLength) +
               " printable ASCII characters";
    }
    options.page = value;
    return {};
}

std::string ReadOption(std::string_view name, std::string_view value, Options& options) {
    if (name == "--listen") return ReadListen(value, options);
    if (name == "--seed") {
        std::uint64_t seed = 0;
        if (!ReadNumber(value, seed)) return "--seed wants a whole number";
        options.seed = seed;
        return {};
    }
    if (name == "--outage-seconds") {
        int seconds = 0;
        // The number is read as a signed int, so "-1" parses and needs the lower bound here.
        if (!ReadNumber(value, seconds) || seconds < 0 || seconds > kMaxOutageSeconds) {
            return "--outage-seconds wants a whole number from 0 to " + std::to_string(kMaxOutageSeconds);
        }
        options.outageSeconds = seconds;
        return {};
    }
    // The options above word their own error for an empty value; the rest share this one, so a
    // stored path, page or notice is never empty.
    if (value.empty()) return std::string(name) + " wants a value";
    if (name == "--page") return ReadPage(value, options);
    if (name == "--log") {
        options.logPath = value;
    } else if (name == "--keys") {
        options.keysPath = value;
    } else if (name == "--watch-keys") {
        options.watchKeysPath = value;
    } else if (name == "--payouts") {
        options.payoutsPath = value;
    } else {
        // Only --notice is left here because ParseOptions has already asked IsKnown. A name added
        // there without a branch above would be stored as the notice.
        options.notice = std::string(value);
    }
    return {};
}

bool IsKnown(std::string_view name) {
    for (std::string_view known : {"--listen", "--seed", "--log", "--keys", "--watch-keys", "--payouts", "--notice",
                                   "--outage-seconds", "--page"}) {
        if (name == known) return true;
    }
    return false;
}

}  // namespace

std::string ParseOptions(const std::vector<std::string_view>& arguments, Options& options) {
    bool listening = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        // Only the bare words match; "--help=x" goes on to the split below and ends as an unknown
        // option.
        if (name == "--help" || name == "--version") {
            (name == "--help" ? options.help : options.version) = true;
            continue;
        }
        std::string_view value;
        bool joined = false;
        // The first '=' splits, so the value may hold more of them: "--page=a?b=c" gives "a?b=c".
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            joined = true;
        }
        if (!IsKnown(name)) return "unknown option " + std::string(name);
        if (!joined) {
            if (i + 1 == arguments.size()) return std::string(name) + " wants a value";
            // The next argument is the value whatever it looks like: "--log --seed" logs to a file
            // named "--seed". Moving i on keeps it from being read again as an option.
            value = arguments[++i];
        }
        if (std::string error = ReadOption(name, value, options); !error.empty()) return error;
        listening = listening || name == "--listen";
    }
    // Checked after the loop, so --help and --version may stand anywhere, though a bad option
    // beside them is still an error.
    if (!listening && !options.help && !options.version) return "--listen HOST:PORT is required";
    return {};
}

std::set<std::string> ReadKeys(std::string_view text) {
    std::set<std::string> keys;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            line.remove_suffix(1);
        }
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        if (!line.empty()) keys.emplace(line);
        // The last line may lack a newline; npos + 1 would wrap to 0, remove nothing and loop
        // forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return keys;
}

std::string Usage() {
    return "usage: tableserver --listen HOST:PORT [--seed N] [--log FILE] [--keys FILE] [--watch-keys FILE]\n"
           "                   [--payouts FILE] [--notice TEXT] [--outage-seconds N] [--page URL]\n"
           "       tableserver --help | --version\n"
           "Serves a table of four seats with bots on HOST:PORT (a dotted IPv4 address or localhost; port 0 lets the\n"
           "system choose) until INT, TERM or HUP. --page names the web page the login answer carries (at most 100\n"
           "printable ASCII characters). A login with a key of the --watch-keys file watches a table instead of\n"
           "playing. Exit status: 0 after INT, TERM or HUP, 2 for a bad command line or file.\n";
}

}  // namespace tandrel::tableserver
