// The round history's database: its schema, one migration step from each earlier version to the next (the
// version lives in `user_version`), and opening a file for writing: WAL journal, the schema brought up to date,
// and a file that is no database, is damaged or comes from a newer program told apart from one that cannot be
// opened at all.
#pragma once

#include <string>

#include "platform/sqlite/sqlite_handles.h"

namespace tandrel::sqlite {

inline constexpr int kHistorySchemaVersion = 2;

enum class OpenResult {
    Opened,
    // The file is there but is no database of ours that can be written: set it aside.
    Unusable,
    // Another connection holds the file just now: try again with a later round.
    Busy,
    // Nothing could be opened or made there (the folder is missing or not writable, the name is a folder).
    CannotOpen,
};

struct OpenedHistory {
    Database db;
    OpenResult result = OpenResult::CannotOpen;
};

OpenedHistory OpenHistoryDatabase(const std::string& path);

// Runs the migration steps from the database's version up to `version`, each in a transaction of its own that also
// sets `user_version`; SQLite's result code. Opening uses it with the current version; tests make the files of
// earlier versions with it.
int MigrateHistory(sqlite3* db, int version);

}  // namespace tandrel::sqlite
