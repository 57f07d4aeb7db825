/*
 * Carries numbered messages between programs of one user over Unix stream sockets, one socket file
 * for each window title. A sender opens a Connection, writes a packet of fixed size and, in Send
 * mode, can read back a 32-bit answer. A Listener binds the title's socket, collects the bytes of
 * its peers until they make whole packets, and hands these to its handler. It depends on its
 * watcher: descriptors are given to Watch, and OnReadable has to be called when one can be read.
 * PollLoop keeps such a set of descriptors and reports the readable ones.
 */
#include "platform/qt/winmsg_transport.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace tandrel::winmsg {

namespace {

// Four 32-bit fields lie back to back, so a packet takes at least 16 bytes. Both ends must agree
// on these offsets.
constexpr std::size_t kModeOffset = 0;
constexpr std::size_t kNumberOffset = 4;
constexpr std::size_t kFirstOffset = 8;
constexpr std::size_t kSecondOffset = 12;
constexpr std::size_t kReadChunk = 4096;
constexpr int kBindAttempts = 3;

// Bounds how long a connect waits when a live listener's backlog is full.
constexpr timeval kConnectTimeout{kAnswerTimeoutMs / 1000, 0};

// The lowest byte goes first whatever the machine's own order: 0x01020304 is stored as 04 03 02
// 01.
void PutU32(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::uint32_t GetU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The byte is widened to unsigned before the shift; as a plain int, 0x80 shifted by 24
        // would run into the sign bit.
        value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    }
    return value;
}

// The path must be shorter than sun_path, which SocketPath sees to; nothing is checked here. The
// zeroed struct supplies the terminating zero.
sockaddr_un AddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::copy(path.begin(), path.end(), address.sun_path);
    return address;
}

// 0 when connected, else the errno of the failure.
int ConnectTo(const std::string& path, UniqueFd& out) {
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd.Valid()) {
        return errno;
    }
    ::setsockopt(fd.Get(), SOL_SOCKET, SO_SNDTIMEO, &kConnectTimeout, sizeof kConnectTimeout);
    const sockaddr_un address = AddressOf(path);
    int result;
    do {
        result = ::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (result != 0 && errno == EINTR);
    // A connect that was interrupted may have completed by the time it is tried again, and EISCONN
    // then means success.
    if (result != 0 && errno != EISCONN) {
        // The value is taken before fd's destructor closes the socket, which could change errno.
        return errno;
    }
    out = std::move(fd);
    return 0;
}

// Creating comes first and looking second, so a folder that another program makes at the same
// moment is simply checked like an old one.
bool EnsureFolder(const std::string& folder, std::string& error) {
    if (::mkdir(folder.c_str(), 0700) == 0) {
        // The umask may have taken bits away; the owner needs all three.
        ::chmod(folder.c_str(), 0700);
    } else if (errno != EEXIST) {
        error = "cannot create " + folder;
        return false;
    }
    struct stat info {};
    // lstat does not follow a symbolic link, so a link put in the folder's place is refused even
    // when it leads to a folder.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = folder + " is not a folder";
        return false;
    }
    // Someone else's folder could hand our senders to their sockets.
    if (info.st_uid != ::geteuid()) {
        error = folder + " belongs to another user";
        return false;
    }
    return true;
}

}  // namespace

std::array<std::uint8_t, kPacketBytes> EncodePacket(const Packet& packet) {
    std::array<std::uint8_t, kPacketBytes> bytes{};
    PutU32(bytes, kModeOffset, static_cast<std::uint32_t>(packet.mode));
    PutU32(bytes, kNumberOffset, packet.message.message);
    PutU32(bytes, kFirstOffset, static_cast<std::uint32_t>(packet.message.first));
    PutU32(bytes, kSecondOffset, static_cast<std::uint32_t>(packet.message.second));
    return bytes;
}

std::optional<Packet> DecodePacket(std::span<const std::uint8_t, kPacketBytes> bytes) {
    const std::uint32_t mode = GetU32(bytes, kModeOffset);
    // The number is checked before the cast, so a decoded packet holds one of the two modes.
    if (mode != static_cast<std::uint32_t>(Mode::Post) && mode != static_cast<std::uint32_t>(Mode::Send)) {
        return std::nullopt;
    }
    Packet packet;
    packet.mode = static_cast<Mode>(mode);
    packet.message.message = GetU32(bytes, kNumberOffset);
    packet.message.first = static_cast<std::int32_t>(GetU32(bytes, kFirstOffset));
    packet.message.second = static_cast<std::int32_t>(GetU32(bytes, kSecondOffset));
    return packet;
}

