// Stored rounds for the history benchmarks: a round as a table settles it, and a history file of many of them in a
// temporary folder that goes when the benchmark ends.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/ports/round_history.h"
#include "platform/sqlite/history_rows.h"
#include "platform/sqlite/history_schema.h"

namespace tandrel {

inline HistoryRound BenchRound(int i) {
    HistoryRound round;
    round.PlayedAt = 1798848000 + i * 60;
    round.LocalTime = "2027-01-0" + std::to_string(1 + i / 20000 % 9) + " 12:00:00";
    round.Session = 1 + i / 200;
    round.Server = u"127.0.0.1";
    round.Port = 8001;
    round.Location = i % 3 == 0 ? u"二号桌" : u"Room 1";
    const char16_t* nicks[kHistorySeats] = {u"自己", u"左边的玩家", u"对面", u"右边"};
    for (int p = 0; p < kHistorySeats; ++p) {
        HistorySeat& seat = round.Seats[static_cast<std::size_t>(p)];
        seat.Account = u"account" + std::u16string(1, static_cast<char16_t>(u'0' + p));
        seat.NickName = nicks[p];
        seat.Banker = p == i % 4;
        seat.Bet = seat.Banker ? 0 : 10 * (1 + (i + p) % 5);
        seat.HandValue = static_cast<std::int16_t>((i * 7 + p * 3) % 14);
        seat.Cards = {0x0101 + p, 0x0201, 0x0304, 0x0D08, 0x1101};
        seat.Outcome = (i + p) % 3 == 0 ? HistoryOutcome::Lost : HistoryOutcome::Won;
        seat.Net = seat.Outcome == HistoryOutcome::Won ? 20 : -20;
    }
    round.CoinsAfter = 5000 + (i % 500);
    return round;
}

class BenchFolder {
public:
    BenchFolder()
        : folder_(std::filesystem::temp_directory_path() / ("tandrel-history-bench-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~BenchFolder() { std::filesystem::remove_all(folder_); }
    std::string Path() const { return (folder_ / "history.sqlite").string(); }
    std::string Folder() const { return folder_.string(); }

private:
    std::filesystem::path folder_;
};

// A history file of `count` rounds, written as the adapter writes them.
inline void FillHistory(const std::string& path, int count) {
    sqlite::OpenedHistory opened = sqlite::OpenHistoryDatabase(path);
    for (int i = 0; i < count; ++i) sqlite::WriteRound(opened.db.get(), BenchRound(i));
}

}  // namespace tandrel
