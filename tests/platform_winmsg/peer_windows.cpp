/*
 * Gives the listener tests windows to talk to: one in the test's own process, pumped by hand, and
 * one in a forked child with its own poll loop. The child reports through a pipe, first one byte
 * saying whether it listens, then every packet it handles in encoded form. ChildWindow's
 * constructor reads that first byte, so NextMessage can afterwards read whole packets.
 * ScopedRuntimeDir points XDG_RUNTIME_DIR at a temporary folder, which children forked during its
 * life inherit. Stop ends a child in an orderly way, while Kill leaves its socket file behind.
 */
#include "platform_winmsg/peer_windows.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace tandrel::winmsg_test {

namespace {

using Clock = std::chrono::steady_clock;

// The turns of LocalWindow::PumpUntil and how long each waits.
constexpr int kPumpTurns = 100;
// With nothing arriving, 100 turns of 20 ms give up after about two seconds.
constexpr int kPumpTurnMs = 20;

Clock::time_point Deadline(int timeoutMs) { return Clock::now() + std::chrono::milliseconds(timeoutMs); }

// Whether `fd` turned readable before the deadline.
bool WaitReadable(int fd, Clock::time_point deadline) {
    for (;;) {
        // The time left is worked out anew after each interrupted poll, so signals cannot stretch
        // the wait. Once less than a millisecond is left the answer is false without another poll.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd entry{fd, POLLIN, 0};
        const int ready = left > 0 ? poll(&entry, 1, static_cast<int>(left)) : 0;
        if (ready < 0 && errno == EINTR) continue;
        return ready > 0;
    }
}

bool WriteAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ReadExactly(int fd, void* data, std::size_t size, int timeoutMs) {
    auto* bytes = static_cast<std::uint8_t*>(data);
    // One deadline covers all the bytes, however many pieces they come in. End of file counts as
    // failure, and bytes read before a failure are gone from the pipe.
    const Clock::time_point deadline = Deadline(timeoutMs);
    while (size > 0) {
        if (!WaitReadable(fd, deadline)) return false;
        const ssize_t got = read(fd, bytes, size);
        if (got <= 0) return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// The body of a ChildWindow: a poll loop around a listener until SIGTERM, which also comes when the test dies.
int RunChildWindow(const std::string& title, int handleMs, int reports) {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    // SIGTERM must be blocked, or its default action would end the process before the signalfd
    // could report it. A signal that comes before the loop runs stays pending and is seen there.
    sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
    // A fork clears this setting, so the child has to make it for itself.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const winmsg::UniqueFd stop(signalfd(-1, &stopSignals, SFD_CLOEXEC | SFD_NONBLOCK));

    winmsg::PollLoop loop;
    winmsg::Listener listener(loop);
    std::string error;
    const bool listening = listener.Listen(
        title,
        [&](const winmsg::Packet& packet) {
            if (handleMs > 0) usleep(static_cast<useconds_t>(handleMs) * 1000);
            const auto bytes = winmsg::EncodePacket(packet);
            // The report is written before the answer is returned, so a test that has the answer
            // to a send finds the packet already in the pipe.
            WriteAll(reports, bytes.data(), bytes.size());
            // Added as unsigned numbers, because parameters whose sum leaves the 32-bit range
            // would overflow a signed addition, which is undefined.
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(packet.message.first) +
                                             static_cast<std::uint32_t>(packet.message.second));
        },
        error);
    const char state = listening ? 'L' : 'F';
    WriteAll(reports, &state, 1);
    if (!listening) return 1;
    loop.Watch(stop.Get());
    for (;;) {
        for (const int fd : loop.Wait(-1)) {
            // Returning destroys the listener, which removes its socket file.
            if (fd == stop.Get()) return 0;
            listener.OnReadable(fd);
        }
    }
}

}  // namespace

std::string UniqueTitle(const std::string& stem) {
    static int made = 0;
    // The process number keeps test programs that run side by side apart, the counter the titles
    // within one of them.
    return stem + "-" + std::to_string(getpid()) + "-" + std::to_string(++made);
}

ScopedRuntimeDir::ScopedRuntimeDir(std::size_t pathPad) {
    std::string pattern = "/tmp/winmsg-test-XXXXXX";
    root_ = mkdtemp(pattern.data());
    path_ = root_;
    if (pathPad > 0) {
        path_ += "/" + std::string(pathPad, 'p');
        mkdir(path_.c_str(), 0700);
    }
    // Traversable, not readable, by other users, so a test can let one reach a socket in here.
    chmod(root_.c_str(), 0711);
    // Unlike the mode given to mkdir, chmod's is not reduced by the umask.
    chmod(path_.c_str(), 0711);
    // Copied into a string, as the setenv below may invalidate the pointer getenv returned.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) saved_ = runtime;
    setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
}

ScopedRuntimeDir::~ScopedRuntimeDir() {
    if (saved_) {
        setenv("XDG_RUNTIME_DIR", saved_->c_str(), 1);
    } else {
        unsetenv("XDG_RUNTIME_DIR");
    }
    std::error_code ignored;
    // Removes the root, and with it the padded folder if there is one. Errors are dropped because
    // a destructor must not throw.
    std::filesystem::remove_all(root_, ignored);
}

bool LocalWindow::Listen(const std::string& title) {
    return listener.Listen(
        title,
        [this](const winmsg::Packet& packet) {
            got.push_back(packet);
            return 0;
        },
        error);
}

// `count` is the total in `got` since the window was made, not the number of new packets.
bool LocalWindow::PumpUntil(std::size_t count) {
    for (int turn = 0; turn < kPumpTurns && got.size() < count; ++turn) {
        for (const int fd : loop.Wait(kPumpTurnMs)) listener.OnReadable(fd);
    }
    return got.size() >= count;
}

ForkedProcess::ForkedProcess(const std::function<int()>& body) {
    // Buffered test output would otherwise be written twice.
    std::fflush(nullptr);
    // If the fork fails, pid_ is -1, which the other methods treat as a process that has ended
    // without a status.
    pid_ = fork();
    if (pid_ == 0) {
        int code = 99;
        try {
            code = body();
        } catch (...) {
        }
        // _exit skips exit handlers and static destructors, and with the catch above it keeps the
        // child from running on into the rest of the test. A body that throws ends with code 99.
        _exit(code);
    }
}

ForkedProcess::~ForkedProcess() { Kill(); }

bool ForkedProcess::Ended() {
    int status = 0;
    if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_) {
        // Once waitpid has collected the child, the system may give its number to another process,
        // so it must not be signalled again.
        pid_ = -1;
        status_ = status;
    }
    return pid_ <= 0;
}

