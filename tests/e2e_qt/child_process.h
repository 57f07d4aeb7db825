// A program started by a test, with its standard output and error captured through pipes and read without
// blocking. The process is killed when the object goes, so a failing test leaves nothing behind.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace tandrel::e2e {

class ChildProcess {
public:
    // `environment` entries (NAME=value) are added to the test's own environment, replacing those of the same name.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    // Collects what the process wrote so far.
    void Drain();
    const std::string& Output() {
        Drain();
        return out_;
    }
    const std::string& Errors() {
        Drain();
        return err_;
    }
    // Waits for the process to end; its exit code, or -1 when it did not end within the time.
    int WaitForExit(std::chrono::milliseconds timeout);
    // Ends the process as a desktop session that logs out does: SIGTERM, then SIGKILL when it has not ended within
    // `grace`. Its exit code when SIGTERM ended it (or when it had ended before), -1 when it had to be killed.
    int Terminate(std::chrono::milliseconds grace);
    // Sends `number` and returns at once.
    void Signal(int number);
    void Kill();

private:
    pid_t pid_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
    std::string out_;
    std::string err_;
    bool exited_ = false;
    int exitCode_ = -1;
};

// Polls `done` every few milliseconds until it holds or the time is up.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

}  // namespace tandrel::e2e
