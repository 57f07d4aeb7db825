/*
 * Runs a headless sway in a temporary folder that is both its runtime folder and its home, and
 * talks to it through swaymsg child processes. The constructor sets ipc_ as soon as the control
 * socket appears, but socket_ only when the Wayland socket exists too and a tree query has
 * succeeded, so an empty socket_ means that startup did not finish. Questions about windows fetch
 * a new tree each time and search its JSON, so the answers follow the compositor's current state.
 */
#include "private_sway.h"

#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>
#include <vector>

#include "private_display.h"

namespace tandrel::e2e {

namespace {

using namespace std::chrono_literals;

constexpr char kUser[] = "nobody";
constexpr char kGroup[] = "nogroup";
// This name is not handed to sway: the constructor expects sway to choose it in its fresh runtime
// folder.
constexpr char kSocketName[] = "wayland-1";

// Searches depth first and stops at the first match. Floating windows are listed apart from tiled
// ones, so both lists are followed; a missing list reads as an empty array and ends the descent.
bool AnyNode(const QJsonObject& node, const std::function<bool(const QJsonObject&)>& holds) {
    if (holds(node)) return true;
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(QLatin1String(children)).toArray()) {
            if (AnyNode(child.toObject(), holds)) return true;
        }
    }
    return false;
}

}  // namespace

PrivateSway::PrivateSway() {
    for (const char* tool : {"sway", "swaymsg", "setpriv"}) {
        if (FindProgram(tool).empty()) return;
    }
    const std::string config = runtime_.Path() + "/config";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // sway reads it.
    std::ofstream(config) << "output HEADLESS-1 resolution 1280x1024\n";
    std::vector<std::string> command{FindProgram("sway"), "-c", config};
    if (geteuid() == 0) {
        std::error_code ignored;
        // The chown below covers only the folder, where sway must create its sockets. The config
        // stays root's, so the other user needs this read permission.
        std::filesystem::permissions(config, std::filesystem::perms::others_read, std::filesystem::perm_options::add,
                                     ignored);
        if (ChildProcess("/bin/chown", {std::string(kUser) + ":" + kGroup, runtime_.Path()}).WaitForExit(10s) != 0) {
            return;
        }
        // Put in front, this makes the command "setpriv --reuid=nobody --regid=nogroup
        // --clear-groups sway -c config".
        command.insert(command.begin(), {FindProgram("setpriv"), std::string("--reuid=") + kUser,
                                         std::string("--regid=") + kGroup, "--clear-groups"});
    }
    const std::string program = command.front();
    command.erase(command.begin());
    server_.emplace(program, command,
                    std::vector<std::string>{"XDG_RUNTIME_DIR=" + runtime_.Path(), "HOME=" + runtime_.Path(),
                                             "WLR_BACKENDS=headless", "WLR_LIBINPUT_NO_DEVICES=1",
                                             "WLR_RENDERER=pixman", "WAYLAND_DISPLAY=", "DISPLAY="});
    if (!server_->Started()) return;
    const bool ready = WaitUntil(
        [&] {
            std::error_code ignored;
            for (const auto& entry : std::filesystem::directory_iterator(runtime_.Path(), ignored)) {
                // The rest of the socket's name varies from run to run, hence the prefix. ipc_ has
                // to be set before Tree() below, which gives nothing without it.
                if (entry.path().filename().string().starts_with("sway-ipc.")) ipc_ = entry.path().string();
            }
            return !ipc_.empty() && std::filesystem::exists(runtime_.Path() + "/" + kSocketName, ignored) &&
                   Tree().has_value();
        },
        60s);
    if (ready) socket_ = runtime_.Path() + "/" + kSocketName;
}

std::optional<std::string> PrivateSway::Tree() {
    if (ipc_.empty()) return std::nullopt;
    ChildProcess query(FindProgram("swaymsg"), {"-s", ipc_, "-r", "-t", "get_tree"});
    if (query.WaitForExit(10s) != 0) return std::nullopt;
    return query.Output();
}

bool PrivateSway::Command(const std::string& command) {
    if (ipc_.empty()) return false;
    ChildProcess run(FindProgram("swaymsg"), {"-s", ipc_, command});
    return run.WaitForExit(10s) == 0;
}

bool PrivateSway::Has(int pid, const char* flag) {
    const std::optional<std::string> tree = Tree();
    if (!tree) return false;
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(*tree)).object();
    return AnyNode(root, [&](const QJsonObject& node) {
        // A node without a pid reads as 0 and one without the flag as false, so plain containers
        // do not match a real process.
        return node.value(QLatin1String("pid")).toInt() == pid &&
               (flag == nullptr || node.value(QLatin1String(flag)).toBool());
    });
}

std::string PrivateSway::Diagnostics() {
    if (!server_) return "sway, swaymsg or setpriv is missing";
    return "sway:\n" + server_->Output() + server_->Errors() + "\ntree:\n" + Tree().value_or("(none)");
}

}  // namespace tandrel::e2e
