#include "table_processes.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <csignal>
#include <utility>

namespace tandrel::lobby {
namespace {

// The client reads its port as a 16-bit signed number, so our own server listens below 32768.
constexpr quint16 kLowestPort = 20000;
constexpr quint16 kHighestPort = 32000;
constexpr int kPortTries = 64;
constexpr int kProbeIntervalMs = 100;
constexpr int kProbes = 100;
// The client leaves its table on TERM; it gets this long before it is killed.
constexpr int kClientGraceMs = 2500;
// Our own server ends at once on TERM.
constexpr int kServerGraceMs = 2000;

QString Beside(const QString& relative) { return QDir(QCoreApplication::applicationDirPath()).filePath(relative); }

std::optional<quint16> FreeLocalPort() {
    for (int i = 0; i < kPortTries; ++i) {
        const auto port = static_cast<quint16>(QRandomGenerator::global()->bounded(kLowestPort, kHighestPort));
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, port)) return port;
    }
    return std::nullopt;
}

}  // namespace

TableProcesses::TableProcesses(LobbyOptions options, QObject* parent) : QObject(parent), options_(std::move(options)) {
    server_ = options_.server;
    serverProcess_.setProcessChannelMode(QProcess::ForwardedChannels);
    // Our own server must not outlive a lobby that was killed before it could stop it.
    // Both children get process groups of their own: the terminal's Ctrl-C and hang-up reach the whole foreground
    // group, and the client, signalled by the terminal and then by us, would take our signal as a second one and end
    // before its leave frame went out. The lobby ends its children itself, in order.
    serverProcess_.setChildProcessModifier([] {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        setpgid(0, 0);
    });
    client_.setChildProcessModifier([] { setpgid(0, 0); });
    client_.setProcessChannelMode(QProcess::ForwardedChannels);
    probeTimer_.setInterval(kProbeIntervalMs);
    connect(&probeTimer_, &QTimer::timeout, this, &TableProcesses::ProbeServer);
    connect(&client_, &QProcess::finished, this, [this](int exitCode) { emit ClientEnded(exitCode); });
    connect(&client_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) emit Failed("客户端无法启动: " + client_.program());
    });
    connect(&serverProcess_, &QProcess::finished, this, [this](int exitCode) {
        probeTimer_.stop();
        emit Failed(QString("桌子服务器已退出 (%1)").arg(exitCode));
    });
}

TableProcesses::~TableProcesses() {
    // Reached with a client still running only after a second signal: it goes with its QProcess, which kills it;
    // our own server is stopped.
    client_.disconnect(this);
    EndServer();
    if (client_.state() != QProcess::NotRunning) {
        client_.setParent(nullptr);
        client_.waitForFinished(0);
    }
}

void TableProcesses::Start() {
    if (server_) {
        emit Note(QString("桌子服务器 %1:%2").arg(QString::fromStdString(server_->host)).arg(server_->port));
        StartClient();
        return;
    }
    StartServer();
}

void TableProcesses::Stop() {
    if (stopping_) return;
    stopping_ = true;
    probeTimer_.stop();
    if (!ClientRunning()) {
        EndServerAndReport();
        return;
    }
    // NotRunning comes both when the client ends and when it never started.
    connect(&client_, &QProcess::stateChanged, this, [this](QProcess::ProcessState state) {
        if (state == QProcess::NotRunning) EndServerAndReport();
    });
    QTimer::singleShot(kClientGraceMs, &client_, &QProcess::kill);
    client_.terminate();
}

void TableProcesses::EndServer() {
    serverProcess_.disconnect(this);
    if (serverProcess_.state() == QProcess::NotRunning) return;
    serverProcess_.terminate();
    if (!serverProcess_.waitForFinished(kServerGraceMs)) serverProcess_.kill();
}

void TableProcesses::EndServerAndReport() {
    EndServer();
    emit Stopped();
}

void TableProcesses::StartServer() {
    const std::optional<quint16> port = FreeLocalPort();
    if (!port) {
        emit Failed("找不到空闲端口");
        return;
    }
    server_ = Endpoint{"127.0.0.1", *port};
    const QString program =
        options_.tableServerPath.empty() ? Beside("tableserver") : QString::fromStdString(options_.tableServerPath);
    serverLog_ = QDir(QDir::tempPath()).filePath(QString("tandrel-tableserver-%1.log").arg(*port));
    QStringList arguments{"--listen", QString("127.0.0.1:%1").arg(*port), "--log", serverLog_};
    if (options_.seed) arguments << "--seed" << QString::number(*options_.seed);
    if (!options_.page.empty()) arguments << "--page" << QString::fromStdString(options_.page);
    serverProcess_.start(program, arguments);
    if (!serverProcess_.waitForStarted(5000)) {
        emit Failed("桌子服务器无法启动: " + program);
        return;
    }
    emit Note(QString("桌子服务器 127.0.0.1:%1 · 日志 %2").arg(*port).arg(serverLog_));
    probesLeft_ = kProbes;
    probeTimer_.start();
}

void TableProcesses::ProbeServer() {
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, server_->port);
    if (probe.waitForConnected(kProbeIntervalMs)) {
        probe.disconnectFromHost();
        probeTimer_.stop();
        StartClient();
        return;
    }
    if (--probesLeft_ <= 0) {
        probeTimer_.stop();
        emit Failed("桌子服务器没有开始监听");
    }
}

void TableProcesses::StartClient() {
    if (ClientRunning() || !server_ || stopping_) return;
    std::string error;
    const std::optional<std::string> line = BuildLaunchLine(options_, *server_, error);
    if (!line) {
        emit Failed(QString::fromStdString(error));
        return;
    }
    const QString program =
        options_.clientPath.empty() ? Beside("../qorv/tandrel") : QString::fromStdString(options_.clientPath);
    client_.setWorkingDirectory(QFileInfo(program).absolutePath());
    client_.start(program, {QString::fromStdString(*line)});
    emit Note("启动客户端: " + QFileInfo(program).fileName());
}

}  // namespace tandrel::lobby
