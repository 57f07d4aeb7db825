// The real table server, started by a test on a free loopback port with its frame log in the test's folder, and
// that log read back as frames. Only the test's client plays at the server, so every frame the log shows with a
// seat is the client's or one sent to it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "scripted_server.h"

namespace tandrel::e2e {

struct LoggedFrame {
    std::int64_t ms = 0;  // since the server started
    bool in = false;      // written by the client
    int seat = 0;         // the client's seat bit; 0 before its login was answered
    bool watcher = false;  // a watcher's frame: `seat` is the chair it watches
    WireFrame bytes{};

    std::uint8_t Type() const { return bytes[3]; }
};

class TableServerProcess {
public:
    // Starts the server with a fixed seed, so that the bots and the cards play the same way each run; `more` are
    // further options of its command line.
    TableServerProcess(const std::string& folder, std::uint64_t seed, const std::vector<std::string>& more = {});
    // Ends the server with SIGTERM; any exit status but 0 fails the test, so its leak scan is seen too.
    ~TableServerProcess();
    TableServerProcess(const TableServerProcess&) = delete;
    TableServerProcess& operator=(const TableServerProcess&) = delete;

    // The port it listens on; 0 when it could not be started.
    int Port() const { return port_; }
    // The frames logged so far, whole lines only.
    std::vector<LoggedFrame> Log();
    bool Signal(int number);
    // What the server wrote on its standard output and error.
    std::string Diagnostics();

private:
    std::string logPath_;
    std::vector<LoggedFrame> frames_;
    std::size_t readBytes_ = 0;
    std::string partLine_;
    int port_ = 0;
    std::optional<ChildProcess> process_;
};

// Little-endian numbers inside a frame.
std::uint32_t ReadLE32(const WireFrame& frame, std::size_t at);
std::uint64_t ReadLE64(const WireFrame& frame, std::size_t at);

}  // namespace tandrel::e2e
