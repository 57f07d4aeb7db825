// One owner for each SQLite connection and prepared statement, and the few calls every file here makes on them.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace tandrel::sqlite {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Null when the text does not prepare; `code` (when given) gets SQLite's result code.
Statement Prepare(sqlite3* db, std::string_view sql, int* code = nullptr);
// Runs one or more statements that return no rows; SQLite's result code.
int Execute(sqlite3* db, const char* sql);
// The first column of the first row of a one-value query, or `otherwise` when there is none.
std::int64_t QueryNumber(sqlite3* db, const char* sql, std::int64_t otherwise, int* code = nullptr);
std::string QueryText(sqlite3* db, const char* sql, int* code = nullptr);

void BindText(sqlite3_stmt* statement, int index, std::string_view text);
std::string ColumnText(sqlite3_stmt* statement, int column);

// A result code that says the file is not a database or its pages do not hold together.
bool MeansDamaged(int code);

}  // namespace tandrel::sqlite
