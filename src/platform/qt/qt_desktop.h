// The desktop port on Qt and POSIX: screen size, program folder, the launch string taken from the command line, the
// per-user single-instance lock, the default browser and the end of the process.
#pragma once

#include <functional>
#include <string>

#include "platform/ports/desktop.h"

namespace tandrel {

// Every argument after the program name (UTF-8) joined by single blanks, without leading or trailing blanks.
std::u16string LaunchStringOf(int argc, const char* const* argv);

// Only http and https addresses are opened or navigated to; anything else is ignored.
bool IsWebAddress(const std::string& url);

// The lock file: in $XDG_RUNTIME_DIR when set, else /tmp/tandrel-<uid>.lock.
std::string SingleInstanceLockPath();

class QtDesktop : public Desktop {
public:
    explicit QtDesktop(std::u16string launchString);
    ~QtDesktop() override;
    QtDesktop(const QtDesktop&) = delete;
    QtDesktop& operator=(const QtDesktop&) = delete;

    ScreenSize ScreenPixels() const override;
    std::string ProgramFolder() const override;
    std::string StateFolder() const override;
    std::u16string LaunchString() const override;
    // The lock is an flock on the lock file, held while this object lives and dropped by the system when the
    // process dies, however it dies. When the file cannot be opened or locked at all, nobody can be shown to
    // hold it and the answer is true.
    bool AcquireSingleInstance() override;
    void OpenWebAddress(const std::string& url) override;
    // Runs the hook given to SetBeforeEnd, flushes standard output and error, and exits with the status.
    void EndProgram(int exitStatus) override;

    void SetBeforeEnd(std::function<void()> beforeEnd);

private:
    std::u16string launchString_;
    int lockFd_ = -1;
    std::function<void()> beforeEnd_;
};

}  // namespace tandrel
