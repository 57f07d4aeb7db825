/*
 * Drives the far side of a window-message test while the Qt event loop of this process keeps
 * running, since a link under test can answer only from that loop. Nearly every wait goes through
 * SpinUntil, and the socket reads inside it do not block, so they never hold the loop up. The tool
 * is started as a separate process and its output is collected at its end, or line by line for a
 * listening window. Raw peers skip the client code and put bytes straight on the socket. Failures
 * come back as empty or false results for the test to judge.
 */
#include "lobby_link_qt/winmsg_peers.h"

#include <sys/socket.h>
#include <sys/un.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cerrno>

#include "platform/winmsg/connection.h"
#include "platform/winmsg/socket_paths.h"

namespace tandrel::winmsg_test {

// Checks the condition before starting, then every 5 ms from a timer, and once more at the end.
// The condition is therefore called several times, also after it has held, and has to allow for
// that. If it holds at the start, no events are processed at all.
bool SpinUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer check;
    check.setInterval(5);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || elapsed.hasExpired(timeoutMs)) loop.quit();
    });
    if (!done()) {
        check.start();
        loop.exec();
    }
    return done();
}

std::optional<int> WaitSpinning(ForkedProcess& process, int timeoutMs) {
    SpinUntil([&] { return process.Ended(); }, timeoutMs);
    // The whole timeout has been spent above with the loop running, so no time is left to block
    // here.
    return process.Wait(0);
}

QString ToolPath() {
    // Run by hand, the program finds the tree beside its own build folder.
    QString dist = qEnvironmentVariable("TANDREL_DIST");
    if (dist.isEmpty()) dist = QCoreApplication::applicationDirPath() + "/../dist";
    return dist + "/tools/winmsg";
}

ToolResult FinishTool(QProcess& process, int timeoutMs) {
    SpinUntil([&] { return process.state() == QProcess::NotRunning; }, timeoutMs);
    ToolResult result;
    // On timeout the process is killed and the result keeps finished = false and exit code -1.
    // Output is still read below, so a test can show how far the tool came.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(1000);
    } else {
        // A program that could not be started is also NotRunning, so the state alone does not
        // prove a run; a crash does not count as finished either.
        result.finished = process.error() != QProcess::FailedToStart && process.exitStatus() == QProcess::NormalExit;
        result.exitCode = process.exitCode();
    }
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

ToolResult RunTool(const QStringList& arguments, int timeoutMs) {
    QProcess process;
    process.start(ToolPath(), arguments);
    return FinishTool(process, timeoutMs);
}

ToolWindow::ToolWindow(const std::string& title) {
    process_.start(ToolPath(), {"listen", QString::fromStdString(title)});
    // Waiting also ends when the tool quits. The second check is needed because the title may
    // exist through another listener, while this tool was refused and has ended.
    ready_ = SpinUntil([&] { return process_.state() == QProcess::NotRunning || winmsg::WindowExists(title); }) &&
             process_.state() != QProcess::NotRunning;
}

ToolWindow::~ToolWindow() {
    if (process_.state() == QProcess::NotRunning) return;
    // Asks first, so that the tool can remove its socket, and kills it only if it is still there
    // after three seconds.
    process_.terminate();
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(1000);
    }
}

std::optional<std::string> ToolWindow::NextLine(int timeoutMs) {
    if (!SpinUntil([&] { return process_.canReadLine(); }, timeoutMs)) return std::nullopt;
    std::string line = process_.readLine().toStdString();
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

RawPeer::RawPeer(const std::string& title) {
    const std::optional<std::string> path = winmsg::SocketPath(title);
    winmsg::UniqueFd fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // Any failure leaves fd_ invalid, which Connected() reports; the constructor itself says
    // nothing.
    if (!path || !fd.Valid()) return;
    const sockaddr_un address = winmsg::SocketAddress(*path);
    if (connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) fd_ = std::move(fd);
}

// Goes on after a partial write or an interrupted call and gives up silently on any other error,
// as a listener may drop a misbehaving peer in mid-write. MSG_NOSIGNAL keeps that from killing the
// test with SIGPIPE.
void RawPeer::Write(std::span<const std::uint8_t> bytes) {
    while (fd_.Valid() && !bytes.empty()) {
        const ssize_t written = send(fd_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

bool RawPeer::ClosedByListener(int timeoutMs) {
    return SpinUntil(
        [&] {
            char byte = 0;
            // Peeking leaves a waiting byte for Answer to read. It also means that unread data
            // hides the close, and this then runs into its timeout.
            const ssize_t got = recv(fd_.Get(), &byte, 1, MSG_DONTWAIT | MSG_PEEK);
            return got == 0 || (got < 0 && errno == ECONNRESET);
        },
        timeoutMs);
}

std::optional<std::int32_t> RawPeer::Answer(int timeoutMs) {
    std::array<std::uint8_t, winmsg::kAnswerBytes> bytes{};
    std::size_t got = 0;
    SpinUntil(
        [&] {
            // The answer may come in pieces, so each read continues after the bytes already there.
            // Nothing to read yet gives -1 and the wait goes on; a closed connection gives 0 and
            // ends it early, without an answer.
            const ssize_t result = recv(fd_.Get(), bytes.data() + got, bytes.size() - got, MSG_DONTWAIT);
            if (result > 0) got += static_cast<std::size_t>(result);
            return got == bytes.size() || result == 0;
        },
        timeoutMs);
    if (got != bytes.size()) return std::nullopt;
    return winmsg::DecodeAnswer(bytes);
}

std::array<std::uint8_t, winmsg::kPacketBytes> Bytes(winmsg::Mode mode, std::uint32_t message, std::int32_t first,
                                                     std::int32_t second) {
    return winmsg::EncodePacket(winmsg::Packet{mode, WindowMessage{message, first, second}});
}

}  // namespace tandrel::winmsg_test
