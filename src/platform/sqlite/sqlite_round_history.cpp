/*
 * Moves rounds from the caller's thread into a database file by way of a queue and a worker. Store
 * stamps and queues a round; Work takes rounds out one at a time and hands them to Write, which
 * opens the file on demand. mutex_ guards queue_, busy_ and stopping_. A file in use parks rounds
 * in waiting_, a damaged one is replaced by StartAfresh, and one that cannot be opened or replaced
 * sets unavailable_, after which new rounds are dropped.
 */
#include "platform/sqlite/sqlite_round_history.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/sqlite/history_rows.h"
#include "platform/sqlite/history_schema.h"
#include "platform/sqlite/set_aside.h"

namespace tandrel::sqlite {

namespace {

// Rounds kept while the file is held by another connection, at most: a whole evening of play.
constexpr std::size_t kMostWaitingRounds = 1000;

// Runs on both the storing thread and the worker, hence localtime_r with a local buffer instead of
// the shared one of localtime.
std::string LocalTimeText(std::time_t when, const char* format) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, format, &local);
    return text;
}

}  // namespace

std::string HistoryFilePath(const std::string& stateFolder) { return stateFolder + "/history.sqlite"; }

// worker_ is the last member declared, so the mutex, conditions and queue exist before Work starts
// using them.
SqliteRoundHistory::SqliteRoundHistory(std::string path, Deliver deliver, std::function<void()> show)
    : path_(std::move(path)), deliver_(std::move(deliver)), show_(std::move(show)), worker_([this] { Work(); }) {}

SqliteRoundHistory::~SqliteRoundHistory() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void SqliteRoundHistory::SetEvents(RoundHistoryEvents* events) { events_ = events; }

void SqliteRoundHistory::Store(const HistoryRound& round) {
    HistoryRound stamped = round;
    // A zero time means not yet stamped. Stamping here keeps the time of the handover, however
    // long the round then waits to be written.
    if (stamped.PlayedAt == 0) {
        const std::time_t now = std::time(nullptr);
        stamped.PlayedAt = now;
        stamped.LocalTime = LocalTimeText(now, "%Y-%m-%d %H:%M:%S");
    }
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(stamped));
    }
    wake_.notify_one();
}

void SqliteRoundHistory::ShowHistory() {
    if (show_) show_();
}

void SqliteRoundHistory::Flush() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the round being written has already left it, and busy_ stands
    // for that one.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void SqliteRoundHistory::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // With an empty queue the wait ends only for stopping_, so a stop request first lets the
        // queue drain.
        if (queue_.empty()) return;
        HistoryRound round = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Released during the disk work so that Store never waits for a write.
        lock.unlock();
        Write(std::move(round));
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

void SqliteRoundHistory::Write(HistoryRound round) {
    if (!EnsureOpen()) {
        // Another connection holds the file just now: the round waits to go in with the next one.
        if (!unavailable_ && waiting_.size() < kMostWaitingRounds) waiting_.push_back(std::move(round));
        return;
    }
    std::deque<HistoryRound> earlier;
    // Parked rounds go in before the new one, which keeps row ids in the order of play.
    earlier.swap(waiting_);
    for (HistoryRound& waiting : earlier) WriteOpen(std::move(waiting));
    WriteOpen(std::move(round));
}

void SqliteRoundHistory::WriteOpen(HistoryRound round) {
    // Set at write time, because StartAfresh may renumber the session for a new file.
    round.Session = session_;
    const int code = WriteRound(db_.get(), round);
    if (!MeansDamaged(code)) return;
    // The file went bad under us: the round goes into a new one.
    StartAfresh();
    if (!db_) return;
    round.Session = session_;
    WriteRound(db_.get(), round);
}

bool SqliteRoundHistory::EnsureOpen() {
    if (db_) return true;
    if (unavailable_) return false;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    // Only the user reads the rounds.
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    OpenedHistory opened = OpenHistoryDatabase(path_);
    // symlink_status looks at the name itself, so a link with a missing target still counts as
    // there.
    const bool there = std::filesystem::exists(std::filesystem::symlink_status(path_, error));
    // unavailable_ stays false here, so the next round tries again.
    if (opened.result == OpenResult::Busy) return false;
    if (opened.result == OpenResult::Opened) {
        db_ = std::move(opened.db);
        session_ = NextSession(db_.get());
        return true;
    }
    if (there) {
        StartAfresh();
        return static_cast<bool>(db_);
    }
    unavailable_ = true;
    Tell([](RoundHistoryEvents& events) { events.OnHistoryUnavailable(); });
    return false;
}

void SqliteRoundHistory::StartAfresh() {
    // The connection is closed before its file is renamed.
    db_.reset();
    const std::optional<std::string> name = SetAside(path_, LocalTimeText(std::time(nullptr), "%Y%m%d-%H%M%S"));
    // If the old file could not be moved, no open is tried; the default result, CannotOpen, leads
    // into the same failure branch.
    OpenedHistory opened = name ? OpenHistoryDatabase(path_) : OpenedHistory{};
    if (opened.result != OpenResult::Opened) {
        unavailable_ = true;
        Tell([](RoundHistoryEvents& events) { events.OnHistoryUnavailable(); });
        return;
    }
    db_ = std::move(opened.db);
    session_ = NextSession(db_.get());
    Tell([aside = *name](RoundHistoryEvents& events) { events.OnHistorySetAside(aside); });
}

void SqliteRoundHistory::Tell(std::function<void(RoundHistoryEvents&)> call) {
    if (!deliver_) return;
    // events_ is read when the call is delivered, not when it is queued, so a listener cleared in
    // between is not called.
    deliver_([this, call = std::move(call)] {
        if (events_ != nullptr) call(*events_);
    });
}

}  // namespace tandrel::sqlite
