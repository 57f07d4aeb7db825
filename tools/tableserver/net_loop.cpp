/*
 * Carries frames between TCP connections and the table server in a single loop around poll. Listen
 * must succeed before Run, which then repeats the same pass until a signal ends it: signals,
 * outage, new connections, reading, the server's tick, writing, and finally Sweep. Send and Close,
 * which the server may call in the middle of a pass, only queue bytes or set a mark. A dropped
 * connection likewise stays in the map, marked dead, until Sweep closes it; only an outage or the
 * destructor closes connections elsewhere.
 */
#include "tableserver/net_loop.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

namespace tandrel::tableserver {

namespace {

constexpr std::size_t kMaxConnections = 1024;
// Frames a peer does not read pile up to this much before it is dropped.
constexpr std::size_t kMaxWaitingOutput = 4 * 1024 * 1024;
// A connection the server closed gets this long to take what was sent to it.
constexpr std::int64_t kClosingGraceMs = 5000;
constexpr std::int64_t kRetryListenMs = 1000;
constexpr int kLongestPollMs = 1000;
constexpr std::size_t kReadChunk = 65536;
constexpr int kBacklog = 64;

// Accept and Flush repeat their call until the kernel has nothing more to give or take, so a
// blocking descriptor would stall the whole loop there. FD_CLOEXEC keeps the sockets out of
// programs started by exec.
void MakeNonBlocking(int fd) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
}

}  // namespace

NetLoop::NetLoop(const Clock& clock, int outageSeconds) : clock_(clock), outageSeconds_(outageSeconds) {}

// The server is not told about these connections: main declares it after the loop, so it is
// already destroyed by now.
NetLoop::~NetLoop() {
    CloseListener();
    for (auto& [id, connection] : connections_) close(connection.fd);
}

std::string NetLoop::Listen(const std::string& host, std::uint16_t port) {
    address_.sin_family = AF_INET;
    address_.sin_port = htons(port);
    // inet_pton reads only dotted addresses and looks up no names, so localhost is translated by
    // hand.
    const std::string dotted = host == "localhost" ? "127.0.0.1" : host;
    if (inet_pton(AF_INET, dotted.c_str(), &address_.sin_addr) != 1) {
        return "--listen: " + host + " is not a dotted IPv4 address";
    }
    if (!OpenListener()) return "cannot listen on " + host + ":" + std::to_string(port) + ": " + std::strerror(errno);
    // With port 0 the kernel picks a free port, so the real one has to be asked for.
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&bound), &length);
    port_ = ntohs(bound.sin_port);
    // An outage opens the same port again.
    address_.sin_port = bound.sin_port;
    return {};
}

bool NetLoop::OpenListener() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) return false;
    const int yes = 1;
    // Lets bind take the port again while connections from before an outage still linger in the
    // kernel.
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (bind(listener_, reinterpret_cast<const sockaddr*>(&address_), sizeof address_) != 0 ||
        listen(listener_, kBacklog) != 0) {
        // Closing may overwrite errno, from which Listen builds its message.
        const int saved = errno;
        CloseListener();
        errno = saved;
        return false;
    }
    MakeNonBlocking(listener_);
    return true;
}

void NetLoop::CloseListener() {
    if (listener_ >= 0) close(listener_);
    listener_ = -1;
}

