// A round as rows of the history database: written in one transaction (the round and its four seats, or nothing),
// and read back, oldest first.
#pragma once

#include <string>
#include <vector>

#include "platform/ports/round_history.h"
#include "platform/sqlite/sqlite_handles.h"

namespace tandrel::sqlite {

// SQLite's result code; on any failure the transaction is rolled back and the database holds no part of the round.
int WriteRound(sqlite3* db, const HistoryRound& round);

// The session number the next run of the program takes: one above the highest stored.
std::int64_t NextSession(sqlite3* db);

struct ReadRounds {
    std::vector<HistoryRound> rounds;
    // SQLite's message when the file could not be read whole; empty otherwise (a missing file reads as no rounds).
    std::string error;
};

// Opens the file for reading only for as long as the call takes.
ReadRounds ReadHistoryRounds(const std::string& path);

}  // namespace tandrel::sqlite
