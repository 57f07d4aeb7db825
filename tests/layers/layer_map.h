// The core's layers, bottom to top, and the check that every #include under src/ looks down or sideways within
// its own folder, never up. A lower layer that must start something above it calls an interface declared low.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tandrel::layers {

// The layer of a source folder (the path below src/, such as "view" or "platform/ports"); none for a folder
// outside the core's layers (the Qt shell sits on top of all of them and is kept apart by its own target).
std::optional<int> LayerOf(const std::string& folder);

// The folder below src/ that holds `relativePath` ("table/seating.cpp" -> "table",
// "platform/ports/clock.h" -> "platform/ports").
std::string FolderOf(const std::string& relativePath);

struct UpwardInclude {
    std::string file;  // below src/
    int line = 0;
    std::string included;  // as written between the quotes
};

// Every quoted #include in the sources under `srcRoot` that names a header of a higher layer, or of another
// folder of the same layer.
std::vector<UpwardInclude> FindUpwardIncludes(const std::filesystem::path& srcRoot);

}  // namespace tandrel::layers
