#include "platform/winmsg/listener.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <optional>

#include "platform/winmsg/connection.h"
#include "platform/winmsg/socket_paths.h"

namespace tandrel::winmsg {

namespace {

constexpr std::size_t kReadChunk = 4096;
// A few turns only: each one removes a dead listener's file, and another program racing us for the title should
// not keep us here.
constexpr int kBindAttempts = 3;

bool EnsureFolder(const std::string& folder, std::string& error) {
    if (mkdir(folder.c_str(), 0700) == 0) {
        // The umask may have taken bits away; the owner needs all three.
        chmod(folder.c_str(), 0700);
    } else if (errno != EEXIST) {
        error = "cannot create " + folder;
        return false;
    }
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = folder + " is not a folder";
        return false;
    }
    // Someone else's folder could hand our senders to their sockets.
    if (info.st_uid != geteuid()) {
        error = folder + " belongs to another user";
        return false;
    }
    return true;
}

}  // namespace

Listener::~Listener() { Stop(); }

bool Listener::Listen(const std::string& title, Handler handler, std::string& error) {
    Stop();
    const std::optional<std::string> path = SocketPath(title, folder_);
    if (!path) {
        error = title.empty() ? "the title is empty" : "the title is too long for a socket name";
        return false;
    }
    if (!EnsureFolder(folder_.empty() ? Folder() : folder_, error)) return false;
    UniqueFd fd(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!fd.Valid()) {
        error = "cannot create a socket";
        return false;
    }
    const sockaddr_un address = SocketAddress(*path);
    const auto* rawAddress = reinterpret_cast<const sockaddr*>(&address);
    for (int attempt = 0; bind(fd.Get(), rawAddress, sizeof address) != 0; ++attempt) {
        struct stat info {};
        if (errno != EADDRINUSE || attempt == kBindAttempts || lstat(path->c_str(), &info) != 0) {
            error = "cannot bind " + *path;
            return false;
        }
        if (!S_ISSOCK(info.st_mode)) {
            error = *path + " is not a socket";
            return false;
        }
        UniqueFd probe;
        const int failure = ConnectTo(*path, probe);
        if (failure != ECONNREFUSED && failure != ENOENT) {
            error = "a window already listens under this title";
            return false;
        }
        // Nobody listens there any more: the file is what a dead listener left.
        if (failure == ECONNREFUSED && unlink(path->c_str()) != 0 && errno != ENOENT) {
            error = "cannot remove the stale " + *path;
            return false;
        }
    }
    struct stat info {};
    if (listen(fd.Get(), SOMAXCONN) != 0 || stat(path->c_str(), &info) != 0) {
        unlink(path->c_str());
        error = "cannot listen on " + *path;
        return false;
    }
    listeningFd_ = std::move(fd);
    title_ = title;
    path_ = *path;
    socketDevice_ = info.st_dev;
    socketInode_ = info.st_ino;
    handler_ = std::make_shared<const Handler>(std::move(handler));
    alive_ = std::make_shared<bool>(true);
    watcher_.Watch(listeningFd_.Get());
    return true;
}

void Listener::Stop() {
    if (alive_) {
        *alive_ = false;
        alive_.reset();
    }
    while (!peers_.empty()) DropPeer(peers_.begin()->first);
    if (listeningFd_.Valid()) {
        watcher_.Unwatch(listeningFd_.Get());
        listeningFd_.Reset();
        // Only our own file: a listener that took the title over since must keep its socket.
        struct stat info {};
        if (lstat(path_.c_str(), &info) == 0 && info.st_dev == socketDevice_ && info.st_ino == socketInode_) {
            unlink(path_.c_str());
        }
    }
    handler_.reset();
    title_.clear();
    path_.clear();
}

void Listener::OnReadable(int fd) {
    if (listeningFd_.Valid() && fd == listeningFd_.Get()) {
        AcceptPeers();
    } else if (peers_.contains(fd)) {
        ReadPeer(fd);
    }
}

void Listener::AcceptPeers() {
    for (;;) {
        UniqueFd peer(accept4(listeningFd_.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!peer.Valid()) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        // The folder keeps other users out; a peer that got in all the same is closed unheard.
        ucred credentials{};
        socklen_t size = sizeof credentials;
        if (getsockopt(peer.Get(), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || credentials.uid != geteuid()) {
            continue;
        }
        const int fd = peer.Get();
        peers_[fd] = Peer{std::move(peer), nextSerial_++, {}};
        watcher_.Watch(fd);
    }
}

void Listener::ReadPeer(int fd) {
    std::array<std::uint8_t, kReadChunk> chunk{};
    ssize_t got;
    do {
        got = recv(fd, chunk.data(), chunk.size(), 0);
    } while (got < 0 && errno == EINTR);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (got <= 0) {
        DropPeer(fd);
        return;
    }
    const std::uint64_t serial = peers_[fd].serial;
    peers_[fd].pending.insert(peers_[fd].pending.end(), chunk.begin(), chunk.begin() + got);

    // The handler may run a nested loop that reads from this peer too, or stop the listener, so every turn looks
    // the peer up afresh.
    const std::shared_ptr<bool> alive = alive_;
    const std::shared_ptr<const Handler> handler = handler_;
    for (;;) {
        auto peer = peers_.find(fd);
        if (peer == peers_.end() || peer->second.serial != serial || peer->second.pending.size() < kPacketBytes) {
            return;
        }
        std::vector<std::uint8_t>& pending = peer->second.pending;
        std::array<std::uint8_t, kPacketBytes> bytes{};
        std::copy_n(pending.begin(), kPacketBytes, bytes.begin());
        pending.erase(pending.begin(), pending.begin() + kPacketBytes);
        const std::optional<Packet> packet = DecodePacket(bytes);
        if (!packet) {
            DropPeer(fd);
            return;
        }
        const std::int32_t result = (*handler)(*packet);
        if (!*alive) return;
        if (packet->mode == Mode::Send) {
            peer = peers_.find(fd);
            if (peer == peers_.end() || peer->second.serial != serial) return;
            if (!Answer(fd, result)) {
                DropPeer(fd);
                return;
            }
        }
    }
}

void Listener::DropPeer(int fd) {
    watcher_.Unwatch(fd);
    peers_.erase(fd);
}

bool Listener::Answer(int fd, std::int32_t result) {
    const std::array<std::uint8_t, kAnswerBytes> bytes = EncodeAnswer(result);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // A peer that lets its answers pile up until the buffer is full is dropped rather than waited for.
        const ssize_t written = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written > 0) {
            sent += static_cast<std::size_t>(written);
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

}  // namespace tandrel::winmsg
