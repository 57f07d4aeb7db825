// The programs the development lobby runs: its own table server when none is named, the client, and with --watch a
// second client that watches the table.
#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

#include "lobby_options.h"
#include "watch_setup.h"

namespace tandrel::lobby {

class TableProcesses : public QObject {
    Q_OBJECT

public:
    explicit TableProcesses(LobbyOptions options, QObject* parent = nullptr);
    ~TableProcesses() override;
    TableProcesses(const TableProcesses&) = delete;
    TableProcesses& operator=(const TableProcesses&) = delete;

    // Starts the table server when the options name none, waits until it accepts connections, then starts the
    // client; the signals tell how it went.
    void Start();
    // Starts the client again (the one before must have ended), and the watcher if it is not running.
    void StartClient();
    // Asks the client (and the watcher) to end (TERM), and once they have, or after a grace in which it may still leave its table through
    // the lobby link and is then killed, stops our own server; Stopped follows. The event loop must keep running
    // meanwhile, since the client's last messages want answers.
    void Stop();
    bool ClientRunning() const { return client_.state() != QProcess::NotRunning; }
    bool WatcherRunning() const { return watcher_.state() != QProcess::NotRunning; }
    // The watcher client's runtime folder, where its lobby window must listen; empty without --watch.
    QString WatcherRuntimeFolder() const;
    const std::optional<Endpoint>& Server() const { return server_; }
    QString ServerLog() const { return serverLog_; }

signals:
    void Note(const QString& text);
    void Failed(const QString& text);
    void ClientEnded(int exitCode);
    void WatcherEnded(int exitCode);
    void Stopped();

private:
    void StartServer();
    void ProbeServer();
    void EndServer();
    void EndServerAndReport();
    void StartWatcher();
    QString ClientProgram() const;
    // Once neither client runs any more, while stopping: our own server goes, then Stopped.
    void EndWhenClientsGone();

    LobbyOptions options_;
    std::optional<Endpoint> server_;
    QProcess serverProcess_;
    QProcess client_;
    std::unique_ptr<WatchSetup> watch_;
    QProcess watcher_;
    QTimer probeTimer_;
    int probesLeft_ = 0;
    bool stopping_ = false;
    bool reported_ = false;
    QString serverLog_;
};

}  // namespace tandrel::lobby
