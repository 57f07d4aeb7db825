/*
 * Wraps SQLite's C calls so that statements are owned from the moment they prepare and text
 * crosses as C++ strings. QueryNumber and QueryText both go through QueryOne, which prepares,
 * steps once and lets a small reader take column 0.
 */
#include "platform/sqlite/sqlite_handles.h"

#include <utility>

namespace tandrel::sqlite {

Statement Prepare(sqlite3* db, std::string_view sql, int* code) {
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (code != nullptr) *code = rc;
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

int Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

namespace {

// The first column of the first row `sql` gives, as `read` takes it; `otherwise` when there is no row.
template <typename Value, typename Read>
Value QueryOne(sqlite3* db, const char* sql, Value otherwise, int* code, Read read) {
    int rc = SQLITE_OK;
    const Statement statement = Prepare(db, sql, &rc);
    Value value = std::move(otherwise);
    if (statement) {
        rc = sqlite3_step(statement.get());
        if (rc == SQLITE_ROW) {
            value = read(statement.get());
            // A row and no row both report SQLITE_OK, so a caller that passes `code` can tell a
            // failed query from an empty one, although both return `otherwise`.
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    if (code != nullptr) *code = rc;
    return value;
}

}  // namespace

std::int64_t QueryNumber(sqlite3* db, const char* sql, std::int64_t otherwise, int* code) {
    return QueryOne(db, sql, otherwise, code,
                    [](sqlite3_stmt* statement) { return sqlite3_column_int64(statement, 0); });
}

std::string QueryText(sqlite3* db, const char* sql, int* code) {
    return QueryOne(db, sql, std::string(), code, [](sqlite3_stmt* statement) { return ColumnText(statement, 0); });
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so callers may pass a temporary that
    // is gone before the statement is stepped.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its size, since fetching may convert the value and change its
    // byte count.
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

bool MeansDamaged(int code) {
    // The low byte of an extended code is its primary code: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
    // 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace tandrel::sqlite
