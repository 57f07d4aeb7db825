// The receiver's side of window messages: one window listening under one title at a time, in place of the window a
// Windows program would create. It claims the title's socket file (taking over one that a dead listener left
// behind), accepts connections of the user's own programs only, cuts what they write into 16-byte messages, hands
// each to its handler and answers sends with the handler's result.
//
// The listener does no waiting of its own: the loop that drives it (FdWatcher) reports readable descriptors, so a
// blocking poll loop and an event loop drive it alike. Every descriptor is non-blocking, so a readable report that
// turns out to be spurious does no harm. The handler may stop or restart the listener, or destroy it, from inside a
// message.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/winmsg/fd_watcher.h"
#include "platform/winmsg/packet.h"
#include "platform/winmsg/unique_fd.h"

namespace tandrel::winmsg {

class Listener {
public:
    // The result answers a send and is dropped for a post.
    using Handler = std::function<std::int32_t(const Packet&)>;

    // Listens in `folder`, or in the folder the environment names (Folder()) when it is empty.
    explicit Listener(FdWatcher& watcher, std::string folder = {}) : watcher_(watcher), folder_(std::move(folder)) {}
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    // Stops any earlier listening first. Fails, saying why in `error`, when the title is unusable, the folder
    // cannot be made, or a live window already listens under the title; a dead one's socket file is replaced.
    bool Listen(const std::string& title, Handler handler, std::string& error);
    // Closes every connection and removes the socket file.
    void Stop();
    bool Listening() const { return listeningFd_.Valid(); }
    const std::string& Title() const { return title_; }

    void OnReadable(int fd);

private:
    struct Peer {
        UniqueFd fd;
        // Tells a peer from a later one that was given the same descriptor number.
        std::uint64_t serial = 0;
        // Bytes of a message not yet whole.
        std::vector<std::uint8_t> pending;
    };

    void AcceptPeers();
    void ReadPeer(int fd);
    void DropPeer(int fd);
    bool Answer(int fd, std::int32_t result);

    FdWatcher& watcher_;
    std::string folder_;
    UniqueFd listeningFd_;
    std::string title_;
    std::string path_;
    // The socket file we made, so that Stop removes it and no other listener's.
    std::uint64_t socketDevice_ = 0;
    std::uint64_t socketInode_ = 0;
    std::shared_ptr<const Handler> handler_;
    // Cleared when listening stops, so a handler that stopped it tells the message loop to touch nothing more.
    std::shared_ptr<bool> alive_;
    std::map<int, Peer> peers_;
    std::uint64_t nextSerial_ = 0;
};

}  // namespace tandrel::winmsg
