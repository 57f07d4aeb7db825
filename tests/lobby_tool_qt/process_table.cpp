/*
 * Answers questions about processes by reading /proc afresh on each call, with nothing kept in
 * between. A scan of the numbered folders feeds each one's stat line to a single parser, and the
 * same parser tells whether a given process has ended.
 */
#include "process_table.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tandrel::lobby {
namespace {

struct ProcessStatus {
    std::string name;
    char state = '?';
    pid_t parent = 0;
};

// /proc/PID/stat reads "PID (NAME) STATE PPID ..."; the name may hold blanks and parentheses, so it ends at the
// last closing one.
bool ReadStatus(pid_t pid, ProcessStatus& status) {
    // A process can vanish between the listing and this read; the file then fails to open or read,
    // and the result is false.
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(file, line)) return false;
    const std::size_t open = line.find('(');
    const std::size_t close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return false;
    status.name = line.substr(open + 1, close - open - 1);
    std::istringstream rest(line.substr(close + 1));
    // For "42 (a (b)) S 7" the name is "a (b)", the state S and the parent 7.
    return static_cast<bool>(rest >> status.state >> status.parent);
}

}  // namespace

std::vector<pid_t> ChildrenNamed(pid_t parent, const std::string& name) {
    std::vector<pid_t> children;
    // With an error code, a /proc that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string folder = entry.path().filename().string();
        // Skips entries such as "self", on which std::stol would throw.
        if (folder.find_first_not_of("0123456789") != std::string::npos) continue;
        const auto pid = static_cast<pid_t>(std::stol(folder));
        ProcessStatus status;
        if (ReadStatus(pid, status) && status.parent == parent && status.name == name) children.push_back(pid);
    }
    return children;
}

pid_t ChildNamed(pid_t parent, const std::string& name) {
    const std::vector<pid_t> children = ChildrenNamed(parent, name);
    return children.empty() ? 0 : children.front();
}

bool ProcessEnded(pid_t pid) {
    ProcessStatus status;
    return !ReadStatus(pid, status) || status.state == 'Z';
}

}  // namespace tandrel::lobby
