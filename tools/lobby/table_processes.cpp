#include "table_processes.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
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

// Relative to the lobby's own program file, so the directory it was called from does not matter.
QString Beside(const QString& relative) { return QDir(QCoreApplication::applicationDirPath()).filePath(relative); }

std::optional<quint16> FreeLocalPort() {
    for (int i = 0; i < kPortTries; ++i) {
        const auto port = static_cast<quint16>(QRandomGenerator::global()->bounded(kLowestPort, kHighestPort));
        QTcpServer probe;
        // A port counts as free when we can listen on it. The listener closes as it leaves scope,
        // which gives the port up for the table server.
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
    watcher_.setChildProcessModifier([] { setpgid(0, 0); });
    watcher_.setProcessChannelMode(QProcess::ForwardedChannels);
    if (options_.watch) watch_ = std::make_unique<WatchSetup>(QString::fromStdString(options_.watchKey));
    connect(&watcher_, &QProcess::finished, this, [this](int exitCode) { emit WatcherEnded(exitCode); });
    connect(&watcher_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) emit Failed("旁观客户端无法启动: " + watcher_.program());
    });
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
    watcher_.disconnect(this);
    EndServer();
    for (QProcess* process : {&client_, &watcher_}) {
        if (process->state() != QProcess::NotRunning) process->waitForFinished(0);
    }
}

QString TableProcesses::WatcherRuntimeFolder() const {
    return watch_ && watch_->Ready() ? watch_->RuntimeFolder() : QString();
}

void TableProcesses::Start() {
    if (watch_ && !watch_->Ready()) emit Failed("无法准备旁观的文件夹, 不启动旁观客户端");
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
    for (QProcess* process : {&client_, &watcher_}) {
        if (process->state() == QProcess::NotRunning) continue;
        // NotRunning comes both when a client ends and when it never started.
        connect(process, &QProcess::stateChanged, this, [this](QProcess::ProcessState state) {
            if (state == QProcess::NotRunning) EndWhenClientsGone();
        });
        QTimer::singleShot(kClientGraceMs, process, &QProcess::kill);
        process->terminate();
    }
    EndWhenClientsGone();
}

void TableProcesses::EndWhenClientsGone() {
    if (ClientRunning() || WatcherRunning()) return;
    EndServerAndReport();
}

void TableProcesses::EndServer() {
    serverProcess_.disconnect(this);
    if (serverProcess_.state() == QProcess::NotRunning) return;
    serverProcess_.terminate();
    if (!serverProcess_.waitForFinished(kServerGraceMs)) serverProcess_.kill();
}

void TableProcesses::EndServerAndReport() {
    // Both clients ending at once would report twice.
    if (reported_) return;
    reported_ = true;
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
    if (watch_ && watch_->Ready()) arguments << "--watch-keys" << watch_->KeysFile();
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
    // Blocks the window's event loop for at most one interval.
    if (probe.waitForConnected(kProbeIntervalMs)) {
        probe.disconnectFromHost();
        probeTimer_.stop();
        StartClient();
        return;
    }
    // Counts failed probes down from 100; the hundredth gives up.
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
    const QString program = ClientProgram();
    client_.setWorkingDirectory(QFileInfo(program).absolutePath());
    client_.start(program, {QString::fromStdString(*line)});
    emit Note("启动客户端: " + QFileInfo(program).fileName());
    StartWatcher();
}

QString TableProcesses::ClientProgram() const {
    return options_.clientPath.empty() ? Beside("../qorv/tandrel") : QString::fromStdString(options_.clientPath);
}

void TableProcesses::StartWatcher() {
    if (!watch_ || !watch_->Ready() || WatcherRunning() || stopping_) return;
    std::string error;
    const std::optional<std::string> line =
        BuildWatchLaunchLine(options_, *server_, watch_->Key().toStdString(), error);
    if (!line) {
        emit Failed(QString::fromStdString(error));
        return;
    }
    const QString program = ClientProgram();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", watch_->RuntimeFolder());
    environment.insert("XDG_STATE_HOME", watch_->StateFolder());
    watcher_.setProcessEnvironment(environment);
    watcher_.setWorkingDirectory(QFileInfo(program).absolutePath());
    watcher_.start(program, {QString::fromStdString(*line)});
    emit Note("启动旁观客户端: " + QString::fromStdString(options_.watchName));
}

}  // namespace tandrel::lobby
