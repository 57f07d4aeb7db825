#include "platform/sqlite/history_schema.h"

#include <array>
#include <string>

namespace tandrel::sqlite {

namespace {

// Step i takes a database of version i to version i + 1; version 0 is an empty file.
constexpr std::array<const char*, kHistorySchemaVersion> kMigrationSteps = {
    // 1: a round and its four seats.
    "CREATE TABLE rounds("
    "  id INTEGER PRIMARY KEY,"
    "  played_at INTEGER NOT NULL,"
    "  local_time TEXT NOT NULL,"
    "  server TEXT NOT NULL,"
    "  port INTEGER NOT NULL,"
    "  location TEXT NOT NULL,"
    "  coins_after REAL NOT NULL);"
    "CREATE TABLE seats("
    "  round_id INTEGER NOT NULL REFERENCES rounds(id),"
    "  position INTEGER NOT NULL,"
    "  account TEXT NOT NULL,"
    "  nickname TEXT NOT NULL,"
    "  banker INTEGER NOT NULL,"
    "  card1 INTEGER, card2 INTEGER, card3 INTEGER, card4 INTEGER, card5 INTEGER,"
    "  hand_value INTEGER,"
    "  bet REAL NOT NULL,"
    "  outcome INTEGER NOT NULL,"
    "  net REAL NOT NULL,"
    "  PRIMARY KEY(round_id, position)) WITHOUT ROWID;",
    // 2: the rounds of one run of the program are one session; rounds are looked up by time.
    "ALTER TABLE rounds ADD COLUMN session INTEGER NOT NULL DEFAULT 0;"
    "CREATE INDEX rounds_by_time ON rounds(played_at);",
};

int SchemaVersion(sqlite3* db, int* code) { return static_cast<int>(QueryNumber(db, "PRAGMA user_version", 0, code)); }

OpenResult ResultOf(int code) {
    const int primary = code & 0xff;
    if (MeansDamaged(code)) return OpenResult::Unusable;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return OpenResult::Busy;
    return OpenResult::CannotOpen;
}

}  // namespace

int MigrateHistory(sqlite3* db, int version) {
    int code = SQLITE_OK;
    for (int from = SchemaVersion(db, &code); code == SQLITE_OK && from < version; ++from) {
        const std::string step = std::string("BEGIN IMMEDIATE;") + kMigrationSteps[static_cast<std::size_t>(from)] +
                                 "PRAGMA user_version = " + std::to_string(from + 1) + ";COMMIT;";
        code = Execute(db, step.c_str());
        if (code != SQLITE_OK) Execute(db, "ROLLBACK");
    }
    return code;
}

OpenedHistory OpenHistoryDatabase(const std::string& path) {
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    OpenedHistory history{Database(raw), OpenResult::CannotOpen};
    if (opened != SQLITE_OK) {
        history.db.reset();
        history.result = ResultOf(opened);
        return history;
    }
    sqlite3* db = history.db.get();
    // A writer that holds the file for a moment (a checkpoint) is waited for rather than taken for damage.
    sqlite3_busy_timeout(db, 2000);
    int code = SQLITE_OK;
    const std::string journal = QueryText(db, "PRAGMA journal_mode = WAL", &code);
    if (code != SQLITE_OK || journal != "wal") {
        history.db.reset();
        history.result = code == SQLITE_OK ? OpenResult::Busy : ResultOf(code);
        return history;
    }
    const std::string check = QueryText(db, "PRAGMA quick_check", &code);
    const int version = SchemaVersion(db, &code);
    // A file from a newer program is kept whole for that program: it is set aside like a damaged one.
    if (check != "ok" || MeansDamaged(code) || version > kHistorySchemaVersion) {
        history.db.reset();
        history.result = OpenResult::Unusable;
        return history;
    }
    // In WAL a committed round survives a killed program; only the last rounds before a power cut may be lost.
    Execute(db, "PRAGMA synchronous = NORMAL");
    code = MigrateHistory(db, kHistorySchemaVersion);
    if (code != SQLITE_OK) {
        history.db.reset();
        history.result = ResultOf(code);
        return history;
    }
    history.result = OpenResult::Opened;
    return history;
}

}  // namespace tandrel::sqlite
