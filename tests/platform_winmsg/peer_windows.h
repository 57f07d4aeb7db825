// The other ends of window-message tests that need no event loop: a title no other test uses, a runtime folder of
// the test's own, a window in this process driven by a poll loop, and a window in a forked child process.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/winmsg/listener.h"
#include "platform/winmsg/packet.h"
#include "platform/winmsg/poll_loop.h"
#include "platform/winmsg/unique_fd.h"

namespace tandrel::winmsg_test {

// A title no other test or run uses, with characters outside ASCII.
std::string UniqueTitle(const std::string& stem = "Wexo山庄");

// Points XDG_RUNTIME_DIR at a fresh folder under /tmp for the life of the object; `pathPad` lengthens its path.
class ScopedRuntimeDir {
public:
    explicit ScopedRuntimeDir(std::size_t pathPad = 0);
    ScopedRuntimeDir(const ScopedRuntimeDir&) = delete;
    ScopedRuntimeDir& operator=(const ScopedRuntimeDir&) = delete;
    ~ScopedRuntimeDir();

    const std::string& Path() const { return path_; }

private:
    std::string root_;
    std::string path_;
    std::optional<std::string> saved_;
};

// A window in this process, driven by a poll loop: records every message and answers sends with 0.
struct LocalWindow {
    winmsg::PollLoop loop;
    winmsg::Listener listener{loop};
    std::vector<winmsg::Packet> got;
    std::string error;

    bool Listen(const std::string& title);
    // Runs the loop until `count` messages came or about 2 s passed without them; whether they came.
    bool PumpUntil(std::size_t count);
};

// A forked child running `body`, which exits with the body's result.
class ForkedProcess {
public:
    explicit ForkedProcess(const std::function<int()>& body);
    ForkedProcess(const ForkedProcess&) = delete;
    ForkedProcess& operator=(const ForkedProcess&) = delete;
    ~ForkedProcess();

    // Whether the child has ended; does not wait, so a caller can keep its own event loop going meanwhile.
    bool Ended();
    // Waits up to timeoutMs for the child to end; its exit code, nothing on timeout or death by a signal.
    std::optional<int> Wait(int timeoutMs = 3000);
    void Signal(int signal);
    // Ends the child at once, as a crash would.
    void Kill();

private:
    pid_t pid_ = -1;
    // The child's wait status, once it has ended.
    std::optional<int> status_;
};

// A window in another process: answers a send with the wrapped sum of its parameters and reports every message.
class ChildWindow {
public:
    // `handleMs` is how long the window takes over each message, as a busy lobby would.
    explicit ChildWindow(const std::string& title, int handleMs = 0);
    ChildWindow(const ChildWindow&) = delete;
    ChildWindow& operator=(const ChildWindow&) = delete;
    ~ChildWindow();

    bool Listening() const { return listening_; }
    std::optional<winmsg::Packet> NextMessage(int timeoutMs = 2000);
    // Stops listening in good order, which removes the socket file.
    void Stop();
    // Dies without removing the socket file.
    void Kill();

private:
    winmsg::UniqueFd reports_;
    std::optional<ForkedProcess> process_;
    bool listening_ = false;
};

}  // namespace tandrel::winmsg_test
