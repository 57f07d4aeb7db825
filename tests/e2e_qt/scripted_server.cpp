/*
 * Plays the server's end of one TCP connection on loopback without threads: the sockets are
 * non-blocking and work is done only when the test calls in. Sending and reading first go through
 * Accept, so a client is picked up by whichever call comes first after it connects. Poll gathers
 * bytes in a buffer and cuts whole frames from it, keeping frames and arrival times in step by
 * index.
 */
#include "scripted_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tandrel::e2e {

ScriptedServer::ScriptedServer() {
    listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // The launch line carries the port as a 16-bit signed number, so the system's ephemeral ports (above 32767)
    // will not do: try ports of the lower range from a start that differs between test processes.
    const int start = 20000 + static_cast<int>(getpid() % 10000);
    // Ends at the first port that can be bound and listened on; if none can, port_ stays 0, which
    // tests check for.
    for (int attempt = 0; attempt < 2000 && port_ == 0; ++attempt) {
        // The highest start, 29999, reaches 20000 + 11998 = 31998 on its last attempt, still
        // within a signed 16-bit number.
        const int port = 20000 + (start - 20000 + attempt) % 12000;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        if (bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(listenFd_, 4) == 0) {
            port_ = port;
        }
    }
}

ScriptedServer::~ScriptedServer() {
    if (clientFd_ >= 0) close(clientFd_);
    if (listenFd_ >= 0) close(listenFd_);
}

bool ScriptedServer::Accept() {
    // The first client is kept for the object's lifetime; later connections are not accepted.
    if (clientFd_ >= 0) return true;
    clientFd_ = accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    return clientFd_ >= 0;
}

void ScriptedServer::Poll() {
    if (!Accept()) return;
    std::uint8_t buffer[4096];
    for (;;) {
        const ssize_t n = recv(clientFd_, buffer, sizeof buffer, 0);
        // Ends the loop both when nothing more is waiting and when the client has closed; bytes
        // read before that are still cut into frames below.
        if (n <= 0) break;
        partial_.insert(partial_.end(), buffer, buffer + n);
    }
    const auto now = std::chrono::steady_clock::now();
    // With 300 bytes buffered, one frame is taken and 28 bytes wait for the next Poll. Frames
    // completed by the same Poll share one time.
    while (partial_.size() >= 272) {
        WireFrame frame;
        std::copy_n(partial_.begin(), 272, frame.begin());
        frames_.push_back(frame);
        arrivals_.push_back(now);
        partial_.erase(partial_.begin(), partial_.begin() + 272);
    }
}

std::size_t ScriptedServer::SendSome(std::span<const std::uint8_t> bytes) {
    if (!Accept() || bytes.empty()) return 0;
    const ssize_t n = send(clientFd_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

bool ScriptedServer::SendAll(std::span<const std::uint8_t> bytes, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!bytes.empty()) {
        if (!Accept()) return false;
        const ssize_t n = send(clientFd_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        if (n > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(n));
            continue;
        }
        // The deadline is looked at only when the socket took nothing, so steady progress may run
        // past it.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // Reading here keeps a client that is itself blocked on writing from holding up both
        // sides.
        Poll();
        pollfd writable{clientFd_, POLLOUT, 0};
        poll(&writable, 1, 20);
    }
    return true;
}

void ScriptedServer::LimitSendBuffer(int bytes) {
    if (Accept()) setsockopt(clientFd_, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
}

bool ScriptedServer::Send(const WireFrame& frame) {
    if (!Accept()) return false;
    // The socket does not block, so a full buffer gives false at once; SendAll is the call that
    // waits.
    return send(clientFd_, frame.data(), frame.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(frame.size());
}

}  // namespace tandrel::e2e
