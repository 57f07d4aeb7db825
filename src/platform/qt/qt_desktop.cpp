/*
 * Answers questions about the program's surroundings from Qt, the environment and the user
 * database, and looks after the instance lock and the end of the process. The free functions turn
 * raw input into a launch string, a verdict on an address or a lock path, and the lock and browser
 * methods rely on them. The lock descriptor stays at -1 until a lock is won, and the destructor
 * closes it only then.
 */
#include "platform/qt/qt_desktop.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tandrel {

std::u16string LaunchStringOf(int argc, const char* const* argv) {
    std::u16string joined;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            joined += u' ';
        }
        joined += QString::fromUtf8(argv[i]).toStdU16String();
    }
    const std::size_t first = joined.find_first_not_of(u' ');
    // No arguments, or only blanks: substr would throw on npos.
    if (first == std::u16string::npos) {
        return {};
    }
    // " a" and "b " join to " a b ": first is 1, the last non-blank 3, so 3 characters remain.
    return joined.substr(first, joined.find_last_not_of(u' ') - first + 1);
}

bool IsWebAddress(const std::string& url) {
    const QUrl parsed(QString::fromStdString(url));
    const QString scheme = parsed.scheme();
    return parsed.isValid() && !parsed.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

std::string SingleInstanceLockPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime != '\0') {
        return std::string(runtime) + "/tandrel.lock";
    }
    return "/tmp/tandrel-" + std::to_string(getuid()) + ".lock";
}

QtDesktop::QtDesktop(std::u16string launchString) : launchString_(std::move(launchString)) {}

QtDesktop::~QtDesktop() {
    if (lockFd_ >= 0) {
        close(lockFd_);
    }
}

ScreenSize QtDesktop::ScreenPixels() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    return {screen->size().width(), screen->size().height()};
}

std::string QtDesktop::ProgramFolder() const { return QCoreApplication::applicationDirPath().toStdString(); }

// The XDG base directories: a relative or empty XDG_STATE_HOME is to be ignored.
std::string QtDesktop::StateFolder() const {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') return std::string(state) + "/tandrel";
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        const passwd* user = getpwuid(getuid());
        home = user != nullptr ? user->pw_dir : "";
    }
    return std::string(home) + "/.local/state/tandrel";
}

std::u16string QtDesktop::LaunchString() const { return launchString_; }

bool QtDesktop::AcquireSingleInstance() {
    // A second open would be refused by our own flock, even within one process, so a repeated call
    // answers from the descriptor.
    if (lockFd_ >= 0) {
        return true;
    }
    // Close-on-exec, so a program started from here (the browser) cannot keep the lock after we are gone.
    const int fd = open(SingleInstanceLockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return true;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lockFd_ = fd;
        return true;
    }
    // Read errno before close can overwrite it; EWOULDBLOCK alone means that another holder has
    // the lock.
    const bool held = errno == EWOULDBLOCK;
    close(fd);
    return !held;
}

void QtDesktop::OpenWebAddress(const std::string& url) {
    if (IsWebAddress(url)) {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    }
}

void QtDesktop::EndProgram(int exitStatus) {
    // std::exit does not unwind the stack, so callers' local objects are never destroyed; cleanup
    // they would do belongs in this hook.
    if (beforeEnd_) {
        beforeEnd_();
    }
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(exitStatus);
}

void QtDesktop::SetBeforeEnd(std::function<void()> beforeEnd) { beforeEnd_ = std::move(beforeEnd); }

}  // namespace tandrel
