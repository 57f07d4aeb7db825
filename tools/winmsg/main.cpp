// winmsg: sends, posts and listens for window messages from the command line, so the client and a lobby can be
// driven and watched by hand or from a test.
//
//   winmsg listen TITLE             prints "post|send MSG W L" for every message; answers sends with 0
//   winmsg send TITLE MSG [W] [L]   prints the answer
//   winmsg post TITLE MSG [W] [L]
//   winmsg --help | --version
//
// Exit status: 0 done, 1 no such window, no answer in time or cannot listen, 2 bad arguments.
#include <signal.h>
#include <sys/signalfd.h>

#include <charconv>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/winmsg/connection.h"
#include "platform/winmsg/listener.h"
#include "platform/winmsg/packet.h"
#include "platform/winmsg/poll_loop.h"
#include "platform/winmsg/socket_paths.h"
#include "platform/winmsg/unique_fd.h"
#include "program_info/program_info.h"

namespace {

using tandrel::WindowMessage;
using tandrel::winmsg::Connection;
using tandrel::winmsg::Mode;
using tandrel::winmsg::Packet;

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr char kUsage[] =
    "usage: winmsg listen TITLE\n"
    "       winmsg send TITLE MSG [W] [L]\n"
    "       winmsg post TITLE MSG [W] [L]\n"
    "       winmsg --help | --version\n"
    "MSG, W and L are decimal or 0x-prefixed hexadecimal; W and L may be negative.\n"
    "Exit status: 0 done, 1 no such window, no answer in time or cannot listen, 2 bad arguments.\n";

int Usage() {
    std::fputs(kUsage, stderr);
    return kExitUsage;
}

// Decimal or 0x hexadecimal, with an optional minus sign, within [lowest, highest].
std::optional<std::int64_t> ParseNumber(std::string_view text, std::int64_t lowest, std::int64_t highest) {
    const bool negative = text.starts_with('-');
    if (negative) {
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    std::uint32_t magnitude = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (text.empty() || failure != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    const std::int64_t value = negative ? -static_cast<std::int64_t>(magnitude) : magnitude;
    if (value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

// Parameters are 32 bits either way: 4294967295 and -1 are the same parameter, as with Windows' WPARAM.
std::optional<std::int32_t> ParseParameter(std::string_view text) {
    const std::optional<std::int64_t> value =
        ParseNumber(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::uint32_t>::max());
    if (!value) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
}

int Listen(const std::string& title) {
    // Signals arrive as readable data in the poll loop, so the socket file is removed on the way out.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);
    const tandrel::winmsg::UniqueFd stop(signalfd(-1, &stopSignals, SFD_CLOEXEC | SFD_NONBLOCK));

    tandrel::winmsg::PollLoop loop;
    tandrel::winmsg::Listener listener(loop);
    bool outputLost = false;
    std::string error;
    const auto print = [&outputLost](const Packet& packet) {
        const char* mode = packet.mode == Mode::Send ? "send" : "post";
        if (std::printf("%s %" PRIu32 " %" PRId32 " %" PRId32 "\n", mode, packet.message.message, packet.message.first,
                        packet.message.second) < 0 ||
            std::fflush(stdout) != 0) {
            outputLost = true;
        }
        return 0;
    };
    if (!stop.Valid() || !listener.Listen(title, print, error)) {
        std::fprintf(stderr, "winmsg: cannot listen as \"%s\": %s\n", title.c_str(),
                     stop.Valid() ? error.c_str() : "no signal descriptor");
        return kExitFailed;
    }
    loop.Watch(stop.Get());
    bool stopping = false;
    while (!stopping && !outputLost) {
        for (const int fd : loop.Wait(-1)) {
            if (fd == stop.Get()) {
                stopping = true;
            } else {
                listener.OnReadable(fd);
            }
        }
    }
    if (outputLost) {
        std::fputs("winmsg: standard output is gone\n", stderr);
        return kExitFailed;
    }
    return 0;
}

int Deliver(Mode mode, const std::string& title, const WindowMessage& message) {
    if (!tandrel::winmsg::SocketPath(title)) {
        std::fprintf(stderr, "winmsg: the title \"%s\" is too long for a socket name\n", title.c_str());
        return kExitFailed;
    }
    std::optional<Connection> connection = Connection::Open(title);
    if (!connection) {
        std::fprintf(stderr, "winmsg: no window titled \"%s\"\n", title.c_str());
        return kExitFailed;
    }
    if (!connection->Write(Packet{mode, message})) {
        std::fprintf(stderr, "winmsg: the window titled \"%s\" went away\n", title.c_str());
        return kExitFailed;
    }
    if (mode == Mode::Post) {
        return 0;
    }
    const std::optional<std::int32_t> answer = connection->ReadAnswer();
    if (!answer) {
        std::fprintf(stderr, "winmsg: the window titled \"%s\" did not answer within %d s\n", title.c_str(),
                     tandrel::winmsg::kAnswerTimeoutMs / 1000);
        return kExitFailed;
    }
    std::printf("%" PRId32 "\n", *answer);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> answered = tandrel::AnswerHelpOrVersion(argc, argv, "winmsg", kUsage)) {
        return *answered;
    }
    if (argc < 3 || *argv[2] == '\0') {
        return Usage();
    }
    const std::string_view command = argv[1];
    const std::string title = argv[2];
    if (command == "listen") {
        return argc == 3 ? Listen(title) : Usage();
    }
    if ((command != "send" && command != "post") || argc < 4 || argc > 6) {
        return Usage();
    }
    const std::optional<std::int64_t> number = ParseNumber(argv[3], 0, std::numeric_limits<std::uint32_t>::max());
    const std::optional<std::int32_t> first = argc > 4 ? ParseParameter(argv[4]) : 0;
    const std::optional<std::int32_t> second = argc > 5 ? ParseParameter(argv[5]) : 0;
    if (!number || !first || !second) {
        return Usage();
    }
    const WindowMessage message{static_cast<std::uint32_t>(*number), *first, *second};
    return Deliver(command == "send" ? Mode::Send : Mode::Post, title, message);
}
