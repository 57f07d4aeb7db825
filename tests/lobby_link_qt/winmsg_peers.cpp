#include "lobby_link_qt/winmsg_peers.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace tandrel::winmsg_test {

namespace {

bool WriteAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ReadExactly(int fd, void* data, std::size_t size, int timeout_ms) {
    auto* bytes = static_cast<std::uint8_t*>(data);
    QElapsedTimer timer;
    timer.start();
    while (size > 0) {
        pollfd entry{fd, POLLIN, 0};
        const int left = timeout_ms - static_cast<int>(timer.elapsed());
        const int ready = left > 0 ? ::poll(&entry, 1, left) : 0;
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return false;
        }
        const ssize_t got = ::read(fd, bytes, size);
        if (got <= 0) {
            return false;
        }
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// The body of a ChildWindow: a poll loop around a listener until SIGTERM, which also comes when the test dies.
int RunChildWindow(const std::string& title, int handle_ms, int reports) {
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTERM);
    sigprocmask(SIG_BLOCK, &stop_signals, nullptr);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    const winmsg::UniqueFd stop(::signalfd(-1, &stop_signals, SFD_CLOEXEC | SFD_NONBLOCK));

    winmsg::PollLoop loop;
    winmsg::Listener listener(loop);
    std::string error;
    const bool listening = listener.Listen(
        title,
        [&](const winmsg::Packet& packet) {
            if (handle_ms > 0) {
                ::usleep(static_cast<useconds_t>(handle_ms) * 1000);
            }
            const auto bytes = winmsg::EncodePacket(packet);
            WriteAll(reports, bytes.data(), bytes.size());
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(packet.message.first) +
                                             static_cast<std::uint32_t>(packet.message.second));
        },
        error);
    const char state = listening ? 'L' : 'F';
    WriteAll(reports, &state, 1);
    if (!listening) {
        return 1;
    }
    loop.Watch(stop.Get());
    while (true) {
        for (const int fd : loop.Wait(-1)) {
            if (fd == stop.Get()) {
                return 0;
            }
            listener.OnReadable(fd);
        }
    }
}

}  // namespace

std::string UniqueTitle(const std::string& stem) {
    static int made = 0;
    return stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(++made);
}

bool SpinUntil(const std::function<bool()>& done, int timeout_ms) {
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer check;
    check.setInterval(5);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || elapsed.hasExpired(timeout_ms)) {
            loop.quit();
        }
    });
    if (!done()) {
        check.start();
        loop.exec();
    }
    return done();
}

ScopedRuntimeDir::ScopedRuntimeDir(std::size_t path_pad) {
    std::string pattern = "/tmp/winmsg-test-XXXXXX";
    root_ = ::mkdtemp(pattern.data());
    path_ = root_;
    if (path_pad > 0) {
        path_ += "/" + std::string(path_pad, 'p');
        ::mkdir(path_.c_str(), 0700);
    }
    // Traversable, not readable, by other users, so a test can let one reach a socket in here.
    ::chmod(root_.c_str(), 0711);
    ::chmod(path_.c_str(), 0711);
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        saved_ = runtime;
    }
    ::setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
}

ScopedRuntimeDir::~ScopedRuntimeDir() {
    if (saved_) {
        ::setenv("XDG_RUNTIME_DIR", saved_->c_str(), 1);
    } else {
        ::unsetenv("XDG_RUNTIME_DIR");
    }
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

ForkedProcess::ForkedProcess(const std::function<int()>& body) {
    // Buffered test output would otherwise be written twice.
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        int code = 99;
        try {
            code = body();
        } catch (...) {
        }
        ::_exit(code);
    }
}

ForkedProcess::~ForkedProcess() { Kill(); }

std::optional<int> ForkedProcess::Wait(int timeout_ms) {
    int status = 0;
    const bool exited = SpinUntil(
        [&] {
            if (pid_ <= 0) {
                return true;
            }
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return true;
            }
            return false;
        },
        timeout_ms);
    if (!exited || !WIFEXITED(status)) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

void ForkedProcess::Signal(int signal) {
    if (pid_ > 0) {
        ::kill(pid_, signal);
    }
}

void ForkedProcess::Kill() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

