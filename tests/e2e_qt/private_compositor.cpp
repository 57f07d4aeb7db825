#include "private_compositor.h"

#include <chrono>
#include <filesystem>
#include <regex>
#include <sstream>
#include <system_error>

#include "private_display.h"

namespace tandrel::e2e {

namespace {

using namespace std::chrono_literals;

constexpr char kSocketName[] = "tandrel-wayland";
constexpr auto kToolTime = 20s;

}  // namespace

PrivateCompositor::PrivateCompositor(int width, int height) {
    for (const char* tool : {"weston", "weston-screenshooter", "weston-debug"}) {
        if (FindProgram(tool).empty()) return;
    }
    // --debug offers the screenshooter and the scene graph to every client; --idle-time=0 keeps the output from
    // blanking; the desktop shell's panel and background are left as they are.
    server_.emplace(FindProgram("weston"),
                    std::vector<std::string>{"--backend=headless-backend.so", "--use-pixman", "--debug", "--no-config",
                                             "--idle-time=0", std::string("--socket=") + kSocketName,
                                             "--width=" + std::to_string(width), "--height=" + std::to_string(height)},
                    std::vector<std::string>{"XDG_RUNTIME_DIR=" + runtime_.Path()});
    if (!server_->Started()) return;
    const std::string socket = runtime_.Path() + "/" + kSocketName;
    // The shell's panel is the compositor's first client: once it shows, the compositor takes clients.
    const bool ready = WaitUntil(
        [&] {
            std::error_code ignored;
            if (!std::filesystem::exists(socket, ignored)) return false;
            socket_ = socket;
            const bool panel = SceneGraph().find("panel for output") != std::string::npos;
            socket_.clear();
            return panel;
        },
        60s);
    if (ready) socket_ = socket;
}

std::optional<std::string> PrivateCompositor::Run(const std::string& command) {
    if (socket_.empty()) return std::nullopt;
    ChildProcess process("/bin/sh", {"-c", command},
                         {"XDG_RUNTIME_DIR=" + runtime_.Path(), "WAYLAND_DISPLAY=" + socket_});
    if (!process.Started() || process.WaitForExit(kToolTime) != 0) return std::nullopt;
    return process.Output();
}

QImage PrivateCompositor::Screenshot() {
    // The screenshooter writes its picture into the folder it runs in, under a name of its own.
    namespace fs = std::filesystem;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(shots_.Path(), error)) fs::remove(entry, error);
    if (!Run("cd '" + shots_.Path() + "' && exec weston-screenshooter")) return {};
    for (const fs::directory_entry& entry : fs::directory_iterator(shots_.Path(), error)) {
        if (entry.path().extension() == ".png") return QImage(QString::fromStdString(entry.path().string()));
    }
    return {};
}

std::string PrivateCompositor::SceneGraph() { return Run("exec weston-debug scene-graph").value_or(std::string()); }

std::vector<QRect> PrivateCompositor::ViewsOf(int pid) {
    // "View 0 (role xdg_toplevel, PID 123, surface ID 5, ...):" and, a few lines on, "position: (x, y) -> (x, y)".
    static const std::regex kView(R"(View \d+ \(.*PID (\d+),)");
    static const std::regex kPosition(R"(position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))");
    std::vector<QRect> views;
    std::istringstream lines(SceneGraph());
    bool ours = false;
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_search(line, match, kView)) {
            ours = std::stoi(match[1]) == pid;
        } else if (ours && std::regex_search(line, match, kPosition)) {
            const QPoint from(std::stoi(match[1]), std::stoi(match[2]));
            const QPoint to(std::stoi(match[3]), std::stoi(match[4]));
            views.push_back(QRect(from, to - QPoint(1, 1)));
            ours = false;
        }
    }
    return views;
}

std::string PrivateCompositor::Diagnostics() {
    if (!server_) return "weston, weston-screenshooter or weston-debug is missing";
    return "weston:\n" + server_->Output() + server_->Errors() + "\nscene graph:\n" + SceneGraph();
}

}  // namespace tandrel::e2e