std::array<std::uint8_t, kAnswerBytes> EncodeAnswer(std::int32_t result) {
    std::array<std::uint8_t, kAnswerBytes> bytes{};
    PutU32(bytes, 0, static_cast<std::uint32_t>(result));
    return bytes;
}

std::int32_t DecodeAnswer(std::span<const std::uint8_t, kAnswerBytes> bytes) {
    return static_cast<std::int32_t>(GetU32(bytes, 0));
}

// Sender and listener must get the same folder to meet, so both need the same XDG_RUNTIME_DIR. An
// empty value counts as unset; user 1000 then gets /tmp/winmsg-1000.
std::string Folder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime != '\0') {
        return std::string(runtime) + "/winmsg";
    }
    return "/tmp/winmsg-" + std::to_string(::geteuid());
}

// Two hex digits stand for each byte, so a title may hold a slash or any other byte, and different
// titles get different names: "A/" becomes 412f.sock.
std::string SocketFileName(const std::string& title) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string name;
    name.reserve(title.size() * 2 + 5);
    for (const char c : title) {
        const auto byte = static_cast<unsigned char>(c);
        name += kDigits[byte >> 4];
        name += kDigits[byte & 0xf];
    }
    return name + ".sock";
}

std::optional<std::string> SocketPath(const std::string& title) {
    if (title.empty()) {
        return std::nullopt;
    }
    std::string path = Folder() + "/" + SocketFileName(title);
    // sun_path keeps room for the terminating zero.
    if (path.size() >= sizeof(sockaddr_un::sun_path)) {
        return std::nullopt;
    }
    return path;
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    // Without this test, moving a descriptor onto itself would close it.
    if (this != &other) {
        Reset();
        fd_ = other.Release();
    }
    return *this;
}

// The caller now owns the descriptor and has to close it.
int UniqueFd::Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

void UniqueFd::Reset() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

std::optional<Connection> Connection::Open(const std::string& title) {
    const std::optional<std::string> path = SocketPath(title);
    UniqueFd fd;
    if (!path || ConnectTo(*path, fd) != 0) {
        return std::nullopt;
    }
    return Connection(std::move(fd));
}

// A stream may take a packet in parts, so the loop sends on from where it stopped. A failure
// closes the connection, since the listener would read the next packet as the rest of a broken
// one; later calls then return false.
bool Connection::Write(const Packet& packet) {
    const std::array<std::uint8_t, kPacketBytes> bytes = EncodePacket(packet);
    std::size_t sent = 0;
    while (fd_.Valid() && sent < bytes.size()) {
        // MSG_NOSIGNAL turns a vanished listener into an error instead of a SIGPIPE that would end
        // the program.
        const ssize_t result = ::send(fd_.Get(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (result > 0) {
            sent += static_cast<std::size_t>(result);
        } else if (result == 0 || errno != EINTR) {
            fd_.Reset();
        }
    }
    return fd_.Valid();
}

// One deadline covers the whole answer, however many parts it comes in. Running out of time closes
// the connection, so a late answer cannot be taken for the answer to a later packet.
std::optional<std::int32_t> Connection::ReadAnswer(int timeout_ms) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    std::array<std::uint8_t, kAnswerBytes> bytes{};
    std::size_t got = 0;
    while (fd_.Valid() && got < bytes.size()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd entry{fd_.Get(), POLLIN, 0};
        // With no whole millisecond left, poll is skipped and the wait counts as timed out; a
        // timeout of 0 therefore fails even if the answer has arrived.
        const int ready = left > 0 ? ::poll(&entry, 1, static_cast<int>(left)) : 0;
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            fd_.Reset();
            break;
        }
        // Should poll have reported data that is not there, this returns at once and the loop goes
        // back to waiting under the deadline.
        const ssize_t result = ::recv(fd_.Get(), bytes.data() + got, bytes.size() - got, MSG_DONTWAIT);
        if (result > 0) {
            got += static_cast<std::size_t>(result);
        } else if (result == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
            fd_.Reset();
        }
    }
    if (!fd_.Valid()) {
        return std::nullopt;
    }
    return DecodeAnswer(bytes);
}

// This makes a real connection and closes it at once; the listener sees a peer that sends nothing.
bool WindowExists(const std::string& title) { return Connection::Open(title).has_value(); }