ChildWindow::ChildWindow(const std::string& title, int handle_ms) {
    int reports[2];
    if (::pipe2(reports, O_CLOEXEC) != 0) {
        return;
    }
    winmsg::UniqueFd read_end(reports[0]);
    winmsg::UniqueFd write_end(reports[1]);
    process_.emplace([&] {
        // Copies of the test's sockets would keep its connections open past their closing.
        const auto keep = static_cast<unsigned>(write_end.Get());
        ::close_range(3, keep - 1, 0);
        ::close_range(keep + 1, ~0U, 0);
        return RunChildWindow(title, handle_ms, write_end.Get());
    });
    write_end.Reset();
    reports_ = std::move(read_end);
    char state = 0;
    listening_ = ReadExactly(reports_.Get(), &state, 1, 3000) && state == 'L';
}

ChildWindow::~ChildWindow() { Stop(); }

std::optional<winmsg::Packet> ChildWindow::NextMessage(int timeout_ms) {
    std::array<std::uint8_t, winmsg::kPacketBytes> bytes{};
    if (!ReadExactly(reports_.Get(), bytes.data(), bytes.size(), timeout_ms)) {
        return std::nullopt;
    }
    return winmsg::DecodePacket(bytes);
}

void ChildWindow::Stop() {
    if (process_) {
        process_->Signal(SIGTERM);
        process_->Wait();
        process_.reset();
    }
}

void ChildWindow::Kill() {
    if (process_) {
        process_->Kill();
        process_.reset();
    }
}

QString ToolPath() {
    // Run by hand, the program finds the tree beside its own build folder.
    QString dist = qEnvironmentVariable("TANDREL_DIST");
    if (dist.isEmpty()) {
        dist = QCoreApplication::applicationDirPath() + "/../dist";
    }
    return dist + "/tools/winmsg";
}

ToolResult FinishTool(QProcess& process, int timeout_ms) {
    SpinUntil([&] { return process.state() == QProcess::NotRunning; }, timeout_ms);
    ToolResult result;
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(1000);
    } else {
        result.finished = process.error() != QProcess::FailedToStart && process.exitStatus() == QProcess::NormalExit;
        result.exit_code = process.exitCode();
    }
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

ToolResult RunTool(const QStringList& arguments, int timeout_ms) {
    QProcess process;
    process.start(ToolPath(), arguments);
    return FinishTool(process, timeout_ms);
}

ToolWindow::ToolWindow(const std::string& title) {
    process_.start(ToolPath(), {"listen", QString::fromStdString(title)});
    ready_ = SpinUntil([&] { return process_.state() == QProcess::NotRunning || winmsg::WindowExists(title); }) &&
             process_.state() != QProcess::NotRunning;
}

ToolWindow::~ToolWindow() {
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(1000);
        }
    }
}

std::optional<std::string> ToolWindow::NextLine(int timeout_ms) {
    if (!SpinUntil([&] { return process_.canReadLine(); }, timeout_ms)) {
        return std::nullopt;
    }
    std::string line = process_.readLine().toStdString();
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }
    return line;
}

RawPeer::RawPeer(const std::string& title) {
    const std::optional<std::string> path = winmsg::SocketPath(title);
    winmsg::UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!path || !fd.Valid()) {
        return;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::copy(path->begin(), path->end(), address.sun_path);
    if (::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        fd_ = std::move(fd);
    }
}

void RawPeer::Write(std::span<const std::uint8_t> bytes) {
    while (fd_.Valid() && !bytes.empty()) {
        const ssize_t written = ::send(fd_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

bool RawPeer::ClosedByListener(int timeout_ms) {
    return SpinUntil(
        [&] {
            char byte = 0;
            const ssize_t got = ::recv(fd_.Get(), &byte, 1, MSG_DONTWAIT | MSG_PEEK);
            return got == 0 || (got < 0 && errno == ECONNRESET);
        },
        timeout_ms);
}

std::optional<std::int32_t> RawPeer::Answer(int timeout_ms) {
    std::array<std::uint8_t, winmsg::kAnswerBytes> bytes{};
    std::size_t got = 0;
    SpinUntil(
        [&] {
            const ssize_t result = ::recv(fd_.Get(), bytes.data() + got, bytes.size() - got, MSG_DONTWAIT);
            if (result > 0) {
                got += static_cast<std::size_t>(result);
            }
            return got == bytes.size() || result == 0;
        },
        timeout_ms);
    if (got != bytes.size()) {
        return std::nullopt;
    }
    return winmsg::DecodeAnswer(bytes);
}

std::array<std::uint8_t, winmsg::kPacketBytes> Bytes(winmsg::Mode mode, std::uint32_t message, std::int32_t first,
                                                     std::int32_t second) {
    return winmsg::EncodePacket(winmsg::Packet{mode, WindowMessage{message, first, second}});
}

}  // namespace tandrel::winmsg_test
