// Qt's own command-line options (-platform NAME, -display DISPLAY, -reverse, ...), which QApplication takes out of
// argv when it starts. The program reads its arguments before that, to refuse a bad command line and a missing
// display without starting Qt, so it sets them aside the way Qt will: anywhere on the line, with one dash or two,
// the value in the next argument.
#pragma once

#include <string_view>
#include <vector>

namespace tandrel {

struct QtArguments {
    // The program's own arguments, in order.
    std::vector<std::string_view> own;
    // The window system asked for with -platform, and the X display with -display; empty when not given.
    std::string_view platform;
    std::string_view display;
};

QtArguments SplitQtOptions(int argc, const char* const* argv);

}  // namespace tandrel
