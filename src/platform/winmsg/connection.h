// The sender's side of window messages: a connection to the socket of the window with a given title, carrying any
// number of messages in turn, and the wait for the result of a send. A window exists exactly when its socket
// accepts a connection, so finding a window is connecting to it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/winmsg/packet.h"
#include "platform/winmsg/unique_fd.h"

namespace tandrel::winmsg {

// How long a sender waits for the result of a send, as the lobby link promises.
inline constexpr int kAnswerTimeoutMs = 5000;

class Connection {
public:
    // Nothing when no window listens under the title (a socket file left behind by a dead listener included).
    // An empty `folder` is the one the environment names (Folder()).
    static std::optional<Connection> Open(const std::string& title, const std::string& folder = {});

    // Writes the whole message; false when the window has gone.
    bool Write(const Packet& packet);
    // Waits for the answer to a send written before; nothing when the window closed or was silent for timeoutMs.
    // A connection that failed once is of no further use, as a late answer would be taken for the next one.
    std::optional<std::int32_t> ReadAnswer(int timeoutMs = kAnswerTimeoutMs);

private:
    explicit Connection(UniqueFd fd) : fd_(std::move(fd)) {}

    UniqueFd fd_;
};

bool WindowExists(const std::string& title, const std::string& folder = {});

// Connects a fresh socket to the socket file at `path`: 0 with the connection in `out`, or the errno of the failure,
// which tells a listener whether the file it found is still in use.
int ConnectTo(const std::string& path, UniqueFd& out);

}  // namespace tandrel::winmsg
