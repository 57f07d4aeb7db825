// lobby: a small stand-in for the game lobby, for playing and testing at a local table. It starts a table server
// (unless told of one), starts the client with a launch line, and answers the client's window messages. TERM, INT
// and HUP end it with status 0: the first lets the client leave its table, then stops the server; a second ends it at
// once.
#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "lobby_options.h"
#include "lobby_window.h"
#include "platform/qt/end_signals.h"
#include "platform/qt/qt_lobby_link.h"
#include "platform/winmsg/socket_paths.h"
#include "program_info/program_info.h"
#include "table_processes.h"

int main(int argc, char** argv) {
    // Read before Qt starts: Qt would take options such as --name for itself, and --help and --version need no
    // display.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    tandrel::lobby::LobbyOptions options;
    std::string error;
    if (!tandrel::lobby::ParseLobbyOptions(arguments, options, error)) {
        std::fprintf(stderr, "lobby: %s\n%s", error.c_str(), tandrel::lobby::LobbyUsage());
        return 2;
    }
    if (options.help || options.version) {
        std::fputs(options.help ? tandrel::lobby::LobbyUsage() : tandrel::VersionLine("lobby").c_str(), stdout);
        return 0;
    }

    QApplication app(argc, argv);

    tandrel::QtLobbyLink link;
    tandrel::lobby::LobbyWindow window(link);
    if (!link.Listen(QString::fromUtf8(tandrel::lobby::kLobbyTitle).toStdU16String(),
                     [&window](const tandrel::WindowMessage& message) { return window.Receive(message); })) {
        std::fprintf(stderr, "lobby: another lobby window is already open\n");
        return 1;
    }
    tandrel::lobby::TableProcesses processes(options);
    // The watcher has a runtime folder of its own; the same window listens there too, so that it has a lobby.
    std::optional<tandrel::QtLobbyLink> watcherLink;
    if (!processes.WatcherRuntimeFolder().isEmpty()) {
        watcherLink.emplace(tandrel::winmsg::FolderUnder(processes.WatcherRuntimeFolder().toStdString()));
        if (!watcherLink->Listen(QString::fromUtf8(tandrel::lobby::kLobbyTitle).toStdU16String(),
                                 [&window](const tandrel::WindowMessage& message) { return window.Receive(message); })) {
            window.AddLine("错误: 旁观客户端找不到大厅窗口");
        }
    }
    QObject::connect(&processes, &tandrel::lobby::TableProcesses::Note, &window, [&window](const QString& text) {
        window.SetStatus(text);
        window.AddLine(text);
    });
    QObject::connect(&processes, &tandrel::lobby::TableProcesses::Failed, &window,
                     [&window](const QString& text) { window.AddLine("错误: " + text); });
    QObject::connect(&processes, &tandrel::lobby::TableProcesses::ClientEnded, &window,
                     [&window](int code) { window.AddLine(QString("客户端已退出 (%1)").arg(code)); });
    QObject::connect(&processes, &tandrel::lobby::TableProcesses::WatcherEnded, &window,
                     [&window](int code) { window.AddLine(QString("旁观客户端已退出 (%1)").arg(code)); });
    QObject::connect(&window, &tandrel::lobby::LobbyWindow::StartClientAgain, &processes,
                     &tandrel::lobby::TableProcesses::StartClient);
    QObject::connect(&processes, &tandrel::lobby::TableProcesses::Stopped, &app, &QApplication::quit);
    bool ending = false;
    const tandrel::EndSignals endSignals([&processes, &ending](int) {
        if (ending) {
            QApplication::quit();
            return;
        }
        ending = true;
        processes.Stop();
    });
    window.show();
    processes.Start();
    const int result = QApplication::exec();
    link.StopListening();
    if (watcherLink) watcherLink->StopListening();
    return result;
}
