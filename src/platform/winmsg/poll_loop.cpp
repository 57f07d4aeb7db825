#include "platform/winmsg/poll_loop.h"

#include <poll.h>

#include <algorithm>

namespace tandrel::winmsg {

void PollLoop::Watch(int fd) {
    if (std::find(fds_.begin(), fds_.end(), fd) == fds_.end()) fds_.push_back(fd);
}

void PollLoop::Unwatch(int fd) { std::erase(fds_, fd); }

std::vector<int> PollLoop::Wait(int timeoutMs) {
    std::vector<pollfd> entries;
    entries.reserve(fds_.size());
    for (const int fd : fds_) entries.push_back(pollfd{fd, POLLIN, 0});
    std::vector<int> readable;
    if (poll(entries.data(), entries.size(), timeoutMs) <= 0) return readable;
    // A hang-up or an error is reported as readable too: the read that follows finds it and closes the peer.
    for (const pollfd& entry : entries) {
        if ((entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0) readable.push_back(entry.fd);
    }
    return readable;
}

}  // namespace tandrel::winmsg
