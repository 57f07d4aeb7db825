/*
 * Moving a descriptor leaves -1 behind, so just one object closes it.
 */
#include "platform/winmsg/unique_fd.h"

#include <unistd.h>

namespace tandrel::winmsg {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    // Without this check, a self-move would close the descriptor.
    if (this != &other) {
        Reset();
        fd_ = other.Release();
    }
    return *this;
}

int UniqueFd::Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

void UniqueFd::Reset() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

}  // namespace tandrel::winmsg
