/*
 * Checks how CommandLineFault sorts a program's arguments into acceptable ones and ones that
 * deserve an error text. A `$` in one of the arguments is enough to pass, even after an unknown
 * option or when the fields are too few. Without one, the first argument that is not blank decides
 * the text. Each table row goes through the same call with the same option list.
 */
#include "launch/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandrel {
namespace {

// Being in this list changes the text: "--help" followed by "me" takes no other argument, while
// "--bogus" is unknown.
constexpr std::string_view kOptions[] = {"--help", "--version"};

TEST(CommandLineFaultTest, OnlyArgumentsWithoutALaunchLineInThemAreAFault) {
    const struct {
        const char* what;
        std::vector<std::string_view> arguments;
        // nullopt means no fault, so one comparison covers both accepted and refused rows.
        std::optional<std::string> fault;
    } cases[] = {
        {"a launch line", {"ann$k3y$127.0.0.1$8001$Room 1$0$$0$$$0$Wexo山庄$Cap$$$"}, std::nullopt},
        {"a launch line split at its blanks", {"ann$k3y$127.0.0.1$8001$Room", "1$0$$0$$$0$L$C$$$"}, std::nullopt},
        {"a spectator's line", {"ann$k3y$10.0.0.5$8001$Room 1$12345"}, std::nullopt},
        {"a launch line whose name starts with dashes", {"--help$k$h$1$$"}, std::nullopt},
        {"a name with a blank before the rest of the line", {"--bogus", "ann$k$h$1$$"}, std::nullopt},
        {"a line of too few fields is the launch line's to refuse", {"ann$"}, std::nullopt},
        {"no arguments", {}, std::nullopt},
        {"only blanks", {"  ", ""}, std::nullopt},
        {"an unknown option", {"--bogus"}, "unknown option --bogus"},
        {"a short option", {"-h"}, "unknown option -h"},
        {"a lone dash", {"-"}, "unknown option -"},
        {"an option after a blank argument", {" ", "--bogus", "x"}, "unknown option --bogus"},
        {"an option of the program with more after it", {"--help", "me"}, "--help takes no other argument"},
        {"an option of the program after another argument",
         {"--version", "--help"},
         "--version takes no other argument"},
        {"a word", {"hello"}, "not a launch line: hello"},
        {"words", {"Room 1", "--bogus"}, "not a launch line: Room 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CommandLineFault(c.arguments, kOptions), c.fault);
    }
}

}  // namespace
}  // namespace tandrel
