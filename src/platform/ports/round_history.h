// The round history: every settled round the player saw, kept across tables and sessions. The core hands each
// round over as a plain record and never waits: the adapter stores it when it can (the real one on a worker thread
// of its own, in an SQLite database). Problems with the store come back as events on the core's own thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tandrel {

inline constexpr int kHistorySeats = 4;
inline constexpr int kHistoryHandCards = 5;
// A hand value 0..13 (as the hand-type badge shows it), or this when the seat's hand was not seen.
inline constexpr std::int16_t kHandValueUnseen = -1;

enum class HistoryOutcome : std::uint8_t { Lost = 0, Won = 1, Even = 2 };

struct HistorySeat {
    // An empty account is an empty chair.
    std::u16string Account;
    std::u16string NickName;
    bool Banker = false;
    // The five cards as the server coded them; all 0 when the seat's cards were not seen.
    std::array<std::int32_t, kHistoryHandCards> Cards{};
    std::int16_t HandValue = kHandValueUnseen;
    double Bet = 0;
    HistoryOutcome Outcome = HistoryOutcome::Even;
    // Signed: what the seat won (positive) or lost (negative) in the round.
    double Net = 0;
    bool operator==(const HistorySeat&) const = default;
};

// Whether a seat's cards were seen: any of them coded.
inline bool CardsSeen(const std::array<std::int32_t, kHistoryHandCards>& cards) {
    for (std::int32_t code : cards) {
        if (code != 0) return true;
    }
    return false;
}

struct HistoryRound {
    // Stamped by the adapter when it takes the round: seconds since 1970 (UTC) and the local date and time
    // "YYYY-MM-DD HH:MM:SS" as the player's clock read then.
    std::int64_t PlayedAt = 0;
    std::string LocalTime;
    // One run of the program at one table; the adapter numbers them.
    std::int64_t Session = 0;
    std::u16string Server;
    std::int32_t Port = 0;
    std::u16string Location;
    // By screen position: 0 is the own chair.
    std::array<HistorySeat, kHistorySeats> Seats{};
    double CoinsAfter = 0;
    bool operator==(const HistoryRound&) const = default;
};

class RoundHistoryEvents {
public:
    virtual ~RoundHistoryEvents() = default;
    // The store could not be opened or was damaged: it was renamed to `setAsideName` (a file name in the same folder)
    // and a new one was started.
    virtual void OnHistorySetAside(const std::string& setAsideName) = 0;
    // No store can be had (the folder cannot be written): rounds are not kept for the rest of the run.
    virtual void OnHistoryUnavailable() = 0;
};

class RoundHistory {
public:
    virtual ~RoundHistory() = default;
    virtual void SetEvents(RoundHistoryEvents* events) = 0;
    // Takes the round and returns at once.
    virtual void Store(const HistoryRound& round) = 0;
    // Shows the player the stored rounds (the history window).
    virtual void ShowHistory() = 0;
};

}  // namespace tandrel
