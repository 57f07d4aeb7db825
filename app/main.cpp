// The program: the Qt adapters behind the ports, the client's core over them, and the shell that draws the
// core's windows. Everything else happens in the core's event handlers.
#include <QApplication>
#include <memory>

#include "launch/client.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_lobby_link.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_socket.h"
#include "platform/qt/qt_sound.h"
#include "platform/qt/qt_timer.h"
#include "platform/qt/qt_waits.h"
#include "platform/qt/qt_web_pane.h"
#include "platform/qt/shell.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    tandrel::QtClock clock;
    tandrel::QtTimerFactory timers;
    tandrel::QtWaits waits;
    tandrel::QtSocket socket;
    tandrel::QtLobbyLink lobby;
    tandrel::QtMessageBox messageBox;
    tandrel::QtDesktop desktop(argc, argv);
    tandrel::QtSound sound;
    std::unique_ptr<tandrel::Shell> shell;
    tandrel::QtWebPaneFactory webPanes([&shell](const std::string& formName) -> QWidget* {
        return shell ? shell->WindowOf(formName) : nullptr;
    });

    auto client = std::make_unique<tandrel::Client>(
        tandrel::Platform{clock, timers, waits, socket, lobby, messageBox, desktop, sound, webPanes});
    shell = std::make_unique<tandrel::Shell>(client->model, *client);
    desktop.SetBeforeEnd([&lobby] { lobby.StopListening(); });

    client->Start();
    if (client->Ended) return 0;
    shell->Sync();
    return app.exec();
}
