// The real program started the way the lobby starts it, for tests at a real table server: a private runtime folder
// (window-message sockets, the single-instance lock), a private copy of the program tree, a private state folder
// (XDG_STATE_HOME, where the record file lives), the lobby's window played by `winmsg listen`, and no screen and no
// message boxes.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "child_process.h"
#include "e2e_environment.h"

namespace tandrel::e2e {

struct ProxyLogin {
    int port = 0;  // on 127.0.0.1
    std::string user;
    std::string password;
};

// The fifteen fields of a launch line for `account` at the server on 127.0.0.1, directly or through a SOCKS5 proxy.
std::string LaunchLine(const std::string& account, int serverPort, const std::optional<ProxyLogin>& proxy = {});

struct RecordSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;  // in file order

    // The value of `key`; empty when the section lacks it.
    std::string Value(const std::string& key) const;
};

// The section's keys and values on one line each, for a failure message.
std::string Describe(const RecordSection& section);

// Whether the sanitizer build looks for leaks when the program ends.
enum class LeakCheck { kAtExit, kNone };

class LiveClient {
public:
    LiveClient() = default;
    // A program still running at the end of the test is ended with SIGTERM, and anything but exit status 0 fails
    // the test: the leak scan runs at that end, and a crash while leaving is seen.
    ~LiveClient();
    LiveClient(const LiveClient&) = delete;
    LiveClient& operator=(const LiveClient&) = delete;

    // Places the program copy and the lobby's window; false, with Diagnostics() saying why, when that failed.
    bool Prepare();
    // On the offscreen platform, on the X server `display` names (":N"), or on the Wayland compositor whose socket
    // it names (a path).
    bool Start(const std::string& launchLine, const std::string& display = {},
               LeakCheck leakCheck = LeakCheck::kAtExit);
    // Before Start: the sanitizer build holds little freed memory back, so that a test that watches the program's
    // memory sees what is in use.
    void HoldBackLittleFreedMemory() { smallQuarantine_ = true; }
    // Before Start: message boxes are real windows, to be answered on the display, not lines on standard error.
    void ShowMessageBoxes() { messageBoxes_ = true; }
    // The sections of the record file in the state folder, in file order.
    std::vector<RecordSection> Record() const;
    // The record file holds rounds 1 to `rounds`, and nothing else, each with all its keys. The program writes the
    // file key by key, so a section can be seen before it is whole.
    bool RecordHoldsRounds(std::size_t rounds) const;
    // The round history's database in the state folder.
    std::string HistoryFile() const { return state_.Path() + "/tandrel/history.sqlite"; }
    // The folder of the program's copy, where an installed program would stand.
    std::string ProgramFolder() const { return tree_.Path() + "/qorv"; }
    // The process id of the program; 0 before it started.
    int Pid() const { return client_ ? client_->Pid() : 0; }
    // True while the program runs.
    bool Running();
    // The program's exit status once it ended within `timeout`; negative while it still runs.
    int WaitForExit(std::chrono::milliseconds timeout) { return client_ ? client_->WaitForExit(timeout) : -1; }
    // Ends the program as a desktop session does (SIGTERM): its exit status, -1 when it did not end within
    // `grace` and had to be killed.
    int Terminate(std::chrono::milliseconds grace = std::chrono::seconds(3));
    // What the program wrote on its standard error.
    std::string Errors();
    // The messages the lobby's window was sent and posted, one line each ("send 274 61728 0").
    std::string LobbyMessages();
    // Everything a failure message needs: what went wrong in Prepare, the program's and the lobby's output, and
    // the record file.
    std::string Diagnostics();

    static constexpr char kLobbyTitle[] = "Wexo山庄";

private:
    std::vector<std::string> Environment() const;

    TempFolder runtime_{"tandrel-live"};
    TempFolder tree_{"tandrel-live-tree"};
    TempFolder state_{"tandrel-live-state"};
    std::string program_;
    std::string problem_;
    bool smallQuarantine_ = false;
    bool messageBoxes_ = false;
    std::optional<ChildProcess> lobby_;
    std::optional<ChildProcess> client_;
};

}  // namespace tandrel::e2e
