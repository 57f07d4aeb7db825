/*
 * Starts the lobby as a child process in an environment of its own, gathers its standard output
 * until the server's line appears, and ends it by signal. The destructor kills whatever is still
 * running.
 */
#include "running_lobby.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <csignal>

namespace tandrel::lobby {

QString Dist() {
    const QString dist = qEnvironmentVariable("TANDREL_DIST");
    return dist.isEmpty() ? QString("build/dist") : dist;
}

RunningLobby::RunningLobby(const QString& folder, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Inserted over a copy of the system's environment, so PATH and the rest still reach the
    // lobby.
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_STATE_HOME", "HOME", "TMPDIR"}) environment.insert(name, folder);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("TANDREL_HEADLESS", "1");
    process_.setProcessEnvironment(environment);
    process_.start(Dist() + "/tools/lobby", arguments);
}

RunningLobby::~RunningLobby() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished();
}

bool RunningLobby::WaitForServer(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // Output is appended, so a line that arrives in two pieces is still found. Reading comes
        // before the exit check, so that the last words of a lobby that has just ended count too.
        output_ += process_.readAllStandardOutput();
        if (output_.contains("tableserver listening on ")) return true;
        if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) return false;
        process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
}

std::optional<int> RunningLobby::EndWith(int number, int timeoutMs) {
    kill(Pid(), number);
    if (!process_.waitForFinished(timeoutMs) || process_.exitStatus() != QProcess::NormalExit) return std::nullopt;
    return process_.exitCode();
}

}  // namespace tandrel::lobby
