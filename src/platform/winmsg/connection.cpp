/*
 * Connects to a window's Unix socket and exchanges fixed-size packets and answers over it. Open
 * turns a title into a socket path and connects; Write and ReadAnswer then loop until every byte
 * has passed. Any failure closes fd_, and that closed state is how later calls know to fail at
 * once.
 */
#include "platform/winmsg/connection.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>

#include "platform/winmsg/socket_paths.h"

namespace tandrel::winmsg {

namespace {

// Bounds how long a connect waits when a live listener's backlog is full.
constexpr timeval kConnectTimeout{kAnswerTimeoutMs / 1000, 0};

}  // namespace

int ConnectTo(const std::string& path, UniqueFd& out) {
    UniqueFd fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd.Valid()) return errno;
    // Five seconds, from 5000 / 1000 in whole seconds. The option stays on the socket, so it also
    // limits each blocking send in Write, where a timeout counts as failure.
    setsockopt(fd.Get(), SOL_SOCKET, SO_SNDTIMEO, &kConnectTimeout, sizeof kConnectTimeout);
    const sockaddr_un address = SocketAddress(path);
    int result;
    do {
        result = connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (result != 0 && errno == EINTR);
    // A connect that a signal interrupted may have been made meanwhile; asked again, it answers EISCONN.
    if (result != 0 && errno != EISCONN) return errno;
    out = std::move(fd);
    return 0;
}

std::optional<Connection> Connection::Open(const std::string& title, const std::string& folder) {
    const std::optional<std::string> path = SocketPath(title, folder);
    UniqueFd fd;
    if (!path || ConnectTo(*path, fd) != 0) return std::nullopt;
    return Connection(std::move(fd));
}

bool Connection::Write(const Packet& packet) {
    const std::array<std::uint8_t, kPacketBytes> bytes = EncodePacket(packet);
    std::size_t sent = 0;
    while (fd_.Valid() && sent < bytes.size()) {
        // MSG_NOSIGNAL: a window that went away is a false return, not a SIGPIPE for the whole program.
        const ssize_t result = send(fd_.Get(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (result > 0) {
            sent += static_cast<std::size_t>(result);
        } else if (result == 0 || errno != EINTR) {
            // Part of the packet may already be out, and anything sent after it would be read out
            // of step, so the connection is given up.
            fd_.Reset();
        }
    }
    return fd_.Valid();
}

std::optional<std::int32_t> Connection::ReadAnswer(int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    // One fixed deadline for the whole answer: interrupted waits and partial reads do not extend
    // it.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::array<std::uint8_t, kAnswerBytes> bytes{};
    std::size_t got = 0;
    while (fd_.Valid() && got < bytes.size()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd entry{fd_.Get(), POLLIN, 0};
        // poll takes a negative timeout as wait forever, so an expired deadline skips it and
        // counts as a timeout.
        const int ready = left > 0 ? poll(&entry, 1, static_cast<int>(left)) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            fd_.Reset();
            break;
        }
        const ssize_t result = recv(fd_.Get(), bytes.data() + got, bytes.size() - got, MSG_DONTWAIT);
        // Zero bytes means the other side closed. EAGAIN after a successful poll only sends the
        // loop round to wait again.
        if (result > 0) {
            got += static_cast<std::size_t>(result);
        } else if (result == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
            fd_.Reset();
        }
    }
    if (!fd_.Valid()) return std::nullopt;
    return DecodeAnswer(bytes);
}

bool WindowExists(const std::string& title, const std::string& folder) {
    // The probing connection is closed on return without a packet having been sent.
    return Connection::Open(title, folder).has_value();
}

}  // namespace tandrel::winmsg
