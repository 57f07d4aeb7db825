/*
 * Separates Qt's options from the program's own arguments in a single pass over argv, with no
 * QApplication needed. Each argument is reduced to one leading dash, tried against the equals-sign
 * prefixes, then looked up in the table, and kept as the program's own if neither matches. The
 * results are views into argv's strings, which must outlive them.
 */
#include "platform/qt/qt_options.h"

#include <algorithm>
#include <optional>

namespace tandrel {

namespace {

struct QtOption {
    std::string_view name;
    bool takesValue;
};

// Those of QGuiApplication, QApplication and the X11 platform.
constexpr QtOption kQtOptions[] = {
    {"-platform", true},
    {"-platformpluginpath", true},
    {"-platformtheme", true},
    {"-plugin", true},
    {"-qwindowgeometry", true},
    {"-geometry", true},
    {"-qwindowtitle", true},
    {"-title", true},
    {"-qwindowicon", true},
    {"-icon", true},
    {"-session", true},
    {"-style", true},
    {"-stylesheet", true},
    {"-display", true},
    {"-name", true},
    {"-visual", true},
    {"-reverse", false},
    {"-testability", false},
    {"-widgetcount", false},
    {"-sync", false},
    {"-nograb", false},
    {"-dograb", false},
};
// Those that carry their value after an equals sign.
constexpr std::string_view kQtOptionsWithEquals[] = {"-style=", "-stylesheet=", "-qmljsdebugger="};

std::optional<QtOption> QtOptionNamed(std::string_view name) {
    const auto option = std::ranges::find(kQtOptions, name, &QtOption::name);
    if (option == std::end(kQtOptions)) return std::nullopt;
    return *option;
}

}  // namespace

QtArguments SplitQtOptions(int argc, const char* const* argv) {
    QtArguments split;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Qt reads --platform as -platform.
        const std::string_view name = argument.starts_with("--") ? argument.substr(1) : argument;
        if (std::ranges::any_of(kQtOptionsWithEquals, [&](std::string_view o) { return name.starts_with(o); })) {
            continue;
        }
        const std::optional<QtOption> option = name.starts_with('-') ? QtOptionNamed(name) : std::nullopt;
        if (!option) {
            // Kept as typed: --history stays --history, although the lookup used -history.
            split.own.push_back(argument);
            continue;
        }
        // An option at the very end that lacks its value is dropped and sets nothing.
        if (!option->takesValue || i + 1 >= argc) continue;
        // Advancing i here keeps the value out of the own arguments even if it starts with a dash;
        // when an option is repeated, the last value wins.
        const std::string_view value = argv[++i];
        if (option->name == "-platform") split.platform = value;
        if (option->name == "-display") split.display = value;
    }
    return split;
}

}  // namespace tandrel
