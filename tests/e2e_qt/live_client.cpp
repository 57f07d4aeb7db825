/*
 * Runs the real program as a child process beside a winmsg child that plays the lobby, and reads
 * back the record file from the state folder. Prepare goes first: it sets the program path that
 * Start launches and waits for the lobby's window. Both children get the same private folders from
 * Environment, so they meet in one runtime folder. Before Start, questions about the client are
 * answered with false, 0, -1 or empty text.
 */
#include "live_client.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/winmsg/connection.h"

namespace tandrel::e2e {

namespace {

using namespace std::chrono_literals;

constexpr char kKey[] = "k3y";
constexpr char kRecordFile[] = "/tandrel/info.qz";
// Name and picture of four seats, then twelve result captions.
constexpr std::size_t kRoundKeys = 20;

}  // namespace

std::string LaunchLine(const std::string& account, int serverPort, const std::optional<ProxyLogin>& proxy) {
    // Both forms hold five fields with four separators, so the fields behind them keep their
    // places. Without a proxy they are 0, empty, 0, empty, empty.
    const std::string proxyFields =
        proxy ? "5$127.0.0.1$" + std::to_string(proxy->port) + "$" + proxy->user + "$" + proxy->password : "0$$0$$";
    return account + "$" + kKey + "$127.0.0.1$" + std::to_string(serverPort) + "$Room 1$" + proxyFields + "$0$" +
           LiveClient::kLobbyTitle + "$Cap$$$";
}

LiveClient::~LiveClient() {
    // Only a program that still runs is judged here. One that ended earlier is not looked at, so a
    // test that cares about its status asks WaitForExit itself.
    if (!Running()) return;
    const int status = Terminate();
    EXPECT_EQ(status, 0) << "the program did not end cleanly on SIGTERM\n" << Diagnostics();
}

bool LiveClient::Prepare() {
    program_ = PlaceProgramCopy(tree_.Path());
    if (program_.empty()) {
        problem_ = "could not copy the program tree from " + Dist();
        return false;
    }
    lobby_.emplace(Dist() + "/tools/winmsg", std::vector<std::string>{"listen", kLobbyTitle}, Environment());
    if (!lobby_->Started()) {
        problem_ = "could not start winmsg";
        return false;
    }
    // The test looks for the lobby's window in the same runtime folder as the programs.
    setenv("XDG_RUNTIME_DIR", runtime_.Path().c_str(), 1);
    if (!WaitUntil([] { return winmsg::WindowExists(kLobbyTitle); }, 5s)) {
        problem_ = "the lobby's window did not appear";
        return false;
    }
    return true;
}

bool LiveClient::Start(const std::string& launchLine, const std::string& display, LeakCheck leakCheck) {
    std::vector<std::string> environment = Environment();
    // The tests' own environment turns message boxes into lines; only "1" does, so "0" overrides it.
    environment.push_back(messageBoxes_ ? "TANDREL_HEADLESS=0" : "TANDREL_HEADLESS=1");
    // The extra options go behind the inherited ones, where the sanitizer lets a later setting
    // win: "a=1" with kNone becomes "a=1:detect_leaks=0". When the variable is unset nothing is
    // passed, and neither leakCheck nor the small quarantine has an effect.
    if (const char* asan = std::getenv("ASAN_OPTIONS"); asan != nullptr) {
        environment.push_back(std::string("ASAN_OPTIONS=") + asan + (smallQuarantine_ ? ":quarantine_size_mb=16" : "") +
                              (leakCheck == LeakCheck::kNone ? ":detect_leaks=0" : ""));
    }
    // The first character tells the displays apart: a path such as "/tmp/w" selects Wayland,
    // anything else that is not empty, such as ":5", selects X.
    if (display.empty()) {
        environment.push_back("QT_QPA_PLATFORM=offscreen");
    } else if (display.front() == '/') {
        // A Wayland compositor's socket, and no X server beside it.
        environment.push_back("QT_QPA_PLATFORM=wayland");
        environment.push_back("WAYLAND_DISPLAY=" + display);
        environment.push_back("DISPLAY=");
    } else {
        environment.push_back("QT_QPA_PLATFORM=xcb");
        environment.push_back("DISPLAY=" + display);
    }
    client_.emplace(program_, std::vector<std::string>{launchLine}, environment);
    return client_->Started();
}

// The first match wins when a key is repeated, and a key with an empty value looks the same as a
// missing one.
std::string RecordSection::Value(const std::string& key) const {
    for (const auto& [name, value] : keys) {
        if (name == key) return value;
    }
    return {};
}

std::string Describe(const RecordSection& section) {
    std::string text = "[" + section.name + "]\n";
    for (const auto& [key, value] : section.keys) text += key + "=" + value + "\n";
    return text;
}

// A missing file reads as empty text and gives no sections. A last line without a newline is still
// taken, as the program may be in the middle of writing.
std::vector<RecordSection> LiveClient::Record() const {
    std::ifstream file(state_.Path() + kRecordFile, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<RecordSection> sections;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Splits at the first equals sign, so "a=b=c" is key "a" with value "b=c". Key lines ahead
        // of the first section header have no section to join and are dropped.
        if (line.starts_with('[') && line.ends_with(']')) {
            sections.push_back(RecordSection{line.substr(1, line.size() - 2), {}});
        } else if (const std::size_t equals = line.find('='); !sections.empty() && equals != std::string::npos) {
            sections.back().keys.emplace_back(line.substr(0, equals), line.substr(equals + 1));
        }
    }
    return sections;
}

// For two rounds the sections must be "juNum:1" and "juNum:2" in that order, with 20 keys each.
// Only the number of keys is compared, not their names.
bool LiveClient::RecordHoldsRounds(std::size_t rounds) const {
    const std::vector<RecordSection> record = Record();
    if (record.size() != rounds) return false;
    for (std::size_t r = 0; r < rounds; ++r) {
        if (record[r].name != "juNum:" + std::to_string(r + 1) || record[r].keys.size() != kRoundKeys) return false;
    }
    return true;
}

// A wait of 0 ms only polls; a negative result means the program has not ended.
bool LiveClient::Running() { return client_ && client_->Started() && client_->WaitForExit(0ms) < 0; }

int LiveClient::Terminate(std::chrono::milliseconds grace) { return client_ ? client_->Terminate(grace) : -1; }

std::string LiveClient::LobbyMessages() { return lobby_ ? lobby_->Output() : std::string(); }

std::string LiveClient::Errors() { return client_ ? client_->Errors() : std::string(); }

std::string LiveClient::Diagnostics() {
    std::string text = problem_;
    if (client_) text += "\nclient stderr:\n" + client_->Errors() + "\nclient stdout:\n" + client_->Output();
    if (lobby_) text += "\nlobby:\n" + lobby_->Output() + lobby_->Errors();
    text += "\nrecord file:\n";
    for (const RecordSection& section : Record()) text += Describe(section);
    return text;
}

std::vector<std::string> LiveClient::Environment() const {
    return {"XDG_RUNTIME_DIR=" + runtime_.Path(), "HOME=" + tree_.Path(), "XDG_STATE_HOME=" + state_.Path()};
}

}  // namespace tandrel::e2e
