/*
 * Ties the stored rounds to the window that shows them, both given the same history file path.
 * Inside the program the store asks for the window through a callback; with --history the window
 * runs alone under its own QApplication.
 */
#include "platform/qt/qt_round_history.h"

#include <QApplication>
#include <QMetaObject>

#include "platform/qt/end_signals.h"
#include "platform/qt/history_charts_module.h"
#include "platform/qt/display_check.h"
#include "platform/qt/history_window.h"
#include "platform/qt/qt_desktop.h"

namespace tandrel {

QtRoundHistory::QtRoundHistory(const std::string& stateFolder, HistoryChartsModule& charts,
                               std::function<QWidget*()> owner)
    : path_(sqlite::HistoryFilePath(stateFolder)),
      charts_(charts),
      owner_(std::move(owner)),
      store_(
          path_,
          [this](std::function<void()> call) {
              // Queued, so the call runs later from the event loop of context_'s thread, never
              // inside the posting call.
              QMetaObject::invokeMethod(&context_, std::move(call), Qt::QueuedConnection);
          },
          [this] { ShowWindow(); }) {}

// The QPointer reads null if the window was already destroyed, and deleting null does nothing.
QtRoundHistory::~QtRoundHistory() { delete window_.data(); }

void QtRoundHistory::ShowWindow() {
    if (window_ == nullptr) {
        QWidget* owner = owner_ ? owner_() : nullptr;
        window_ = new HistoryWindow(path_, charts_, owner);
        // First shown over the middle of the table; where the player moves it, it stays.
        if (owner != nullptr) window_->move(owner->geometry().center() - window_->rect().center());
    }
    window_->Reload();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

bool IsHistoryCommand(std::span<const std::string_view> ownArguments) {
    // Expects the arguments left once Qt's are set aside: "-platform xcb --history" qualifies,
    // while --history beside another own argument does not.
    return ownArguments.size() == 1 && ownArguments.front() == "--history";
}

int RunHistoryWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    ReleaseDisplayCheck();
    HistoryChartsModule charts(HistoryChartsModulePath(QCoreApplication::applicationDirPath()));
    HistoryWindow window(sqlite::HistoryFilePath(QtDesktop({}).StateFolder()), charts, nullptr);
    const EndSignals endSignals([](int) { QApplication::quit(); });
    window.Reload();
    window.show();
    return app.exec();
}

}  // namespace tandrel
