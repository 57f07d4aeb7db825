// What the program's own arguments are, before anything starts: the lobby's launch line, or a mistake of whoever
// typed the command. Every launch line holds `$` (a spectator's too), so arguments without one are none, and the
// program says what is wrong with them instead of opening a table that connects to nothing. A launch line whose
// name starts with a dash is still a launch line: the lobby lets names start so.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tandrel {

// `arguments` are the program's own, after the window system's options are taken out; `options` are those the
// program answers alone, each the only argument (--help, --version). Nothing when the arguments are to be read as
// the launch line, also when there are none or only blanks (start-up then says the lobby did not start it);
// otherwise the fault, in a few words naming the argument.
std::optional<std::string> CommandLineFault(std::span<const std::string_view> arguments,
                                            std::span<const std::string_view> options);

}  // namespace tandrel
