/*
 * Feeds argument lists to SplitQtOptions and compares what is left for the program, in order, with
 * the platform and display that were picked out. The text in the expected results is compared by
 * content, not by address.
 */
#include "platform/qt/qt_options.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace tandrel {
namespace {

struct SplitCase {
    const char* what;
    std::vector<const char*> arguments;  // after the program's name
    std::vector<std::string_view> own;
    std::string_view platform;
    std::string_view display;
};

TEST(SplitQtOptionsTest, QtsOptionsAndTheirValuesAreSetAsideWhereverTheyStand) {
    // In {"-title", "--bogus", "-h"} the option takes "--bogus" as its value and "-h" is left. A
    // value option at the very end is set aside and yields an empty platform. "-platform$k$h$1$$"
    // is kept, as only the whole word is an option.
    const SplitCase cases[] = {
        {"a launch line alone", {"ann$k3y$h$1$$"}, {"ann$k3y$h$1$$"}, "", ""},
        {"the platform first", {"-platform", "offscreen", "ann$k$h$1$$"}, {"ann$k$h$1$$"}, "offscreen", ""},
        {"two dashes, after the line", {"ann$k$h$1$$", "--platform", "xcb"}, {"ann$k$h$1$$"}, "xcb", ""},
        {"the X display", {"-display", ":3", "x"}, {"x"}, "", ":3"},
        {"options without a value", {"-reverse", "-sync", "--bogus"}, {"--bogus"}, "", ""},
        {"options with an equals sign", {"-style=fusion", "--stylesheet=a.qss", "-qmljsdebugger=port:1"}, {}, "", ""},
        {"values that look like options", {"-title", "--bogus", "-h"}, {"-h"}, "", ""},
        {"a value option at the end", {"x", "-platform"}, {"x"}, "", ""},
        {"the last platform counts", {"-platform", "xcb", "-platform", "offscreen"}, {}, "offscreen", ""},
        {"the program's own options", {"--help", "-h", "-"}, {"--help", "-h", "-"}, "", ""},
        {"a launch line whose name is a Qt option's", {"-platform$k$h$1$$"}, {"-platform$k$h$1$$"}, "", ""},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The first entry stands for the program's name, which must not turn up in `own`.
        std::vector<const char*> argv = {"tandrel"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const QtArguments split = SplitQtOptions(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(split.own, c.own);
        EXPECT_EQ(split.platform, c.platform);
        EXPECT_EQ(split.display, c.display);
    }
}

}  // namespace
}  // namespace tandrel
