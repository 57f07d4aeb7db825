// The frames a game server sends during one round, built byte by byte from the wire layout, so that the
// end-to-end tests do not borrow the client's own idea of it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "scripted_server.h"

namespace tandrel::e2e {

// Message types as they travel.
namespace wire {
inline constexpr std::uint8_t kDealHand = 1;
inline constexpr std::uint8_t kBettingOpen = 2;
inline constexpr std::uint8_t kBankerCall = 3;
inline constexpr std::uint8_t kBet = 5;
inline constexpr std::uint8_t kHandShown = 7;
inline constexpr std::uint8_t kRoundResult = 9;
inline constexpr std::uint8_t kReadyOrLeave = 16;
inline constexpr std::uint8_t kLogin = 18;
inline constexpr std::uint8_t kSeatInfo = 20;
inline constexpr std::uint8_t kKeepAlive = 24;
}  // namespace wire

// A card code: suit bit (1, 2, 4, 8) in the low nibble of byte 0, rank in byte 1, card id in byte 3.
constexpr std::uint32_t Card(int rank, int suitBit, int id) {
    return static_cast<std::uint32_t>(suitBit) | static_cast<std::uint32_t>(rank) << 8 |
           static_cast<std::uint32_t>(id) << 24;
}

using Hand = std::array<std::uint32_t, 5>;

struct SeatProfile {
    std::uint8_t seat = 1;           // this player's seat bit
    std::string account;             // ASCII
    std::vector<std::uint8_t> nick;  // GBK bytes, at most 32
    std::uint64_t coins = 0;
    bool ready = false;
};

struct ResultEntry {
    std::uint8_t seat = 1;
    std::uint8_t outcome = 0;  // 1 won, 0 lost
    std::uint64_t amount = 0;
    std::uint64_t extra = 0;
};

// The table the scripted rounds are played at: the client in seat 2, and three others around it.
inline constexpr std::uint8_t kOwnSeat = 2;
inline constexpr std::uint8_t kLeftSeat = 4;  // the player on the left of the screen
inline constexpr std::uint8_t kTopSeat = 8;
inline constexpr std::uint8_t kRightSeat = 1;
// The hand dealt to the client, and the one the others show. 10, jack and queen make the bull; 3 + 5 score eight.
// The card ids are what the show-hand frame repeats.
inline constexpr Hand kOwnHand = {Card(10, 1, 11), Card(11, 2, 12), Card(12, 4, 13), Card(3, 8, 14), Card(5, 1, 15)};
inline constexpr Hand kOtherHand = {Card(1, 2, 21), Card(4, 4, 22), Card(6, 8, 23), Card(7, 1, 24), Card(9, 2, 25)};

// An accepted login; the turn countdowns fall back to `countdownDefault` seconds when stopped.
WireFrame LoginAccepted(std::uint8_t countdownDefault);
// One seated player as the client seated at `ownSeat` learns of it.
WireFrame SeatInfo(std::uint8_t ownSeat, const SeatProfile& profile);
// The four players of the table as the client at kOwnSeat learns of them, itself ("ann", `ownNick` in GBK) first,
// then bo, cy and di; nobody ready.
std::vector<WireFrame> FourSeated(const std::vector<std::uint8_t>& ownNick = {'A', 'n', 'n'});
// `seat` is asked to call the banker (step 0) or is named banker (step 1).
WireFrame BankerCall(std::uint8_t seat, std::uint8_t step, std::uint32_t roundTag);
WireFrame BettingOpen(std::uint64_t maxBet, std::uint64_t minBet, bool ownSeatIsBanker);
WireFrame BetPlaced(std::uint8_t seat, std::uint64_t amount);
WireFrame DealHand(std::uint8_t ownSeat, const Hand& hand);
WireFrame HandShown(std::uint8_t seat, std::uint8_t handType, const Hand& hand);
// Four entries; coin unit 1 names the seat captions' coins "金币".
WireFrame RoundResult(const std::array<ResultEntry, 4>& entries, std::uint8_t coinUnit = 1);

// A chat frame's text bytes (GBK), up to its first zero or the kept pair.
std::vector<std::uint8_t> ChatTextBytes(const WireFrame& frame);

// What the client at `ownSeat` writes for a choice of the round: its type, its seat and byte 11, nothing else (a
// banker choice, a ready, a shown hand's value; a bet's amount comes on top).
WireFrame OwnChoice(std::uint8_t type, std::uint8_t ownSeat, std::uint8_t param11 = 0);

}  // namespace tandrel::e2e
