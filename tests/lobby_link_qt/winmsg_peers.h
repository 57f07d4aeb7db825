// The other ends of window-message tests: forked processes that listen or send, the winmsg tool run as a separate
// program, raw sockets that misbehave, and waiting on the Qt event loop meanwhile.
#pragma once

#include <sys/types.h>

#include <QProcess>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/qt/winmsg_transport.h"

namespace tandrel::winmsg_test {

// A title no other test or run uses, with characters outside ASCII.
std::string UniqueTitle(const std::string& stem = "Wexo山庄");

// Runs the Qt event loop until `done` holds or timeout_ms passed; returns done().
bool SpinUntil(const std::function<bool()>& done, int timeout_ms = 3000);

// Points XDG_RUNTIME_DIR at a fresh folder under /tmp for the life of the object; `path_pad` lengthens its path.
class ScopedRuntimeDir {
public:
    explicit ScopedRuntimeDir(std::size_t path_pad = 0);
    ScopedRuntimeDir(const ScopedRuntimeDir&) = delete;
    ScopedRuntimeDir& operator=(const ScopedRuntimeDir&) = delete;
    ~ScopedRuntimeDir();

    const std::string& Path() const { return path_; }

private:
    std::string root_;
    std::string path_;
    std::optional<std::string> saved_;
};

// A forked child running `body`, which exits with the body's result.
class ForkedProcess {
public:
    explicit ForkedProcess(const std::function<int()>& body);
    ForkedProcess(const ForkedProcess&) = delete;
    ForkedProcess& operator=(const ForkedProcess&) = delete;
    ~ForkedProcess();

    // Runs the event loop until the child exits; its exit code, nothing on timeout or death by a signal.
    std::optional<int> Wait(int timeout_ms = 3000);
    void Signal(int signal);
    // Ends the child at once, as a crash would.
    void Kill();

private:
    pid_t pid_ = -1;
};

// A window in another process: answers a send with the wrapped sum of its parameters and reports every message.
class ChildWindow {
public:
    explicit ChildWindow(const std::string& title, int handle_ms = 0);
    ChildWindow(const ChildWindow&) = delete;
    ChildWindow& operator=(const ChildWindow&) = delete;
    ~ChildWindow();

    bool Listening() const { return listening_; }
    std::optional<winmsg::Packet> NextMessage(int timeout_ms = 2000);
    // Stops listening in good order, which removes the socket file.
    void Stop();
    // Dies without removing the socket file.
    void Kill();

private:
    winmsg::UniqueFd reports_;
    std::optional<ForkedProcess> process_;
    bool listening_ = false;
};

// $TANDREL_DIST/tools/winmsg, or the same place in the build folder of this program.
QString ToolPath();

struct ToolResult {
    bool finished = false;
    int exit_code = -1;
    std::string out;
    std::string err;
};

// Runs the winmsg tool to the end, keeping the event loop going meanwhile.
ToolResult RunTool(const QStringList& arguments, int timeout_ms = 3000);
ToolResult FinishTool(QProcess& process, int timeout_ms);

// `winmsg listen TITLE`, running until destroyed.
class ToolWindow {
public:
    explicit ToolWindow(const std::string& title);
    ~ToolWindow();

    // True once the window can be found.
    bool Ready() const { return ready_; }
    std::optional<std::string> NextLine(int timeout_ms = 2000);
    QProcess& Process() { return process_; }

private:
    QProcess process_;
    bool ready_ = false;
};

// A bare client socket for writing whatever bytes a test wants.
class RawPeer {
public:
    explicit RawPeer(const std::string& title);

    bool Connected() const { return fd_.Valid(); }
    void Write(std::span<const std::uint8_t> bytes);
    void Close() { fd_.Reset(); }
    // Keeps the event loop going until the listener has closed this connection.
    bool ClosedByListener(int timeout_ms = 2000);
    // Keeps the event loop going until a 4-byte answer arrived.
    std::optional<std::int32_t> Answer(int timeout_ms = 2000);

private:
    winmsg::UniqueFd fd_;
};

std::array<std::uint8_t, winmsg::kPacketBytes> Bytes(winmsg::Mode mode, std::uint32_t message, std::int32_t first = 0,
                                                     std::int32_t second = 0);

}  // namespace tandrel::winmsg_test
