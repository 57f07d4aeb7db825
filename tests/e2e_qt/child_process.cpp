/*
 * Starts a program through posix_spawn with both output streams tied to pipes, and polls it to its
 * end. When a pipe or the spawn fails, pid_ is -1 and there is nothing to wait for or signal. Once
 * WaitForExit has reaped the process, exited_ and exitCode_ hold the result and the pid is not
 * used again. The destructor goes through Terminate, so it can block for about four seconds.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <thread>

extern char** environ;

namespace tandrel::e2e {

namespace {

// Ends at end of file and on any error, among them the one that says no data is waiting. This
// relies on a non-blocking descriptor; otherwise read would hang here.
void ReadAvailable(int fd, std::string& into) {
    if (fd < 0) return;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return;
        into.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment) {
    int outPipe[2];
    int errPipe[2];
    // Close-on-exec keeps the raw pipe ends out of the child; the copies made by dup2 as 1 and 2
    // do not carry the flag.
    if (pipe2(outPipe, O_CLOEXEC) != 0) return;
    if (pipe2(errPipe, O_CLOEXEC) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);

    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    // The pointers lead into args, which must be complete by now: growing it could move the
    // strings.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    // The given entries replace the test's own ones of the same name: a program reads the first it finds.
    std::vector<std::string> env(environment.begin(), environment.end());
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view own(*entry);
        const auto named = [&](const std::string& given) {
            const auto equals = given.find('=');
            // Names are compared with their '=': a given DISPLAY=:5 replaces DISPLAY=:0 but not
            // DISPLAY_X=1.
            return own.substr(0, equals + 1) == std::string_view(given).substr(0, equals + 1);
        };
        if (std::none_of(environment.begin(), environment.end(), named)) env.emplace_back(own);
    }
    std::vector<char*> envp;
    for (auto& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);

    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPipe[1]);
    outFd_ = outPipe[0];
    errFd_ = errPipe[0];
    fcntl(outFd_, F_SETFL, O_NONBLOCK);
    fcntl(errFd_, F_SETFL, O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
    Kill();
    if (outFd_ >= 0) close(outFd_);
    if (errFd_ >= 0) close(errFd_);
}

void ChildProcess::Drain() {
    ReadAvailable(outFd_, out_);
    ReadAvailable(errFd_, err_);
}

int ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
    if (exited_) return exitCode_;
    if (pid_ <= 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // A child that fills a pipe blocks in write and would never exit, so the pipes are emptied
        // on each turn.
        Drain();
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exited_ = true;
            // Death by signal gives 128 plus its number, 143 for SIGTERM, which stays apart from
            // the -1 of a timeout.
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            Drain();
            return exitCode_;
        }
        if (std::chrono::steady_clock::now() > deadline) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

int ChildProcess::Terminate(std::chrono::milliseconds grace) {
    if (pid_ <= 0) return -1;
    if (exited_) return exitCode_;
    kill(pid_, SIGTERM);
    const int status = WaitForExit(grace);
    if (status >= 0) return status;
    kill(pid_, SIGKILL);
    // Reaps the killed process, so that no zombie stays behind.
    WaitForExit(std::chrono::milliseconds(2000));
    return -1;
}

void ChildProcess::Signal(int number) {
    if (pid_ > 0 && !exited_) kill(pid_, number);
}

void ChildProcess::Kill() { Terminate(std::chrono::milliseconds(2000)); }

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the clock, so even a zero timeout tests it once.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace tandrel::e2e
