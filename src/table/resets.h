// Putting the table back into a known state between rounds, and tearing it down after the server expelled us.
#pragma once

namespace tandrel {

struct ReconnectState;
struct TableState;
struct TableView;
class Timer;
struct Transport;
class Waits;

void ResetTable(TableView& view, TableState& table, ReconnectState& reconnect, Timer& TimerDcard);
void ClearHands(TableState& table);
void ClearHandsAndRings(TableState& table, Transport& transport);
void DropTable(TableView& view, TableState& table, Transport& transport, Waits& waits);

}  // namespace tandrel
