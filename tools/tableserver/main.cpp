// tableserver: reads the command line and the files it names, then serves until INT, TERM or HUP. A bad command line
// or an unreadable file ends it at once with a message on standard error and exit code 2.
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "program_info/program_info.h"
#include "tableserver/net_loop.h"
#include "tableserver/notice_text.h"
#include "tableserver/options.h"
#include "tableserver/signal_pipe.h"
#include "tableserver/table_server.h"
#include "text/gbk.h"
#include "text/utf.h"

namespace {

using namespace tandrel::tableserver;

constexpr int kBadStart = 2;

// Gives back the exit status instead of exiting, so main returns it and its locals are destroyed
// in the usual way.
int Fail(const std::string& why) {
    std::cerr << "tableserver: " << why << '\n' << Usage();
    return kBadStart;
}

// Binary mode keeps the bytes as they are in the file. When the file cannot be opened, text is
// left untouched; an empty file counts as read and gives an empty text.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

// Returns an empty string on success, otherwise the message for Fail, stopping at the first file
// that goes wrong. An option without a path leaves its settings at their defaults.
std::string LoadSettings(const Options& options, ServerSettings& settings) {
    std::string text;
    if (!options.keysPath.empty()) {
        if (!ReadFile(options.keysPath, text)) return "cannot read the keys file " + options.keysPath;
        // Naming a keys file is what sets this flag, whatever the file holds: an empty one sets it
        // too.
        settings.checkKeys = true;
        settings.keys = ReadKeys(text);
    }
    if (!options.watchKeysPath.empty()) {
        if (!ReadFile(options.watchKeysPath, text)) return "cannot read the watch keys file " + options.watchKeysPath;
        settings.watchKeys = ReadKeys(text);
    }
    if (!options.payoutsPath.empty()) {
        if (!ReadFile(options.payoutsPath, text)) return "cannot read the payout file " + options.payoutsPath;
        const std::string error = ReadPayouts(text, settings.rules.payouts);
        if (!error.empty()) return options.payoutsPath + ": " + error;
    }
    settings.webPage = options.page;
    tandrel::GbkCodec gbk;
    // The choice rests on whether a notice was given, not on its length, so an empty one still
    // replaces the default.
    settings.notice =
        gbk.TextToGbk(options.notice ? tandrel::TextOfUtf8(*options.notice) : std::u16string(kDefaultNotice));
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    Options options;
    if (std::string error = ParseOptions(arguments, options); !error.empty()) return Fail(error);
    // Answered before any file is read or port opened, so a wrong path beside --help does no harm.
    if (options.help || options.version) {
        std::cout << (options.help ? Usage() : tandrel::VersionLine("tableserver")) << std::flush;
        return 0;
    }
    ServerSettings settings;
    if (std::string error = LoadSettings(options, settings); !error.empty()) return Fail(error);
    // Declared ahead of the server, which gets only a plain pointer to it (null without a log
    // path), so the log outlives the server.
    std::unique_ptr<FrameLog> log;
    if (!options.logPath.empty()) {
        std::string error;
        log = FrameLog::Open(options.logPath, error);
        if (!log) return Fail(error);
    }

    SteadyClock clock;
    SignalPipe signals;
    NetLoop loop(clock, options.outageSeconds);
    if (std::string error = loop.Listen(options.host, options.port); !error.empty()) return Fail(error);
    // Without a given seed a random one is drawn; the line printed below names it either way, so
    // the run can be replayed.
    const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    TableServer server(clock, loop, seed, std::move(settings), log.get());
    // Printed once the port is open, and std::endl flushes it, so a program waiting for this line
    // can connect. Port() gives the port really bound, which matters when 0 was asked for.
    std::cout << "tableserver listening on " << options.host << ':' << loop.Port() << " seed " << seed << std::endl;
    loop.Run(server, signals);
    return 0;
}
