#include "layers/layer_map.h"

#include <fstream>
#include <map>
#include <regex>

namespace tandrel::layers {

namespace {

const std::map<std::string, int>& Layers() {
    static const std::map<std::string, int> layers{
        {"platform/ports", 1},
        {"text", 1},
        // The fake adapters stand on the ports they implement; only tests include them.
        {"platform/fake", 2},
        {"rules", 2},
        {"wire", 3},
        {"state", 4},
        {"view", 5},
        {"sound", 6},
        {"records", 6},
        {"chat", 7},
        {"table", 8},
        {"net", 9},
        {"launch", 10},
        // The window-message transport is an adapter, not core: above every core layer, so that no core file
        // includes it (the core reaches it through the lobby link's port), while its own includes are checked.
        {"platform/winmsg", 11},
        // The round history's database adapter, likewise.
        {"platform/sqlite", 11},
    };
    return layers;
}

}  // namespace

std::optional<int> LayerOf(const std::string& folder) {
    const auto found = Layers().find(folder);
    if (found == Layers().end()) return std::nullopt;
    return found->second;
}

std::string FolderOf(const std::string& relativePath) {
    const std::filesystem::path parent = std::filesystem::path(relativePath).parent_path();
    return parent.generic_string();
}

std::vector<UpwardInclude> FindUpwardIncludes(const std::filesystem::path& srcRoot) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<UpwardInclude> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(srcRoot)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = std::filesystem::relative(entry.path(), srcRoot).generic_string();
        const std::string folder = FolderOf(file);
        const std::optional<int> own = LayerOf(folder);
        if (!own) continue;
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch match;
            if (!std::regex_search(text, match, kInclude)) continue;
            const std::string included = match[1];
            const std::string target = FolderOf(included);
            if (target == folder) continue;
            const std::optional<int> theirs = LayerOf(target);
            // A header outside the layers (the Qt shell, say) is as far above the core as a header can be.
            if (!theirs || *theirs >= *own) found.push_back({file, line, included});
        }
    }
    return found;
}

}  // namespace tandrel::layers
