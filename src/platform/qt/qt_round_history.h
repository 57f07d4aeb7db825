// The round history in the program: the SQLite adapter, whose news reach the core through the Qt event loop, and
// the history window, made the first time the player asks for it as a tool window of the table.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ports/round_history.h"
#include "platform/qt/history_charts_module.h"
#include "platform/qt/history_window.h"
#include "platform/sqlite/sqlite_round_history.h"

class QWidget;

namespace tandrel {

class QtRoundHistory {
public:
    // `stateFolder`: where history.sqlite lives; `charts`: the window's chart pages; `owner` gives the table window
    // when there is one.
    QtRoundHistory(const std::string& stateFolder, HistoryChartsModule& charts, std::function<QWidget*()> owner);
    ~QtRoundHistory();
    QtRoundHistory(const QtRoundHistory&) = delete;
    QtRoundHistory& operator=(const QtRoundHistory&) = delete;

    // What the core is given.
    RoundHistory& Port() { return store_; }
    HistoryWindow* Window() const { return window_; }
    // Returns once every round handed over is written: the program ends without running destructors.
    void Flush() { store_.Flush(); }

private:
    void ShowWindow();

    // Calls posted from the writer's thread run here, on the event loop's, and are dropped once it is gone.
    QObject context_;
    const std::string path_;
    HistoryChartsModule& charts_;
    const std::function<QWidget*()> owner_;
    QPointer<HistoryWindow> window_;
    sqlite::SqliteRoundHistory store_;
};

// `tandrel --history`: the history window on its own, until it is closed or the program gets an ending signal.
bool IsHistoryCommand(std::span<const std::string_view> ownArguments);
int RunHistoryWindow(int argc, char** argv);

}  // namespace tandrel