void NetLoop::Run(TableServer& server, SignalPipe& signals) {
    for (;;) {
        // Slot 0 is the signal pipe, slot 1 the listener if there is one, and the connections
        // follow in the order of ids, so that polled[first + i] belongs to ids[i].
        std::vector<pollfd> polled{{signals.ReadEnd(), POLLIN, 0}};
        const bool listening = listener_ >= 0;
        if (listening) polled.push_back({listener_, POLLIN, 0});
        std::vector<ConnectionId> ids;
        for (const auto& [id, connection] : connections_) {
            // A closing connection is no longer polled for input; poll reports hang-ups and errors
            // even when not asked.
            const short wanted =
                static_cast<short>((connection.closing ? 0 : POLLIN) | (connection.out.empty() ? 0 : POLLOUT));
            polled.push_back({connection.fd, wanted, 0});
            ids.push_back(id);
        }
        if (poll(polled.data(), polled.size(), PollTimeoutMs(server)) < 0 && errno != EINTR) return;

        for (int number : signals.Take()) {
            if (number == SIGINT || number == SIGTERM || number == SIGHUP) return;
            if (number == SIGUSR1) StartOutage(server);
            if (number == SIGUSR2) server.SendNotice();
        }
        // A negative reopenAt_ means no outage is on. The server hears of the end only once the
        // port is open again; until then the attempt is repeated every second.
        if (reopenAt_ >= 0 && clock_.NowMs() >= reopenAt_) {
            if (OpenListener()) {
                reopenAt_ = -1;
                server.EndOutage();
            } else {
                reopenAt_ = clock_.NowMs() + kRetryListenMs;
            }
        }
        // Uses the value from before poll, since that decided the slots; the listener may have
        // been closed or reopened since. After an outage begun in this pass the old ids match no
        // connection, and Read and Flush pass over them.
        const std::size_t first = listening ? 2 : 1;
        if (listening && listener_ >= 0 && (polled[1].revents & POLLIN)) Accept(server);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const short events = polled[first + i].revents;
            if (events & (POLLIN | POLLHUP | POLLERR)) Read(ids[i], server);
        }
        server.Tick();
        // Adds connections accepted in this pass and those the server has just written to, so
        // their frames leave now rather than after the next poll. An id may appear twice, which
        // only means a second try at sending.
        for (const auto& [id, connection] : connections_) {
            if (!connection.dead && !connection.out.empty()) ids.push_back(id);
        }
        for (ConnectionId id : ids) Flush(id, server);
        Sweep();
    }
}

// Only queues; Flush does the sending. Frames for an unknown or dead connection are dropped
// silently, while a closing one still takes them.
void NetLoop::Send(ConnectionId id, const Frame& frame) {
    const auto found = connections_.find(id);
    if (found == connections_.end() || found->second.dead) return;
    found->second.out.insert(found->second.out.end(), frame.begin(), frame.end());
}

// Sweep closes the socket once the queue is empty or the grace is over. A second call changes
// nothing, so it cannot prolong the grace.
void NetLoop::Close(ConnectionId id) {
    const auto found = connections_.find(id);
    if (found == connections_.end() || found->second.closing) return;
    found->second.closing = true;
    found->second.closingSince = clock_.NowMs();
}

void NetLoop::Accept(TableServer& server) {
    for (;;) {
        const int fd = accept(listener_, nullptr, nullptr);
        if (fd < 0) return;
        // Over the limit, connections are accepted and closed at once, which empties the backlog
        // instead of leaving the listener readable and poll returning immediately.
        if (connections_.size() >= kMaxConnections) {
            close(fd);
            continue;
        }
        MakeNonBlocking(fd);
        const ConnectionId id = nextId_++;
        // The entry must exist before the server hears of the id, or frames it sends from
        // Connected would be lost.
        connections_[id].fd = fd;
        server.Connected(id);
    }
}