std::optional<int> ForkedProcess::Wait(int timeoutMs) {
    if (!Ended()) {
        // The child's process descriptor turns readable when it ends, so the wait is one poll. Called directly, as
        // Debian 12's <sys/pidfd.h> declares pidfd_open without C linkage.
        const winmsg::UniqueFd child(static_cast<int>(syscall(SYS_pidfd_open, pid_, 0)));
        WaitReadable(child.Get(), Deadline(timeoutMs));
    }
    // No value means that the child still runs, was ended by a signal or was never started; only a
    // normal exit has a code.
    if (!Ended() || !status_ || !WIFEXITED(*status_)) return std::nullopt;
    return WEXITSTATUS(*status_);
}

void ForkedProcess::Signal(int signal) {
    // The guard matters: kill with -1 would signal every process this user may signal.
    if (pid_ > 0) kill(pid_, signal);
}

void ForkedProcess::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    status_ = status;
}

ChildWindow::ChildWindow(const std::string& title, int handleMs) {
    int reports[2];
    if (pipe2(reports, O_CLOEXEC) != 0) return;
    winmsg::UniqueFd readEnd(reports[0]);
    winmsg::UniqueFd writeEnd(reports[1]);
    process_.emplace([&] {
        // Copies of the test's sockets would keep its connections open past their closing.
        const auto keep = static_cast<unsigned>(writeEnd.Get());
        // With the write end at 7, this closes 3 to 6 and the next call 8 and above. Standard
        // input, output and error stay open.
        close_range(3, keep - 1, 0);
        close_range(keep + 1, ~0U, 0);
        return RunChildWindow(title, handleMs, writeEnd.Get());
    });
    // With the parent's copy closed, the child holds the only write end, so its death shows at
    // once as end of file instead of running out the timeout.
    writeEnd.Reset();
    reports_ = std::move(readEnd);
    char state = 0;
    listening_ = ReadExactly(reports_.Get(), &state, 1, 3000) && state == 'L';
}

ChildWindow::~ChildWindow() { Stop(); }

std::optional<winmsg::Packet> ChildWindow::NextMessage(int timeoutMs) {
    std::array<std::uint8_t, winmsg::kPacketBytes> bytes{};
    if (!ReadExactly(reports_.Get(), bytes.data(), bytes.size(), timeoutMs)) return std::nullopt;
    return winmsg::DecodePacket(bytes);
}

void ChildWindow::Stop() {
    if (!process_) return;
    process_->Signal(SIGTERM);
    process_->Wait();
    // Destroying the process object kills a child that did not end within the wait.
    process_.reset();
}

void ChildWindow::Kill() {
    if (!process_) return;
    process_->Kill();
    // The pipe's read end stays open, so packets reported before the kill can still be read with
    // NextMessage.
    process_.reset();
}

}  // namespace tandrel::winmsg_test
