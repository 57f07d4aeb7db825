/*
 * Runs the table server as a child process and turns its growing frame log into LoggedFrame
 * records. The constructor tries ports until the server reports that it listens. Log() reads on
 * from where its last call stopped, parses the finished lines and returns the whole history kept
 * in frames_.
 */
#include "table_server_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>

#include "e2e_environment.h"
#include "loopback_port.h"

namespace tandrel::e2e {

namespace {

using namespace std::chrono_literals;

// Another program may take the chosen port first; the server then ends at once and the next port is tried.
constexpr int kStartTries = 5;
constexpr char kListening[] = "tableserver listening on ";

// Lower-case digits only; an upper-case one gives -1 and so rejects the whole line.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Needs exactly 544 digits for the 272 bytes. On false, `bytes` may already be partly filled.
bool ParseHex(const std::string& hex, WireFrame& bytes) {
    if (hex.size() != 2 * bytes.size()) return false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = HexDigit(hex[2 * i]);
        const int low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return true;
}

std::optional<LoggedFrame> ParseLine(const std::string& line) {
    std::istringstream words(line);
    LoggedFrame frame;
    std::string direction;
    std::string seatWord;
    std::string typeWord;
    int type = 0;
    std::string hex;
    if (!(words >> frame.ms >> direction >> seatWord >> frame.seat >> typeWord >> type >> hex)) return std::nullopt;
    if ((direction != "in" && direction != "out") || (seatWord != "seat" && seatWord != "watch") ||
        typeWord != "type") {
        return std::nullopt;
    }
    frame.in = direction == "in";
    frame.watcher = seatWord == "watch";
    // The type is logged twice, as a number and as byte 3 of the frame; a line where they differ
    // is dropped.
    if (!ParseHex(hex, frame.bytes) || frame.Type() != type) return std::nullopt;
    return frame;
}

}  // namespace

TableServerProcess::~TableServerProcess() {
    if (!process_ || !process_->Started()) return;
    EXPECT_EQ(process_->Terminate(3s), 0) << Diagnostics();
}

// port_ doubles as the success flag: it ends the loop once set, and stays 0 when every try fails.
TableServerProcess::TableServerProcess(const std::string& folder, std::uint64_t seed,
                                       const std::vector<std::string>& more)
    : logPath_(folder + "/frames.log") {
    for (int attempt = 0; attempt < kStartTries && port_ == 0; ++attempt) {
        const int port = PickLoopbackPort();
        if (port == 0) continue;
        std::vector<std::string> arguments{"--listen", "127.0.0.1:" + std::to_string(port), "--seed",
                                           std::to_string(seed), "--log", logPath_};
        arguments.insert(arguments.end(), more.begin(), more.end());
        process_.emplace(Dist() + "/tools/tableserver", arguments);
        if (!process_->Started()) return;
        // The closing blank keeps port 4000 from matching a line about port 40001.
        const std::string line = kListening + std::string("127.0.0.1:") + std::to_string(port) + " ";
        bool ended = false;
        WaitUntil(
            [&] {
                // Looking for an exit at each step lets a failed start move on to the next port
                // without using up the 10 s.
                ended = process_->WaitForExit(0ms) >= 0;
                return ended || process_->Output().find(line) != std::string::npos;
            },
            10s);
        if (!ended && process_->Output().find(line) != std::string::npos) port_ = port;
    }
}

std::vector<LoggedFrame> TableServerProcess::Log() {
    std::ifstream file(logPath_, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(readBytes_));
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Counts the unfinished tail too, since partLine_ keeps it. After "ab\ncd" the offset is 5,
    // "ab" is parsed and "cd" waits for its line end.
    readBytes_ += text.size();
    partLine_ += text;
    std::size_t start = 0;
    // A line still being written has no line end yet and waits for the next reading.
    for (std::size_t end = partLine_.find('\n'); end != std::string::npos; end = partLine_.find('\n', start)) {
        if (auto frame = ParseLine(partLine_.substr(start, end - start))) frames_.push_back(*frame);
        start = end + 1;
    }
    partLine_.erase(0, start);
    return frames_;
}

bool TableServerProcess::Signal(int number) {
    // kill() takes 0 or a negative number as a process group, so only a positive pid may reach it.
    return process_ && process_->Pid() > 0 && kill(process_->Pid(), number) == 0;
}

std::string TableServerProcess::Diagnostics() {
    if (!process_) return "table server not started";
    return "table server output: " + process_->Output() + process_->Errors();
}

std::uint32_t ReadLE32(const WireFrame& frame, std::size_t at) {
    std::uint32_t value = 0;
    // Goes from the highest byte down: 04 03 02 01 gives 0x01020304. The index is unchecked, so
    // `at` may be 268 at most.
    for (std::size_t i = 4; i-- > 0;) value = value << 8 | frame[at + i];
    return value;
}

std::uint64_t ReadLE64(const WireFrame& frame, std::size_t at) {
    std::uint64_t value = 0;
    // Same scheme over eight bytes; here `at` may be 264 at most.
    for (std::size_t i = 8; i-- > 0;) value = value << 8 | frame[at + i];
    return value;
}

}  // namespace tandrel::e2e
