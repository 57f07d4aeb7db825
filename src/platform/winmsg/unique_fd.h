// One file descriptor with one owner, closed when the owner goes: the transport's sockets change hands between
// functions and objects, and every way out, a failed one included, must close them.
#pragma once

namespace tandrel::winmsg {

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
    // Gives the descriptor up without closing it.
    int Release();
    void Reset();

private:
    int fd_ = -1;
};

}  // namespace tandrel::winmsg
