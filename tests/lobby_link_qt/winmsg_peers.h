// The other ends of window-message tests on the Qt event loop: waiting with the loop running, the winmsg tool run as
// a separate program, and raw sockets that misbehave. The windows that need no event loop are in
// platform_winmsg/peer_windows.h.
#pragma once

#include <QProcess>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/winmsg/packet.h"
#include "platform/winmsg/unique_fd.h"
#include "platform_winmsg/peer_windows.h"

namespace tandrel::winmsg_test {

// Runs the Qt event loop until `done` holds or timeoutMs passed; returns done().
bool SpinUntil(const std::function<bool()>& done, int timeoutMs = 3000);

// Waits for the child with the event loop running, as a child that talks to a window of this process needs; its exit
// code, nothing on timeout or death by a signal.
std::optional<int> WaitSpinning(ForkedProcess& process, int timeoutMs = 3000);

// $TANDREL_DIST/tools/winmsg, or the same place in the build folder of this program.
QString ToolPath();

struct ToolResult {
    bool finished = false;
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the winmsg tool to the end, keeping the event loop going meanwhile.
ToolResult RunTool(const QStringList& arguments, int timeoutMs = 3000);
ToolResult FinishTool(QProcess& process, int timeoutMs);

// `winmsg listen TITLE`, running until destroyed.
class ToolWindow {
public:
    explicit ToolWindow(const std::string& title);
    ~ToolWindow();

    // True once the window can be found.
    bool Ready() const { return ready_; }
    std::optional<std::string> NextLine(int timeoutMs = 2000);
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
    bool ClosedByListener(int timeoutMs = 2000);
    // Keeps the event loop going until a 4-byte answer arrived.
    std::optional<std::int32_t> Answer(int timeoutMs = 2000);

private:
    winmsg::UniqueFd fd_;
};

std::array<std::uint8_t, winmsg::kPacketBytes> Bytes(winmsg::Mode mode, std::uint32_t message, std::int32_t first = 0,
                                                     std::int32_t second = 0);

}  // namespace tandrel::winmsg_test
