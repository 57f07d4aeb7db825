/*
 * Sorts the arguments into those to be read as a launch line and those to refuse, judging the
 * latter by their first non-blank argument alone.
 */
#include "launch/command_line.h"

#include <algorithm>

namespace tandrel {

namespace {

// An empty argument counts as blank too; a tab does not.
bool IsBlank(std::string_view argument) { return argument.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

std::optional<std::string> CommandLineFault(std::span<const std::string_view> arguments,
                                            std::span<const std::string_view> options) {
    if (std::ranges::any_of(arguments, [](std::string_view a) { return a.find('$') != std::string_view::npos; })) {
        return std::nullopt;
    }
    const auto first = std::ranges::find_if_not(arguments, IsBlank);
    if (first == arguments.end()) return std::nullopt;
    const std::string argument(*first);
    if (!argument.starts_with('-')) return "not a launch line: " + argument;
    // With --help among the options, `--help x` gives "--help takes no other argument".
    if (std::ranges::find(options, *first) != options.end()) return argument + " takes no other argument";
    return "unknown option " + argument;
}

}  // namespace tandrel
