/*
 * Starts an X server as a child process and then runs one short-lived X tool for each question or
 * mouse action. The constructor sets the display's name last, after the tools are found and the
 * server has reported its number, so an empty name tells a test that nothing here can be used.
 * Every tool call goes through Run, which points the tool at this display and turns a failure into
 * an empty optional. The public methods pass that on as a null image, an empty collection, an
 * empty optional or false.
 */
#include "private_display.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>

namespace tandrel::e2e {

namespace {

using namespace std::chrono_literals;

constexpr auto kToolTime = 20s;

}  // namespace

// The first executable match in PATH order wins. Empty entries are skipped, although a shell would
// read them as the current folder.
std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

PrivateDisplay::PrivateDisplay(int width, int height) {
    for (const char* tool : {"Xvfb", "import", "xwininfo", "xdotool"}) {
        if (FindProgram(tool).empty()) return;
    }
    // Xvfb picks a free display itself and writes its number on descriptor 1 once it takes clients. Without
    // -noreset the server resets whenever its last client leaves, a program or an X tool, and refuses the
    // connections made meanwhile: the next program or tool of the test would now and then find no display.
    server_.emplace(FindProgram("Xvfb"),
                    std::vector<std::string>{"-displayfd", "1", "-screen", "0",
                                             std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten",
                                             "tcp", "-noreset"});
    if (!server_->Started()) return;
    // A loaded machine may take a while to start a server; only one that never comes up fails the test.
    if (!WaitUntil([this] { return server_->Output().find('\n') != std::string::npos; }, 60s)) return;
    // The wait above has seen the line break, so the number is complete: "99\n" gives the name
    // ":99".
    const std::string& output = server_->Output();
    name_ = ":" + output.substr(0, output.find('\n'));
}

std::optional<std::string> PrivateDisplay::Run(const std::string& tool, const std::vector<std::string>& arguments) {
    ChildProcess process(FindProgram(tool), arguments, {Variable()});
    if (!process.Started() || process.WaitForExit(kToolTime) != 0) return std::nullopt;
    return process.Output();
}

QImage PrivateDisplay::Screenshot() {
    const std::string file = shots_.Path() + "/screen.png";
    // import writes its picture to the file, so only Run's success matters here. Each call
    // overwrites the same file, which is harmless because QImage has loaded it before the call
    // returns.
    if (!Run("import", {"-window", "root", file})) return {};
    return QImage(QString::fromStdString(file));
}

std::optional<QPoint> PrivateDisplay::WindowOrigin(const std::string& title) {
    const std::optional<std::string> info = Run("xwininfo", {"-name", title});
    if (!info) return std::nullopt;
    // The optional minus sign matters: a window that reaches past the left or top edge has a
    // negative origin.
    static const std::regex kX(R"(Absolute upper-left X:\s+(-?\d+))");
    static const std::regex kY(R"(Absolute upper-left Y:\s+(-?\d+))");
    std::smatch x;
    std::smatch y;
    if (!std::regex_search(*info, x, kX) || !std::regex_search(*info, y, kY)) return std::nullopt;
    return QPoint(std::stoi(x[1]), std::stoi(y[1]));
}

std::set<std::string> PrivateDisplay::ShownWindows() {
    std::set<std::string> windows;
    const std::optional<std::string> tree = Run("xwininfo", {"-root", "-children"});
    if (!tree) return windows;
    // Matches only lines that begin with an indented id, which are the children. The root and
    // parent lines have words before their id and drop out.
    static const std::regex kWindow(R"(^\s+(0x[0-9a-f]+) )");
    std::istringstream lines(*tree);
    for (std::string line; std::getline(lines, line);) {
        std::smatch id;
        if (!std::regex_search(line, id, kWindow)) continue;
        // The list of children does not tell whether a window is mapped, so each one is asked
        // separately. One that closes in between makes Run fail and is left out.
        const std::optional<std::string> info = Run("xwininfo", {"-id", id[1]});
        if (info && info->find("Map State: IsViewable") != std::string::npos) windows.insert(id[1]);
    }
    return windows;
}

bool PrivateDisplay::Click(QPoint at) {
    return Run("xdotool", {"mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"}).has_value();
}

std::vector<std::string> PrivateDisplay::FindWindows(const std::vector<std::string>& searchArguments) {
    std::vector<std::string> arguments{"search"};
    arguments.insert(arguments.end(), searchArguments.begin(), searchArguments.end());
    std::vector<std::string> windows;
    // A search without a match fails in xdotool, so "none found" and a failed run both end as an
    // empty list.
    std::istringstream lines(Xdotool(arguments).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) windows.push_back(line);
    }
    return windows;
}

bool PrivateDisplay::PressKey(const std::string& key) { return Run("xdotool", {"key", key}).has_value(); }

bool PrivateDisplay::RightClick(QPoint at) {
    return Run("xdotool", {"mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "3"}).has_value();
}

}  // namespace tandrel::e2e