Listener::~Listener() { Stop(); }

// The old title is given up first, so a failed call leaves the listener stopped. The members are
// set after the last step that can fail.
bool Listener::Listen(const std::string& title, Handler handler, std::string& error) {
    Stop();
    const std::optional<std::string> path = SocketPath(title);
    if (!path) {
        error = title.empty() ? "the title is empty" : "the title is too long for a socket name";
        return false;
    }
    if (!EnsureFolder(Folder(), error)) {
        return false;
    }
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!fd.Valid()) {
        error = "cannot create a socket";
        return false;
    }
    const sockaddr_un address = AddressOf(*path);
    const auto* raw_address = reinterpret_cast<const sockaddr*>(&address);
    // A few turns only: each one removes a dead listener's file, and another program racing us for the title
    // should not keep us here.
    for (int attempt = 0; ::bind(fd.Get(), raw_address, sizeof address) != 0; ++attempt) {
        struct stat info {};
        // errno is tested before lstat can overwrite it. Attempts count from 0, so the fourth
        // failed bind gives up, after at most three clean-ups.
        if (errno != EADDRINUSE || attempt == kBindAttempts || ::lstat(path->c_str(), &info) != 0) {
            error = "cannot bind " + *path;
            return false;
        }
        if (!S_ISSOCK(info.st_mode)) {
            error = *path + " is not a socket";
            return false;
        }
        UniqueFd probe;
        const int failure = ConnectTo(*path, probe);
        // Other failures, such as a timeout on a full backlog, also count as a live listener.
        // ENOENT means the file has gone since the bind, so binding is just tried again.
        if (failure != ECONNREFUSED && failure != ENOENT) {
            error = "a window already listens under this title";
            return false;
        }
        // Nobody listens there any more: the file is what a dead listener left.
        if (failure == ECONNREFUSED && ::unlink(path->c_str()) != 0 && errno != ENOENT) {
            error = "cannot remove the stale " + *path;
            return false;
        }
    }
    struct stat info {};
    if (::listen(fd.Get(), SOMAXCONN) != 0 || ::stat(path->c_str(), &info) != 0) {
        ::unlink(path->c_str());
        error = "cannot listen on " + *path;
        return false;
    }
    listening_fd_ = std::move(fd);
    title_ = title;
    path_ = *path;
    // Device and inode identify the file just made, so that Stop can tell it from a later one at
    // the same path.
    socket_device_ = info.st_dev;
    socket_inode_ = info.st_ino;
    // Handler and flag are shared so that a ReadPeer still running can hold on to them after Stop
    // has let go.
    handler_ = std::make_shared<const Handler>(std::move(handler));
    alive_ = std::make_shared<bool>(true);
    watcher_.Watch(listening_fd_.Get());
    return true;
}

void Listener::Stop() {
    if (alive_) {
        *alive_ = false;
        alive_.reset();
    }
    // DropPeer erases the entry, so the loop takes the first one afresh instead of keeping an
    // iterator.
    while (!peers_.empty()) {
        DropPeer(peers_.begin()->first);
    }
    if (listening_fd_.Valid()) {
        // The watcher lets go before the close, because the system may give the same number to the
        // next descriptor opened.
        watcher_.Unwatch(listening_fd_.Get());
        listening_fd_.Reset();
        // Only our own file: a listener that took the title over since must keep its socket.
        struct stat info {};
        if (::lstat(path_.c_str(), &info) == 0 && info.st_dev == socket_device_ && info.st_ino == socket_inode_) {
            ::unlink(path_.c_str());
        }
    }
    handler_.reset();
    title_.clear();
    path_.clear();
}

// A descriptor that is no longer known is ignored: a peer may have been dropped after it was
// reported readable.
void Listener::OnReadable(int fd) {
    if (listening_fd_.Valid() && fd == listening_fd_.Get()) {
        AcceptPeers();
    } else if (peers_.contains(fd)) {
        ReadPeer(fd);
    }
}

