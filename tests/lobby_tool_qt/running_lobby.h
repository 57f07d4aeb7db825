// The development lobby as a program, the way a user runs it, with its own table server. Everything it keeps on
// disk goes to the folder it is given: its window socket and the client's lock (the runtime folder, where a second
// lobby would refuse to start), the client's state and home, the table server's log (the temporary folder).
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

namespace tandrel::lobby {

class RunningLobby {
public:
    // `folder` must exist with mode 0700; `arguments` follow the program name.
    RunningLobby(const QString& folder, const QStringList& arguments);
    ~RunningLobby();
    RunningLobby(const RunningLobby&) = delete;
    RunningLobby& operator=(const RunningLobby&) = delete;

    pid_t Pid() const { return static_cast<pid_t>(process_.processId()); }
    // True once its table server says it listens (on the lobby's standard output, which the server shares); false
    // when it does not within `timeoutMs`.
    bool WaitForServer(int timeoutMs);
    // Sends the signal, then waits for the end: the exit status, or nothing when the lobby did not end within
    // `timeoutMs` or was ended by a signal.
    std::optional<int> EndWith(int number, int timeoutMs);
    QString Errors() { return QString::fromUtf8(process_.readAllStandardError()); }

private:
    QProcess process_;
    QByteArray output_;
};

// The runnable tree the tests were built with: TANDREL_DIST, else build/dist.
QString Dist();

}  // namespace tandrel::lobby
