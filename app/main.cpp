// The program: the Qt adapters behind the ports, the client's core over them, and the shell that draws the core's
// windows. Everything else happens in the core's event handlers.
#include <QApplication>
#include <QString>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client_usage.h"
#include "launch/client.h"
#include "launch/command_line.h"
#include "launch/program_end.h"
#include "platform/qt/display_check.h"
#include "platform/qt/end_signals.h"
#include "platform/qt/form_window.h"
#include "platform/qt/history_charts_module.h"
#include "platform/qt/launch_arguments.h"
#include "platform/qt/page_view_module.h"
#include "platform/qt/picture_source.h"
#include "platform/qt/program_icon.h"
#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_lobby_link.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_options.h"
#include "platform/qt/qt_round_history.h"
#include "platform/qt/qt_socket.h"
#include "platform/qt/qt_sound.h"
#include "platform/qt/qt_timer.h"
#include "platform/qt/qt_waits.h"
#include "platform/qt/qt_web_pane.h"
#include "platform/qt/shell.h"
#include "program_info/program_info.h"

namespace {

// The name of the program, of its desktop entry and of its icon.
constexpr char kProgramName[] = "tandrel";

// The options the program answers, each as the only argument, before it reads a launch line.
constexpr std::string_view kOwnOptions[] = {"--help", "--version", "--history"};

// One line on standard error, as "tandrel: WHAT".
void Complain(const std::string& what) { std::fprintf(stderr, "%s: %s\n", kProgramName, what.c_str()); }

}  // namespace

int main(int argc, char** argv) {
    // Before anything else reads the arguments: the session key and the proxy password leave the process list.
    tandrel::LaunchArguments arguments(argc, argv);
    // Answered before Qt starts, so that they need no display.
    if (const std::optional<int> answered =
            tandrel::AnswerHelpOrVersion(argc, argv, kProgramName, tandrel::kClientUsage)) {
        return *answered;
    }
    // Also answered before Qt starts: a command line typed wrong, and a desktop that Qt could not reach.
    const tandrel::QtArguments qtArguments = tandrel::SplitQtOptions(argc, argv);
    const bool historyAlone = tandrel::IsHistoryCommand(qtArguments.own);
    if (const std::optional<std::string> fault = tandrel::CommandLineFault(qtArguments.own, kOwnOptions);
        fault && !historyAlone) {
        Complain(*fault);
        std::fputs(tandrel::kClientUsage, stderr);
        return tandrel::kExitBadLaunchLine;
    }
    if (const std::optional<std::string> reason = tandrel::NoDisplayReason(qtArguments.platform, qtArguments.display)) {
        Complain("no display: " + *reason);
        return tandrel::kExitStartFailed;
    }
    if (historyAlone) return tandrel::RunHistoryWindow(argc, argv);

    QApplication app(argc, argv);
    tandrel::ReleaseDisplayCheck();
    QApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QApplication::setApplicationVersion(QString::fromUtf8(tandrel::ProjectVersion()));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kProgramName));
    QApplication::setWindowIcon(tandrel::ProgramIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    // Without the file every screen gets the plain pictures.
    tandrel::RegisterDoubleSizePictures(QCoreApplication::applicationDirPath());

    tandrel::QtClock clock;
    tandrel::QtTimerFactory timers;
    tandrel::QtWaits waits;
    tandrel::QtSocket socket;
    tandrel::QtLobbyLink lobby;
    tandrel::QtMessageBox messageBox;
    tandrel::QtDesktop desktop(arguments.TakeLaunchString(argc, argv));
    tandrel::QtSound sound;
    std::unique_ptr<tandrel::Shell> shell;
    tandrel::PageViewModule pageViews(tandrel::PageViewModulePath(QCoreApplication::applicationDirPath()));
    tandrel::QtWebPaneFactory webPanes(
        [&shell](const std::string& formName) { return shell ? shell->WindowOf(formName) : nullptr; }, pageViews);

    tandrel::HistoryChartsModule historyCharts(
        tandrel::HistoryChartsModulePath(QCoreApplication::applicationDirPath()));
    tandrel::QtRoundHistory history(desktop.StateFolder(), historyCharts,
                                    [&shell]() -> QWidget* { return shell ? shell->WindowOf("MainForm") : nullptr; });

    auto client = std::make_unique<tandrel::Client>(
        tandrel::Platform{clock, timers, waits, socket, lobby, messageBox, desktop, sound, webPanes, history.Port()});
    shell = std::make_unique<tandrel::Shell>(client->model, *client);
    desktop.SetBeforeEnd([&lobby, &history] {
        lobby.StopListening();
        history.Flush();
    });
    // Taken from here on: a signal before the first event loop waits in the pipe until start-up runs one.
    tandrel::EndSignals endSignals([&client](int) { client->OnEndSignal(); });

    client->Start();
    if (client->Ended()) return 0;
    shell->Sync();
    return app.exec();
}
