/*
 * Finds the built tree and makes private folders for a run: a temporary folder that its object
 * removes, and a program folder that has its own executable but shares the rest with the build
 * through symbolic links.
 */
#include "e2e_environment.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tandrel::e2e {

namespace fs = std::filesystem;

namespace {

constexpr char kProgramName[] = "tandrel";

}  // namespace

std::string Dist() {
    const char* dist = std::getenv("TANDREL_DIST");
    return dist != nullptr ? dist : "build/dist";
}

TempFolder::TempFolder(const std::string& prefix) {
    // mkdtemp writes the chosen name over the six X in place; on failure path_ stays empty and the
    // destructor removes nothing.
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    chmod(path_.c_str(), 0700);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
}

std::string PlaceProgramCopy(const std::string& folder) {
    // Made absolute because a relative link target would be looked up from the link's own folder.
    const fs::path built = fs::absolute(Dist());
    const fs::path programFolder = fs::path(folder) / "qorv";
    std::error_code error;
    fs::create_directories(programFolder, error);
    if (error) return {};
    // The program finds its folder from its own executable file, which a symbolic link would not change.
    const fs::path program = programFolder / kProgramName;
    fs::create_hard_link(built / "qorv" / kProgramName, program, error);
    // A hard link cannot cross file systems, for example into a temporary folder held in memory;
    // then the file is copied.
    if (error && !fs::copy_file(built / "qorv" / kProgramName, program, error)) return {};
    for (const fs::directory_entry& entry : fs::directory_iterator(built / "qorv", error)) {
        const fs::path name = entry.path().filename();
        if (name == kProgramName) continue;
        fs::create_symlink(entry.path(), programFolder / name, error);
    }
    fs::create_directory_symlink(built / "common", fs::path(folder) / "common", error);
    return error ? std::string() : program.string();
}

}  // namespace tandrel::e2e
