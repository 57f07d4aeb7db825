// Handlers of the seating messages: players arriving with their profiles, getting ready, leaving, running out of
// coins, and the seat-change notice; with the rules that pick a seated player's ready mark and avatar.
#pragma once

#include <string_view>

#include "wire/seat_info_message.h"
#include "wire/seating_messages.h"

namespace tandrel {

class Clock;
struct DealState;
struct LaunchParameters;
class MessageBox;
class ProgramHost;
struct ReconnectState;
struct TableState;
struct TableView;
class Timer;
struct Transport;
class Waits;
class WebPaneFactory;
class GbkCodec;
struct PlayerInfo;

void SeatInfo(ProgramHost& host, TableView& view, TableState& table, ReconnectState& reconnect, Timer& TimerDcard,
              Timer& TimerShuffle, GbkCodec& gbk, const seat_info::Message& message);
void PlayerReady(TableView& view, TableState& table, ReconnectState& reconnect, Timer& TimerDcard,
                 const player_ready::Message& message);
void PlayerLeft(ProgramHost& host, TableView& view, TableState& table, Transport& transport, Timer& TimerShuffle,
                const LaunchParameters& launch, Clock& clock, MessageBox& messageBox,
                const player_left::Message& message);
void SeatStatus(ProgramHost& host, TableView& view, TableState& table, DealState& deal, Transport& transport,
                Timer& TimerShuffle, const LaunchParameters& launch, Waits& waits, MessageBox& messageBox,
                WebPaneFactory& webPanes, const seat_status::Message& message);

// Fills one profile from the seat information, field by field in frame order, decoding its texts; the counters
// are unsigned. Fields the message does not carry keep their values.
void FillProfile(GbkCodec& gbk, PlayerInfo& profile, const seat_info::Message& message);

// The entry of the ready-mark picture list for a player holding `coins`: 0 below 20000, 1 below 60000, else 2.
int ReadyMarkEntry(double coins);

// The entry of the avatar picture list (0..9 men, 10..19 women) for an avatar code: "m3" is 2, "w3" is 12, and a
// number of 10 or more gives the first picture of its set. A code that is not 2 or 3 characters long takes
// `readyEntry` as its number. A number that is not digits, or one that gives no picture ("m0"), shows the first
// picture of its set.
int AvatarIndex(std::u16string_view code, int readyEntry);

}  // namespace tandrel