// Takes the waiting connections until accept4 fails, normally with EAGAIN because the socket does
// not block.
void Listener::AcceptPeers() {
    while (true) {
        UniqueFd peer(::accept4(listening_fd_.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!peer.Valid()) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return;
        }
        ucred credentials{};
        socklen_t size = sizeof credentials;
        if (::getsockopt(peer.Get(), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
            credentials.uid != ::geteuid()) {
            // A peer of another user, or one whose user cannot be learned, is closed as the local
            // UniqueFd goes out of scope.
            continue;
        }
        const int fd = peer.Get();
        // The serial tells this peer from a later one that gets the same descriptor number.
        peers_[fd] = Peer{std::move(peer), next_serial_++, {}};
        watcher_.Watch(fd);
    }
}

// Reads one chunk, then handles the whole packets collected so far; a remainder shorter than a
// packet stays pending until more bytes come. End of stream or a read error drops the peer.
void Listener::ReadPeer(int fd) {
    std::array<std::uint8_t, kReadChunk> chunk{};
    ssize_t got;
    do {
        got = ::recv(fd, chunk.data(), chunk.size(), 0);
    } while (got < 0 && errno == EINTR);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        return;
    }
    if (got <= 0) {
        DropPeer(fd);
        return;
    }
    const std::uint64_t serial = peers_[fd].serial;
    peers_[fd].pending.insert(peers_[fd].pending.end(), chunk.begin(), chunk.begin() + got);

    // The handler may run a nested loop that reads from this peer too, or stop the listener, so every turn looks
    // the peer up afresh.
    const std::shared_ptr<bool> alive = alive_;
    // These copies outlive the listener's own members, so the handler is not destroyed while it
    // runs.
    const std::shared_ptr<const Handler> handler = handler_;
    while (true) {
        auto peer = peers_.find(fd);
        if (peer == peers_.end() || peer->second.serial != serial || peer->second.pending.size() < kPacketBytes) {
            return;
        }
        std::vector<std::uint8_t>& pending = peer->second.pending;
        std::array<std::uint8_t, kPacketBytes> bytes{};
        std::copy_n(pending.begin(), kPacketBytes, bytes.begin());
        // The packet leaves the buffer before the handler runs; otherwise a nested read from this
        // peer would handle it a second time.
        pending.erase(pending.begin(), pending.begin() + kPacketBytes);
        const std::optional<Packet> packet = DecodePacket(bytes);
        if (!packet) {
            // After an unknown mode there is no telling where the next packet starts, so the peer
            // is given up.
            DropPeer(fd);
            return;
        }
        const std::int32_t result = (*handler)(*packet);
        // The flag is read through the local copy, as the handler may even have destroyed the
        // listener; no member may be touched before this test.
        if (!*alive) {
            return;
        }
        if (packet->mode == Mode::Send) {
            // The descriptor may by now belong to a new peer, which must not get this answer.
            peer = peers_.find(fd);
            if (peer == peers_.end() || peer->second.serial != serial) {
                return;
            }
            if (!Answer(fd, result)) {
                DropPeer(fd);
                return;
            }
        }
    }
}

// Erasing the entry closes the descriptor, so it is taken from the watcher first.
void Listener::DropPeer(int fd) {
    watcher_.Unwatch(fd);
    peers_.erase(fd);
}

bool Listener::Answer(int fd, std::int32_t result) {
    const std::array<std::uint8_t, kAnswerBytes> bytes = EncodeAnswer(result);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // A peer that lets its answers pile up until the buffer is full is dropped rather than waited for.
        const ssize_t written = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written > 0) {
            sent += static_cast<std::size_t>(written);
        } else if (written == 0 || errno != EINTR) {
            // Part of the answer may already be sent; the caller drops the peer, so nothing
            // follows the fragment.
            return false;
        }
    }
    return true;
}

void PollLoop::Watch(int fd) {
    // A descriptor is held once, so a single Unwatch is enough and Wait does not report it twice.
    if (std::find(fds_.begin(), fds_.end(), fd) == fds_.end()) {
        fds_.push_back(fd);
    }
}

void PollLoop::Unwatch(int fd) { std::erase(fds_, fd); }

// A negative timeout waits without limit and 0 just looks. A timeout, an interrupting signal and
// an error all give an empty list.
std::vector<int> PollLoop::Wait(int timeout_ms) {
    std::vector<pollfd> entries;
    entries.reserve(fds_.size());
    for (const int fd : fds_) {
        entries.push_back(pollfd{fd, POLLIN, 0});
    }
    std::vector<int> readable;
    if (::poll(entries.data(), entries.size(), timeout_ms) <= 0) {
        return readable;
    }
    for (const pollfd& entry : entries) {
        // Hang-ups and errors count as readable, so that the read which follows finds them and the
        // peer is dropped.
        if ((entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            readable.push_back(entry.fd);
        }
    }
    return readable;
}

}  // namespace tandrel::winmsg
