/*
 * Answers a lone --help or --version and hands back an exit status, or an empty optional when the
 * program should go on with its own arguments.
 */
#include "program_info/program_info.h"

#include <cstdio>

namespace tandrel {

namespace {

bool Print(std::string_view text) {
    // The flush brings out a write error that buffering would hide, so the caller can exit with 1.
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
}

}  // namespace

std::string_view ProjectVersion() { return TANDREL_VERSION; }

std::string VersionLine(std::string_view program) {
    return std::string(program) + " " + std::string(ProjectVersion()) + "\n";
}

std::optional<int> AnswerHelpOrVersion(int argc, const char* const* argv, std::string_view program,
                                       std::string_view usage) {
    if (argc != 2) return std::nullopt;
    const std::string_view argument = argv[1];
    if (argument == "--help") return Print(usage) ? 0 : 1;
    if (argument == "--version") return Print(VersionLine(program)) ? 0 : 1;
    return std::nullopt;
}

}  // namespace tandrel
