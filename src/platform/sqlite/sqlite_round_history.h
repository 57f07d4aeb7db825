// The round history's real adapter: rounds handed over by the core go into a queue, and a worker thread of its own
// writes each into `$XDG_STATE_HOME/tandrel/history.sqlite` as one transaction, so the table never waits for the
// disk. The worker opens the file at the first round; a file that cannot be used is set aside and a new one
// started. What the core must hear of that goes through `deliver`, which runs it on the core's own thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/ports/round_history.h"
#include "platform/sqlite/sqlite_handles.h"

namespace tandrel::sqlite {

class SqliteRoundHistory final : public RoundHistory {
public:
    using Deliver = std::function<void(std::function<void()>)>;
    // `show` opens the history window (the shell's part); `deliver` hands a call to the core's thread.
    SqliteRoundHistory(std::string path, Deliver deliver, std::function<void()> show);
    // Writes what is still queued, then stops the worker.
    ~SqliteRoundHistory() override;
    SqliteRoundHistory(const SqliteRoundHistory&) = delete;
    SqliteRoundHistory& operator=(const SqliteRoundHistory&) = delete;

    void SetEvents(RoundHistoryEvents* events) override;
    void Store(const HistoryRound& round) override;
    void ShowHistory() override;

    // Returns once every round handed over before the call is written or dropped.
    void Flush();

private:
    void Work();
    void Write(HistoryRound round);
    void WriteOpen(HistoryRound round);
    bool EnsureOpen();
    void StartAfresh();
    void Tell(std::function<void(RoundHistoryEvents&)> call);

    const std::string path_;
    const Deliver deliver_;
    const std::function<void()> show_;
    RoundHistoryEvents* events_ = nullptr;

    // Owned by the worker alone.
    Database db_;
    std::int64_t session_ = 0;
    bool unavailable_ = false;
    std::deque<HistoryRound> waiting_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<HistoryRound> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

// The history file of a state folder.
std::string HistoryFilePath(const std::string& stateFolder);

}  // namespace tandrel::sqlite
