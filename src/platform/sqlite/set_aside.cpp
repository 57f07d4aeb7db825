#include "platform/sqlite/set_aside.h"

#include <filesystem>
#include <system_error>

namespace tandrel::sqlite {

namespace {

constexpr const char* kJournalSuffixes[] = {"-wal", "-shm"};
constexpr int kMostTries = 100;

}  // namespace

std::optional<std::string> SetAside(const std::string& path, const std::string& stamp) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (int n = 1; n <= kMostTries; ++n) {
        std::string target = path + ".damaged-" + stamp;
        if (n > 1) target += "-" + std::to_string(n);
        if (fs::exists(target, error) || fs::exists(target + "-wal", error)) continue;
        fs::rename(path, target, error);
        if (error) return std::nullopt;
        for (const char* suffix : kJournalSuffixes) {
            // A journal left under the old name would be read into the new file: gone it must be, moved or not.
            std::error_code ignored;
            if (!fs::exists(path + suffix, ignored)) continue;
            fs::rename(path + suffix, target + suffix, ignored);
            if (ignored) fs::remove(path + suffix, ignored);
        }
        return fs::path(target).filename().string();
    }
    return std::nullopt;
}

}  // namespace tandrel::sqlite
