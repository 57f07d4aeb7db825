// What every program of the project answers when asked who it is: its usage for --help and its version for
// --version, both on standard output with exit status 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tandrel {

// The project's version, as the build was configured.
std::string_view ProjectVersion();

// "PROGRAM VERSION" and a line end.
std::string VersionLine(std::string_view program);

// When the only argument after the program name is --help or --version, prints the usage or the version line and
// gives the exit status; otherwise nothing, and the program reads its arguments as usual.
std::optional<int> AnswerHelpOrVersion(int argc, const char* const* argv, std::string_view program,
                                       std::string_view usage);

}  // namespace tandrel
