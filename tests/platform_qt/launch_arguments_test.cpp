/*
 * Checks that secrets in a launch line split by dollar signs are overwritten in argv itself while
 * the full line can still be fetched once. Each test builds a writable argv with Arguments, passes
 * it to HideLaunchSecrets or LaunchArguments, and compares what argv then shows with what is
 * expected. LaunchArguments must be built first, while argv is whole; TakeLaunchString then gets
 * argv as it stands after Qt's options are gone.
 */
#include "platform/qt/launch_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tandrel {
namespace {

// Arguments in writable memory, as main gets them.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> texts) : texts_(std::move(texts)) {
        // The pointers lead into the strings of texts_, so they are taken only after the move and
        // texts_ must not change afterwards.
        for (std::string& text : texts_) pointers_.push_back(text.data());
    }

    int Count() const { return static_cast<int>(pointers_.size()); }
    // Unlike main's argv, this one has no closing null pointer, so callers have to stop at
    // Count().
    char** Vector() { return pointers_.data(); }
    // The arguments as the process list shows them now.
    std::vector<std::string> Shown() const { return {pointers_.begin(), pointers_.end()}; }
    // Takes one argument out of argv the way Qt takes its own options out.
    void Remove(int index) { pointers_.erase(pointers_.begin() + index); }

private:
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;
};

struct HideCase {
    const char* what;
    std::vector<std::string> arguments;
    std::vector<std::string> shown;
};

TEST(LaunchArgumentsTest, HidesTheSessionKeyAndTheProxyPasswordOnly) {
    // Fields are counted over the joined line: the key is the second and the proxy password the
    // tenth. Each byte becomes one asterisk, so lengths stay the same: a three-byte UTF-8
    // character gives three. Where a secret runs over two arguments, both parts are masked and the
    // break between them stays.
    const HideCase cases[] = {
        {"one argument",
         {"tandrel", "ann$k3y$127.0.0.1$8001$Room 1$5$127.0.0.1$1080$tand$s3cret$0$Wexo山庄$Cap$$$"},
         {"tandrel", "ann$***$127.0.0.1$8001$Room 1$5$127.0.0.1$1080$tand$******$0$Wexo山庄$Cap$$$"}},
        {"split at blanks, the key across two arguments",
         {"tandrel", "ann$k3", "y$127.0.0.1$8001$Room", "1$5$h$1$u$pass", "word$0$L$C$$$"},
         {"tandrel", "ann$**", "*$127.0.0.1$8001$Room", "1$5$h$1$u$****", "****$0$L$C$$$"}},
        {"spectator line",
         {"tandrel", "ann$k3y$10.0.0.5$8001$Room 1$12345"},
         {"tandrel", "ann$***$10.0.0.5$8001$Room 1$12345"}},
        {"key without its closing $", {"tandrel", "ann$k3y"}, {"tandrel", "ann$***"}},
        {"key of several UTF-8 bytes", {"tandrel", "ann$钥$h$"}, {"tandrel", "ann$***$h$"}},
        {"no launch line", {"tandrel", "--help"}, {"tandrel", "--help"}},
        {"the program name is never a field", {"/opt/a$b$c/tandrel", "x"}, {"/opt/a$b$c/tandrel", "x"}},
        {"empty secrets", {"tandrel", "a$$h$1$L$0$$0$$$0$T$C$$$"}, {"tandrel", "a$$h$1$L$0$$0$$$0$T$C$$$"}},
    };
    for (const HideCase& c : cases) {
        SCOPED_TRACE(c.what);
        Arguments arguments(c.arguments);
        HideLaunchSecrets(arguments.Count(), arguments.Vector());
        EXPECT_EQ(arguments.Shown(), c.shown);
    }
}

TEST(LaunchArgumentsTest, TheLaunchStringIsTheLineAsTheLobbyGaveIt) {
    Arguments arguments(
        {"tandrel", "  ann$k3y$127.0.0.1$8001$Room", "1$5$127.0.0.1$1080$tand$s3cret$0$Wexo山庄$Cap$$$"});
    LaunchArguments launch(arguments.Count(), arguments.Vector());
    // Masking leaves the leading blanks in argv; they are trimmed only from the launch string,
    // where "Room" and "1" are joined again by one blank.
    EXPECT_EQ(arguments.Shown()[1], "  ann$***$127.0.0.1$8001$Room");
    EXPECT_EQ(launch.TakeLaunchString(arguments.Count(), arguments.Vector()),
              u"ann$k3y$127.0.0.1$8001$Room 1$5$127.0.0.1$1080$tand$s3cret$0$Wexo山庄$Cap$$$");
}

TEST(LaunchArgumentsTest, OptionsQtTookOutAreNotPartOfTheLaunchString) {
    Arguments arguments({"tandrel", "-platform", "offscreen", "ann$k3y$h$1$$"});
    LaunchArguments launch(arguments.Count(), arguments.Vector());
    // Index 1 is removed twice because "offscreen" moves down after the first removal. The launch
    // line then sits at index 1 instead of 3, and its unmasked text must still be found.
    arguments.Remove(1);
    arguments.Remove(1);
    EXPECT_EQ(launch.TakeLaunchString(arguments.Count(), arguments.Vector()), u"ann$k3y$h$1$$");
}

TEST(LaunchArgumentsTest, LaunchStringIsTakenOnce) {
    Arguments arguments({"tandrel", "ann$k3y$h$1$$"});
    LaunchArguments launch(arguments.Count(), arguments.Vector());
    EXPECT_EQ(launch.TakeLaunchString(arguments.Count(), arguments.Vector()), u"ann$k3y$h$1$$");
    // The copies are gone: what is left is argv as the process list shows it.
    EXPECT_EQ(launch.TakeLaunchString(arguments.Count(), arguments.Vector()), u"ann$***$h$1$$");
}

}  // namespace
}  // namespace tandrel
