// The settled round as the round history keeps it, made from what the table saw of it, and the lines the table
// shows when the history's store has to be set aside or cannot be had. F8 opens the history window.
#pragma once

#include "platform/ports/round_history.h"
#include "wire/round_result_message.h"

namespace tandrel {

struct LaunchParameters;
struct TableState;
struct TableView;

// Windows virtual-key code.
inline constexpr int kHistoryWindowKey = 119;  // F8

// Read after the settlement booked the result, so the own coins are those after the round.
HistoryRound CollectRound(const TableState& table, const LaunchParameters& launch,
                          const round_result::Message& message);

void ReportHistorySetAside(TableView& view);
void ReportHistoryUnavailable(TableView& view);

}  // namespace tandrel
