// A blocking loop around poll for programs without an event loop (the winmsg tool, and the windows that tests run
// in child processes): it watches what a listener asks it to and hands back the descriptors that are readable.
#pragma once

#include <vector>

#include "platform/winmsg/fd_watcher.h"

namespace tandrel::winmsg {

class PollLoop : public FdWatcher {
public:
    void Watch(int fd) override;
    void Unwatch(int fd) override;
    // Waits up to timeoutMs (-1: without end) for watched descriptors; returns the readable ones, none when a
    // signal interrupted the wait.
    std::vector<int> Wait(int timeoutMs);

private:
    std::vector<int> fds_;
};

}  // namespace tandrel::winmsg
