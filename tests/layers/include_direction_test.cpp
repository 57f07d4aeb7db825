// The core is built in layers: a folder includes its own headers and those of lower layers only. This reads
// every #include under src/ so that a shortcut up the layers fails here, on the day it is written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "layers/layer_map.h"

namespace tandrel::layers {
namespace {

// Without TANDREL_SOURCE_DIR the path is relative, so the test must then run from the folder that
// holds src.
std::filesystem::path SourceRoot() {
    const char* root = std::getenv("TANDREL_SOURCE_DIR");
    return std::filesystem::path(root == nullptr ? "." : root) / "src";
}

// Lists one include per line with its file and line number, for the failure message.
std::string Describe(const std::vector<UpwardInclude>& includes) {
    std::ostringstream text;
    for (const UpwardInclude& i : includes)
        text << "src/" << i.file << ":" << i.line << " includes " << i.included << "\n";
    return text.str();
}

TEST(IncludeDirection, NoCoreFileIncludesAHigherLayer) {
    const std::filesystem::path root = SourceRoot();
    // Guards against a wrong root, where a search that finds no sources would have no upward
    // include to report.
    ASSERT_TRUE(std::filesystem::exists(root / "launch")) << root;
    const std::vector<UpwardInclude> upward = FindUpwardIncludes(root);
    EXPECT_TRUE(upward.empty()) << Describe(upward);
}

// A new folder must be entered in the layer map, or this fails and names it.
TEST(IncludeDirection, EveryCoreFolderHasALayer) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceRoot())) {
        if (!entry.is_regular_file()) continue;
        // generic_string gives forward slashes on every platform, which is the form the folder
        // names below are written in.
        const std::string folder = FolderOf(std::filesystem::relative(entry.path(), SourceRoot()).generic_string());
        // The shell and the browser engine's module below it are not core.
        if (folder == "platform/qt" || folder.starts_with("platform/qt/")) continue;
        EXPECT_TRUE(LayerOf(folder).has_value()) << "src/" << folder << " has no layer";
    }
}

// A small tree of its own shows that the check sees what it is meant to see.
class IncludeCheckTest : public testing::Test {
protected:
    // The process id separates runs that overlap. The folder is removed first because an earlier
    // run with the same id may have left files behind.
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("layers-" + std::to_string(getpid()));
        std::filesystem::remove_all(root);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // Creates the parent folders first, since opening a stream does not. The file is closed when
    // the statement ends.
    void Write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }
    std::filesystem::path root;
};

TEST_F(IncludeCheckTest, ReportsIncludesUpwardAndSidewaysButNotDownward) {
    Write("rules/hand.cpp", "#include \"rules/hand.h\"\n#include \"text/gbk.h\"\n#include <vector>\n");
    Write("view/cards.cpp", "#include \"state/table_state.h\"\n  #  include \"launch/client.h\"\n");
    Write("sound/effects.cpp", "#include \"records/ini_file.h\"\n");
    Write("table/seating.cpp", "#include \"platform/qt/shell.h\"\n");
    Write("platform/qt/shell.cpp", "#include \"launch/client.h\"\n");
    Write("launch/lobby.cpp", "#include \"platform/winmsg/listener.h\"\n");
    Write("platform/winmsg/listener.cpp", "#include \"wire/little_endian.h\"\n#include \"platform/qt/shell.h\"\n");

    std::vector<UpwardInclude> upward = FindUpwardIncludes(root);
    // Directory iteration has no fixed order, so the reports are sorted. Each file has only one
    // report, which makes the file name a sufficient key.
    std::sort(upward.begin(), upward.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
    // This must be fatal, because the checks below index up to element 4.
    ASSERT_EQ(upward.size(), 5u) << Describe(upward);
    EXPECT_EQ(upward[0].file, "launch/lobby.cpp");
    EXPECT_EQ(upward[0].included, "platform/winmsg/listener.h");
    EXPECT_EQ(upward[1].file, "platform/winmsg/listener.cpp");
    EXPECT_EQ(upward[1].line, 2);
    EXPECT_EQ(upward[1].included, "platform/qt/shell.h");
    EXPECT_EQ(upward[2].file, "sound/effects.cpp");
    EXPECT_EQ(upward[2].included, "records/ini_file.h");
    EXPECT_EQ(upward[3].file, "table/seating.cpp");
    EXPECT_EQ(upward[4].file, "view/cards.cpp");
    EXPECT_EQ(upward[4].line, 2);
    EXPECT_EQ(upward[4].included, "launch/client.h");
}

// Only the order of the layers is checked, not their numbers, so layers can be added between them.
// A folder under platform keeps both parts of its name, which lets platform/winmsg rank above
// launch while platform/qt has no layer.
TEST(LayerMap, FoldersOfPaths) {
    EXPECT_EQ(FolderOf("table/seating.cpp"), "table");
    EXPECT_EQ(FolderOf("platform/ports/clock.h"), "platform/ports");
    EXPECT_LT(*LayerOf("text"), *LayerOf("rules"));
    EXPECT_LT(*LayerOf("wire"), *LayerOf("state"));
    EXPECT_LT(*LayerOf("table"), *LayerOf("net"));
    EXPECT_FALSE(LayerOf("platform/qt").has_value());
    EXPECT_GT(*LayerOf("platform/winmsg"), *LayerOf("launch"));
}

}  // namespace
}  // namespace tandrel::layers