// Takes one chunk per pass, so a busy peer cannot hold up the others. TCP keeps no frame borders:
// of 600 bytes, two frames of 272 are handled and the last 56 wait in the buffer for more.
void NetLoop::Read(ConnectionId id, TableServer& server) {
    const auto found = connections_.find(id);
    if (found == connections_.end() || found->second.dead) return;
    Connection* connection = &found->second;
    std::uint8_t chunk[kReadChunk];
    const ssize_t got = recv(connection->fd, chunk, sizeof chunk, 0);
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
        Drop(id, server, !connection->closing);
        return;
    }
    // Input on a closing connection is read and thrown away.
    if (got < 0 || connection->closing) return;
    connection->in.insert(connection->in.end(), chunk, chunk + got);
    std::size_t used = 0;
    while (connection->in.size() - used >= kFrameSize && !connection->closing && !connection->dead) {
        Frame frame;
        std::copy_n(connection->in.begin() + static_cast<std::ptrdiff_t>(used), kFrameSize, frame.begin());
        used += kFrameSize;
        server.FrameArrived(id, frame);
        // The server may have started an outage or closed this connection meanwhile.
        const auto still = connections_.find(id);
        if (still == connections_.end()) return;
        connection = &still->second;
    }
    connection->in.erase(connection->in.begin(), connection->in.begin() + static_cast<std::ptrdiff_t>(used));
}

void NetLoop::Flush(ConnectionId id, TableServer& server) {
    const auto found = connections_.find(id);
    if (found == connections_.end() || found->second.dead) return;
    Connection& connection = found->second;
    while (!connection.out.empty()) {
        // MSG_NOSIGNAL turns a write to a vanished peer into an error return; otherwise SIGPIPE
        // would end the process.
        const ssize_t sent = send(connection.fd, connection.out.data(), connection.out.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) break;
            Drop(id, server, !connection.closing);
            return;
        }
        connection.out.erase(connection.out.begin(), connection.out.begin() + sent);
    }
    // Checked after sending, so only what the kernel refused counts: 15421 whole frames are the
    // first to exceed the 4 MiB.
    if (connection.out.size() > kMaxWaitingOutput) Drop(id, server, !connection.closing);
}

// The mark is set before the server is told, so whatever it sends to this id in response is
// ignored. Callers pass false for tellServer when the server itself asked for the close.
void NetLoop::Drop(ConnectionId id, TableServer& server, bool tellServer) {
    const auto found = connections_.find(id);
    if (found == connections_.end() || found->second.dead) return;
    found->second.dead = true;
    if (tellServer) server.ConnectionClosed(id);
}

// Every connection goes at once and nobody is told: to the clients the server simply stopped.
void NetLoop::StartOutage(TableServer& server) {
    // A further signal during an outage neither restarts nor lengthens it.
    if (reopenAt_ >= 0) return;
    CloseListener();
    for (auto& [id, connection] : connections_) close(connection.fd);
    connections_.clear();
    server.BeginOutage();
    reopenAt_ = clock_.NowMs() + static_cast<std::int64_t>(outageSeconds_) * 1000;
}

void NetLoop::Sweep() {
    const std::int64_t now = clock_.NowMs();
    for (auto it = connections_.begin(); it != connections_.end();) {
        Connection& c = it->second;
        // A dead connection goes at once, a closing one when its output is gone or after 5000 ms.
        const bool done = c.dead || (c.closing && (c.out.empty() || now - c.closingSince >= kClosingGraceMs));
        if (!done) {
            ++it;
            continue;
        }
        if (!c.dead) shutdown(c.fd, SHUT_RDWR);
        close(c.fd);
        it = connections_.erase(it);
    }
}

// The time to the nearest deadline, at most a second. With the server due in 300 ms and the port
// in 4000, poll waits 300; a deadline 50 ms past gives -50, raised to 0 because a negative timeout
// would wait without end.
int NetLoop::PollTimeoutMs(const TableServer& server) const {
    const std::int64_t now = clock_.NowMs();
    std::int64_t wait = kLongestPollMs;
    const std::int64_t due = server.NextDue();
    if (due != kNever) wait = std::min(wait, due - now);
    if (reopenAt_ >= 0) wait = std::min(wait, reopenAt_ - now);
    for (const auto& [id, connection] : connections_) {
        if (connection.closing) wait = std::min(wait, connection.closingSince + kClosingGraceMs - now);
    }
    return static_cast<int>(std::max<std::int64_t>(wait, 0));
}

}  // namespace tandrel::tableserver
