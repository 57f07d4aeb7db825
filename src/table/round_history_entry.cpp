#include "table/round_history_entry.h"

#include "rules/seat_bits.h"
#include "state/launch_parameters.h"
#include "state/table_state.h"
#include "view/system_lines.h"
#include "wire/frame_fields.h"

namespace tandrel {

namespace {

// The strip holds some twenty characters: the set-aside file's name (with its date) is in the state folder.
constexpr char16_t kSetAsideLine[] = u"历史记录已损坏，另存后重新开始记录。";
constexpr char16_t kUnavailableLine[] = u"历史记录无法保存，本次牌局不作记录。";

HistoryOutcome OutcomeOf(std::uint8_t outcome) {
    if (outcome == round_result::kOutcomeWon) return HistoryOutcome::Won;
    if (outcome == round_result::kOutcomeLost) return HistoryOutcome::Lost;
    return HistoryOutcome::Even;
}

// An outcome that is neither a win nor a loss leaves the coins as they were, so it is kept as nothing won or lost.
double NetOf(HistoryOutcome outcome, double amount) {
    if (outcome == HistoryOutcome::Won) return amount;
    if (outcome == HistoryOutcome::Lost) return -amount;
    return 0;
}

void CopyCards(const SeatRecord& seat, std::array<std::int32_t, kHistoryHandCards>& cards) {
    for (std::size_t i = 0; i < cards.size(); ++i) cards[i] = seat.Cards[i].Code;
}

}  // namespace

HistoryRound CollectRound(const TableState& table, const LaunchParameters& launch,
                          const round_result::Message& message) {
    HistoryRound round;
    round.Server = launch.ServerHost;
    // The launch line's port is kept in 16 signed bits; a port above 32767 reads back as itself.
    round.Port = static_cast<std::uint16_t>(launch.ServerPort);
    round.Location = launch.TableLocation;
    for (std::size_t p = 0; p < round.Seats.size(); ++p) {
        HistorySeat& seat = round.Seats[p];
        seat.Account = table.Seats[p].AccountName;
        seat.NickName = table.Players[p].NickName;
        seat.Banker = table.Seen.Banker == static_cast<int>(p);
        seat.Bet = table.Seen.Bets[p];
        seat.HandValue = table.Seen.HandValues[p];
        const bool cardsSeen = seat.HandValue != kHandValueUnseen || (p == 0 && table.Seen.OwnDealt);
        if (cardsSeen) CopyCards(table.Seats[p], seat.Cards);
    }
    for (const round_result::Entry& entry : message.entries) {
        const int p = ScreenPosition(entry.seat, table.Seats[0].SeatBit);
        if (p < 0 || p >= kHistorySeats) continue;
        HistorySeat& seat = round.Seats[static_cast<std::size_t>(p)];
        seat.Outcome = OutcomeOf(entry.outcome);
        seat.Net = NetOf(seat.Outcome, AsDouble(entry.amount));
    }
    round.CoinsAfter = table.Players[0].Coins;
    return round;
}

void ReportHistorySetAside(TableView& view) { ShowSystemLine(view, 0, kSetAsideLine); }

void ReportHistoryUnavailable(TableView& view) { ShowSystemLine(view, 0, kUnavailableLine); }

}  // namespace tandrel
