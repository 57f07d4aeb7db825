/*
 * Stores a round with its seats in two SQLite tables and loads the whole history back into memory.
 * WriteRound wraps InsertRound in a transaction, and InsertRound needs the new round's row id
 * before InsertSeat can run for each position. ReadHistoryRounds uses a connection of its own and
 * joins the two tables in memory, relying on both queries being sorted by round id. Parameters and
 * result columns are matched by number, so the SQL text and the bind and read calls must change
 * together.
 */
#include "platform/sqlite/history_rows.h"

#include <filesystem>
#include <system_error>

#include "text/utf.h"

namespace tandrel::sqlite {

namespace {

constexpr char kInsertRound[] =
    "INSERT INTO rounds(played_at, local_time, session, server, port, location, coins_after) "
    "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)";
constexpr char kInsertSeat[] =
    "INSERT INTO seats(round_id, position, account, nickname, banker, card1, card2, card3, card4, card5, hand_value, "
    "bet, outcome, net) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)";
constexpr char kSelectRounds[] =
    "SELECT id, played_at, local_time, session, server, port, location, coins_after FROM rounds ORDER BY id";
constexpr char kSelectSeats[] =
    "SELECT round_id, position, account, nickname, banker, card1, card2, card3, card4, card5, hand_value, bet, "
    "outcome, net FROM seats ORDER BY round_id, position";

int InsertSeat(sqlite3_stmt* insert, std::int64_t roundId, int position, const HistorySeat& seat) {
    // One statement serves all seats of a round, and SQLite refuses new bindings after a step
    // until it is reset. A reset keeps the old bindings, so NULL is bound explicitly below:
    // skipping it would leave the previous seat's card in place.
    sqlite3_reset(insert);
    sqlite3_bind_int64(insert, 1, roundId);
    sqlite3_bind_int(insert, 2, position);
    BindText(insert, 3, ToUtf8(seat.Account));
    BindText(insert, 4, ToUtf8(seat.NickName));
    sqlite3_bind_int(insert, 5, seat.Banker ? 1 : 0);
    const bool seen = CardsSeen(seat.Cards);
    for (int i = 0; i < kHistoryHandCards; ++i) {
        if (seen) {
            sqlite3_bind_int(insert, 6 + i, seat.Cards[static_cast<std::size_t>(i)]);
        } else {
            sqlite3_bind_null(insert, 6 + i);
        }
    }
    if (seat.HandValue == kHandValueUnseen) {
        sqlite3_bind_null(insert, 11);
    } else {
        sqlite3_bind_int(insert, 11, seat.HandValue);
    }
    sqlite3_bind_double(insert, 12, seat.Bet);
    sqlite3_bind_int(insert, 13, static_cast<int>(seat.Outcome));
    sqlite3_bind_double(insert, 14, seat.Net);
    return sqlite3_step(insert);
}

int InsertRound(sqlite3* db, const HistoryRound& round) {
    int code = SQLITE_OK;
    const Statement insert = Prepare(db, kInsertRound, &code);
    if (!insert) return code;
    sqlite3_bind_int64(insert.get(), 1, round.PlayedAt);
    BindText(insert.get(), 2, round.LocalTime);
    sqlite3_bind_int64(insert.get(), 3, round.Session);
    BindText(insert.get(), 4, ToUtf8(round.Server));
    sqlite3_bind_int(insert.get(), 5, round.Port);
    BindText(insert.get(), 6, ToUtf8(round.Location));
    sqlite3_bind_double(insert.get(), 7, round.CoinsAfter);
    code = sqlite3_step(insert.get());
    // A finished insert answers SQLITE_DONE, while WriteRound tests for SQLITE_OK, so success is
    // translated at the end.
    if (code != SQLITE_DONE) return code;
    const std::int64_t roundId = sqlite3_last_insert_rowid(db);
    const Statement seats = Prepare(db, kInsertSeat, &code);
    if (!seats) return code;
    for (int p = 0; p < kHistorySeats; ++p) {
        code = InsertSeat(seats.get(), roundId, p, round.Seats[static_cast<std::size_t>(p)]);
        if (code != SQLITE_DONE) return code;
    }
    return SQLITE_OK;
}

// Compares instead of casting, so a stored number that is neither Lost nor Won becomes Even rather
// than an enum value that does not exist.
HistoryOutcome OutcomeOf(int stored) {
    switch (stored) {
        case static_cast<int>(HistoryOutcome::Lost):
            return HistoryOutcome::Lost;
        case static_cast<int>(HistoryOutcome::Won):
            return HistoryOutcome::Won;
        default:
            return HistoryOutcome::Even;
    }
}

// Result columns count from 0 but parameters from 1: the nickname bound as ?4 is read from column
// 3. Columns 0 and 1 are used by the caller to choose the seat. A NULL card reads as 0, whereas a
// NULL hand value is tested for, to tell it from a real 0.
void ReadSeat(sqlite3_stmt* row, HistorySeat& seat) {
    seat.Account = TextOfUtf8(ColumnText(row, 2));
    seat.NickName = TextOfUtf8(ColumnText(row, 3));
    seat.Banker = sqlite3_column_int(row, 4) != 0;
    for (int i = 0; i < kHistoryHandCards; ++i)
        seat.Cards[static_cast<std::size_t>(i)] = sqlite3_column_int(row, 5 + i);
    seat.HandValue = sqlite3_column_type(row, 10) == SQLITE_NULL
                         ? kHandValueUnseen
                         : static_cast<std::int16_t>(sqlite3_column_int(row, 10));
    seat.Bet = sqlite3_column_double(row, 11);
    seat.Outcome = OutcomeOf(sqlite3_column_int(row, 12));
    seat.Net = sqlite3_column_double(row, 13);
}

}  // namespace

int WriteRound(sqlite3* db, const HistoryRound& round) {
    int code = Execute(db, "BEGIN IMMEDIATE");
    if (code != SQLITE_OK) return code;
    code = InsertRound(db, round);
    if (code == SQLITE_OK) code = Execute(db, "COMMIT");
    // Also reached when COMMIT fails, which can leave the transaction open and make the next BEGIN
    // fail. The rollback's own result is dropped so the caller gets the first failure.
    if (code != SQLITE_OK) Execute(db, "ROLLBACK");
    return code;
}

// An empty table has a NULL maximum, which coalesce turns into 0, giving session 1; a highest
// stored 7 gives 8. A failed query gives 1 too.
std::int64_t NextSession(sqlite3* db) { return QueryNumber(db, "SELECT coalesce(max(session), 0) + 1 FROM rounds", 1); }

ReadRounds ReadHistoryRounds(const std::string& path) {
    ReadRounds read;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return read;
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the result is checked, because a failed open usually still hands back a
    // connection that has to be closed.
    const Database db(raw);
    if (opened != SQLITE_OK) {
        read.error = sqlite3_errstr(opened);
        return read;
    }
    sqlite3_busy_timeout(db.get(), 2000);
    int code = SQLITE_OK;
    // One read transaction, so the rounds and their seats are of one moment while a table writes.
    Execute(db.get(), "BEGIN");
    const Statement rounds = Prepare(db.get(), kSelectRounds, &code);
    const Statement seats = rounds ? Prepare(db.get(), kSelectSeats, &code) : nullptr;
    if (!seats) {
        read.error = sqlite3_errmsg(db.get());
        return read;
    }
    // ids[i] is the row id of read.rounds[i], so the two must grow together.
    std::vector<std::int64_t> ids;
    while ((code = sqlite3_step(rounds.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = rounds.get();
        HistoryRound& round = read.rounds.emplace_back();
        ids.push_back(sqlite3_column_int64(row, 0));
        round.PlayedAt = sqlite3_column_int64(row, 1);
        round.LocalTime = ColumnText(row, 2);
        round.Session = sqlite3_column_int64(row, 3);
        round.Server = TextOfUtf8(ColumnText(row, 4));
        round.Port = sqlite3_column_int(row, 5);
        round.Location = TextOfUtf8(ColumnText(row, 6));
        round.CoinsAfter = sqlite3_column_double(row, 7);
    }
    // Both lists are in id order: one walk pairs each seat with its round.
    std::size_t at = 0;
    if (code != SQLITE_DONE) {
        read.error = sqlite3_errmsg(db.get());
        return read;
    }
    while ((code = sqlite3_step(seats.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = seats.get();
        // With ids {3, 5} and a seat of round 4, the walk passes 3 and stops at 5; as 5 is not 4,
        // the seat is skipped. The index never moves back, so a later seat of round 5 still
        // matches.
        const std::int64_t id = sqlite3_column_int64(row, 0);
        while (at < ids.size() && ids[at] < id) ++at;
        const int position = sqlite3_column_int(row, 1);
        if (at == ids.size() || ids[at] != id || position < 0 || position >= kHistorySeats) continue;
        ReadSeat(row, read.rounds[at].Seats[static_cast<std::size_t>(position)]);
    }
    // Read before COMMIT, which would replace the connection's last message.
    if (code != SQLITE_DONE) read.error = sqlite3_errmsg(db.get());
    Execute(db.get(), "COMMIT");
    return read;
}

}  // namespace tandrel::sqlite
