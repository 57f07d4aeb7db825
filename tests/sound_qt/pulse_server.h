// A PulseAudio server of the test's own: one null sink, whose monitor a test records, and a socket in a temporary
// folder with its own runtime and home folders, so that neither the system's nor the user's sound configuration
// is read or touched. It runs as the test's user, root included, in the user mode that root is warned about but
// allowed. The object stops the server and removes the folder.
#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <string>

namespace tandrel {

class PulseServer {
public:
    static constexpr char kSink[] = "tandrel_tap";

    // Starts the server and waits until it accepts clients; Running() says whether it did.
    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    bool Running() const;
    qint64 Pid() const { return process_.processId(); }
    // Starts it again on the same socket after a Kill.
    bool Start();
    // Ends it at once, as a crash or a pulled device would.
    void Kill();

    // What PULSE_SERVER must say for a client to reach it: "unix:" and the socket's path.
    std::string Address() const;
    // The monitor source of the null sink.
    std::string Monitor() const { return std::string(kSink) + ".monitor"; }
    // What the server said, for a failure message.
    std::string Diagnostics() const;

private:
    std::string Socket() const;

    QTemporaryDir folder_;
    QProcess process_;
};

// Points this process at the server, for the sound adapter created afterwards in the same process, and puts the
// old value back when it goes.
class PulseServerForThisProcess {
public:
    explicit PulseServerForThisProcess(const std::string& address);
    ~PulseServerForThisProcess();
    PulseServerForThisProcess(const PulseServerForThisProcess&) = delete;
    PulseServerForThisProcess& operator=(const PulseServerForThisProcess&) = delete;

private:
    bool had_;
    QByteArray old_;
};

}  // namespace tandrel
