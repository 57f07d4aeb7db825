// The programs the development lobby runs: its own table server when none is named, and the client.
#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <optional>

#include "lobby_options.h"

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
    // Starts the client again (the one before must have ended).
    void StartClient();
    bool ClientRunning() const { return client_.state() != QProcess::NotRunning; }
    const std::optional<Endpoint>& Server() const { return server_; }
    QString ServerLog() const { return serverLog_; }

signals:
    void Note(const QString& text);
    void Failed(const QString& text);
    void ClientEnded(int exitCode);

private:
    void StartServer();
    void ProbeServer();

    LobbyOptions options_;
    std::optional<Endpoint> server_;
    QProcess serverProcess_;
    QProcess client_;
    QTimer probeTimer_;
    int probesLeft_ = 0;
    QString serverLog_;
};

}  // namespace tandrel::lobby
