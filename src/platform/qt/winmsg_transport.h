// Window messages between local programs over Unix-domain sockets, in place of the Windows message queue. A window
// listens on a socket named after its title in a per-user folder; senders connect there and write 16-byte messages,
// and a send is answered with the receiver's 4-byte result. Plain POSIX so that the Qt adapter and the winmsg tool
// share it: the listener only asks its loop to watch descriptors and is told when one is readable, so a blocking
// poll loop and an event loop drive it alike.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/ports/lobby_link.h"

namespace tandrel::winmsg {

enum class Mode : std::uint32_t { Post = 0, Send = 1 };

struct Packet {
    Mode mode = Mode::Post;
    WindowMessage message;
};

inline constexpr std::size_t kPacketBytes = 16;
inline constexpr std::size_t kAnswerBytes = 4;
inline constexpr int kAnswerTimeoutMs = 5000;

std::array<std::uint8_t, kPacketBytes> EncodePacket(const Packet& packet);
// Nothing when the mode is neither post nor send.
std::optional<Packet> DecodePacket(std::span<const std::uint8_t, kPacketBytes> bytes);
std::array<std::uint8_t, kAnswerBytes> EncodeAnswer(std::int32_t result);
std::int32_t DecodeAnswer(std::span<const std::uint8_t, kAnswerBytes> bytes);

// $XDG_RUNTIME_DIR/winmsg, or /tmp/winmsg-<uid> without it; read from the environment on every call.
std::string Folder();
// Lowercase hex of the title's UTF-8 bytes, then ".sock".
std::string SocketFileName(const std::string& title);
// Nothing for an empty title or one whose path does not fit a socket address.
std::optional<std::string> SocketPath(const std::string& title);

// Owns one file descriptor.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { Reset(); }

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release();
    void Reset();

private:
    int fd_ = -1;
};

// The sender's side: one connection to a window, which may carry any number of messages in turn.
class Connection {
public:
    // Nothing when no window listens under the title (a socket file left behind by a dead listener included).
    static std::optional<Connection> Open(const std::string& title);

    // Writes the whole message; false when the window has gone.
    bool Write(const Packet& packet);
    // Waits for the answer to a send written before; nothing when the window closed or was silent for timeout_ms.
    // A connection that failed once is of no further use, as a late answer would be taken for the next one.
    std::optional<std::int32_t> ReadAnswer(int timeout_ms = kAnswerTimeoutMs);

private:
    explicit Connection(UniqueFd fd) : fd_(std::move(fd)) {}

    UniqueFd fd_;
};

bool WindowExists(const std::string& title);

// What a listener needs of the loop that drives it: report these descriptors as readable to Listener::OnReadable.
class FdWatcher {
public:
    virtual ~FdWatcher() = default;
    virtual void Watch(int fd) = 0;
    // Called before the descriptor is closed.
    virtual void Unwatch(int fd) = 0;
};

// The receiver's side: one window listening under one title at a time. Every descriptor is non-blocking, so a
// readable report that turns out to be spurious does no harm. The handler may stop or restart the listener, or
// destroy it, from inside a message.
class Listener {
public:
    // The result answers a send and is dropped for a post.
    using Handler = std::function<std::int32_t(const Packet&)>;

    explicit Listener(FdWatcher& watcher) : watcher_(watcher) {}
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    // Stops any earlier listening first. Fails, saying why in `error`, when the title is unusable, the folder
    // cannot be made, or a live window already listens under the title; a dead one's socket file is replaced.
    bool Listen(const std::string& title, Handler handler, std::string& error);
    // Closes every connection and removes the socket file.
    void Stop();
    bool Listening() const { return listening_fd_.Valid(); }
    const std::string& Title() const { return title_; }

    void OnReadable(int fd);

private:
    struct Peer {
        UniqueFd fd;
        std::uint64_t serial = 0;
        std::vector<std::uint8_t> pending;
    };

    void AcceptPeers();
    void ReadPeer(int fd);
    void DropPeer(int fd);
    bool Answer(int fd, std::int32_t result);

    FdWatcher& watcher_;
    UniqueFd listening_fd_;
    std::string title_;
    std::string path_;
    std::uint64_t socket_device_ = 0;
    std::uint64_t socket_inode_ = 0;
    std::shared_ptr<const Handler> handler_;
    // Cleared when listening stops, so a handler that stopped it tells the message loop to touch nothing more.
    std::shared_ptr<bool> alive_;
    std::map<int, Peer> peers_;
    std::uint64_t next_serial_ = 0;
};

// A blocking loop for programs without an event loop.
class PollLoop : public FdWatcher {
public:
    void Watch(int fd) override;
    void Unwatch(int fd) override;
    // Waits up to timeout_ms (-1: without end) for watched descriptors; returns the readable ones, none when a
    // signal interrupted the wait.
    std::vector<int> Wait(int timeout_ms);

private:
    std::vector<int> fds_;
};

}  // namespace tandrel::winmsg
