/*
 * Runs a private pulseaudio process in a temporary folder and lets a test reach, kill and restart
 * it through a Unix socket. Construction prepares the folders and the log, then Start launches the
 * process and polls the socket until a client can connect; Running repeats that connection later.
 * The socket path comes from the folder alone, so an address handed out earlier still holds after
 * Kill and Start. A second class swaps PULSE_SERVER in this process's environment for as long as
 * it lives.
 */
#include "pulse_server.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <cstring>

namespace tandrel {

namespace {

constexpr int kStartMs = 10000;
constexpr int kStopMs = 5000;

// Only a completed connect counts, because a killed server can leave its socket file behind with
// nobody listening on it.
bool Accepts(const std::string& socketPath) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    const bool accepted = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return accepted;
}

}  // namespace

PulseServer::PulseServer() : folder_(QDir::tempPath() + "/tandrel-pulse-XXXXXX") {
    QDir(folder_.path()).mkpath("runtime");
    QDir(folder_.path()).mkpath("home");
    QFile::setPermissions(folder_.filePath("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A file rather than a pipe: a pipe nobody reads would stall the server once it filled.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // Append keeps the earlier output when Start runs again after Kill, so Diagnostics covers both
    // runs.
    process_.setStandardOutputFile(folder_.filePath("server.log"), QIODevice::Append);
    Start();
}

PulseServer::~PulseServer() {
    if (process_.state() == QProcess::NotRunning) return;
    // Asks politely first and forces the end after five seconds. The process has to be gone before
    // folder_ is removed, since it works and logs in there.
    process_.terminate();
    if (!process_.waitForFinished(kStopMs)) {
        process_.kill();
        process_.waitForFinished(kStopMs);
    }
}

bool PulseServer::Start() {
    if (!folder_.isValid()) return false;
    // Starts out empty rather than as a copy of the test's environment, so the server sees just
    // the variables inserted below; PATH therefore has to be carried over by hand.
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("HOME", folder_.filePath("home"));
    environment.insert("XDG_CONFIG_HOME", folder_.filePath("home"));
    environment.insert("XDG_RUNTIME_DIR", folder_.filePath("runtime"));
    environment.insert("PULSE_RUNTIME_PATH", folder_.filePath("runtime"));
    environment.insert("PULSE_STATE_PATH", folder_.filePath("home"));
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(folder_.path());
    // -n: none of the configured start-up modules; only the two below.
    process_.start("pulseaudio",
                   {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--system=no",
                    "--log-level=warning", "--load=module-null-sink sink_name=" + QString(kSink) + " rate=44100",
                    "--load=module-native-protocol-unix auth-anonymous=1 socket=" + QString::fromStdString(Socket())});
    if (!process_.waitForStarted(kStartMs)) return false;
    // A fresh limit: launching and opening the socket may each take ten seconds, so Start can
    // block for about twenty.
    QDeadlineTimer deadline(kStartMs);
    while (!Accepts(Socket())) {
        if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) return false;
        QThread::msleep(20);
    }
    return true;
}

void PulseServer::Kill() {
    process_.kill();
    // Waiting lets process_ reach NotRunning, without which a following Start could not launch it
    // again.
    process_.waitForFinished(kStopMs);
}

bool PulseServer::Running() const { return process_.state() == QProcess::Running && Accepts(Socket()); }

std::string PulseServer::Socket() const { return folder_.filePath("runtime/native").toStdString(); }

std::string PulseServer::Address() const { return "unix:" + Socket(); }

std::string PulseServer::Diagnostics() const {
    QFile log(folder_.filePath("server.log"));
    log.open(QIODevice::ReadOnly);
    return "pulseaudio in " + folder_.path().toStdString() + ":\n" + log.readAll().toStdString();
}

// had_ is needed beside old_ because qgetenv returns an empty array both for an unset variable and
// for one set to nothing; the destructor restores the two differently.
PulseServerForThisProcess::PulseServerForThisProcess(const std::string& address)
    : had_(qEnvironmentVariableIsSet("PULSE_SERVER")), old_(qgetenv("PULSE_SERVER")) {
    qputenv("PULSE_SERVER", QByteArray::fromStdString(address));
}

PulseServerForThisProcess::~PulseServerForThisProcess() {
    if (had_) {
        qputenv("PULSE_SERVER", old_);
    } else {
        qunsetenv("PULSE_SERVER");
    }
}

}  // namespace tandrel
